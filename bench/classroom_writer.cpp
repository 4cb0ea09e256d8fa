// One computer of the classroom measure: saves blocks through the labs' own writer into the
// journals of a folder that many computers share, each block at a moment all the computers
// keep, and waits for a busy journal as the labs do (AppendQueue's wait and retry).
//   classroom_writer FOLDER COMPUTER BLOCKS START-MS EVERY-MS
// Block k is saved at START-MS + k × EVERY-MS (milliseconds of the calendar clock), into
// Dravin's journal for an even k and Mirtel's for an odd one; its header names the computer
// and the block ("C07-0012, группа класс"). A save that fails as the share goes away is
// repeated once it is back, without writing the block twice. For each block one line on
// standard output:
//   C07 12 saved END-MS TOOK-MS
//   C07 12 busy END-MS TOOK-MS
//   C07 12 failed END-MS TOOK-MS <the student's reason>
// and the status is 0.

#include "shell/core/append_queue.h"
#include "shell/core/format.h"
#include "shell/core/text_file.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::system_clock;

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::string Block(const std::string& tag, int k)
{
    std::string block = "\n" + tag + ", группа класс\n2027/1/3  12:0:" + std::to_string(k % 60);
    for (int row = 1; row <= 5; ++row) {
        if (k % 2 == 0)
            block += shell::Printf("\nN%d | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=1.94 T20=1.90 Tsr=1.92 J=%s",
                                   row, tag.c_str());
        else
            block += shell::Printf("\nN%d |  r=0.017000 t=37.840000  N1=19.894373 N2=30.557755 J=%s J_s=0.059", row,
                                   tag.c_str());
    }
    return block + "\n";
}

// Appends as the labs' queue does: tried again every kRetryEvery while busy, given up after
// kLockWait.
shell::WriteOutcome Save(const shell::TextFilePlace& place, const std::string& block)
{
    const auto first = std::chrono::steady_clock::now();
    for (;;) {
        const shell::WriteOutcome outcome = shell::AppendWindowsText(place, block);
        if (outcome.Succeeded() || outcome.Fault() != shell::WriteFault::FileBusy ||
            std::chrono::steady_clock::now() - first >= shell::AppendQueue::kLockWait)
            return outcome;
        std::this_thread::sleep_for(shell::AppendQueue::kRetryEvery);
    }
}

// A save that failed as the share went away is saved again, as a student presses once more,
// every kRepeatEvery for kRepeatFor: a block whose answer was lost is looked for first
// (FindAppended, as the labs' journal does), and sent again only when it is not in.
shell::WriteOutcome SaveAgainOnceTheShareIsBack(const shell::TextFilePlace& place, const std::string& block,
                                                shell::WriteOutcome outcome, bool& repeated)
{
    constexpr auto kRepeatEvery = std::chrono::milliseconds(500);
    constexpr int kRepeats = 40;
    repeated = false;
    for (int repeat = 0; repeat < kRepeats && !outcome.Succeeded() && outcome.Fault() == shell::WriteFault::ShareLost; ++repeat) {
        repeated = true;
        std::this_thread::sleep_for(kRepeatEvery);
        if (const std::optional<std::uint64_t> at = outcome.UnsureAt()) {
            bool found = false;
            if (!shell::FindAppended(place, block, *at, found).Succeeded())
                continue;  // still gone: the block may yet be in
            if (found)
                return shell::WriteOutcome::Written();
        }
        outcome = Save(place, block);
    }
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fputs("usage: classroom_writer FOLDER COMPUTER BLOCKS START-MS EVERY-MS\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string computer = argv[2];
    const int blocks = std::atoi(argv[3]);
    const long long start = std::atoll(argv[4]);
    const long long every = std::atoll(argv[5]);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    for (int k = 0; k < blocks; ++k) {
        const long long due = start + k * every;
        if (const long long wait = due - NowMs(); wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        const std::string tag = shell::Printf("%s-%04d", computer.c_str(), k);
        const long long began = NowMs();
        const shell::TextFilePlace place{folder, k % 2 == 0 ? "Dravin/results.txt" : "Mirtel/results.txt"};
        const std::string block = Block(tag, k);
        bool repeated = false;
        const shell::WriteOutcome outcome = SaveAgainOnceTheShareIsBack(place, block, Save(place, block), repeated);
        const long long ended = NowMs();
        const char* what = outcome.Succeeded() ? "saved" : outcome.Fault() == shell::WriteFault::FileBusy ? "busy" : "failed";
        std::printf("%s %d %s %lld %lld%s%s%s\n", computer.c_str(), k, what, ended, ended - began,
                    outcome.Succeeded() ? "" : " ", outcome.Succeeded() ? "" : shell::FailureReason(outcome).c_str(),
                    repeated ? " (saved again after the share went away)" : "");
    }
    return 0;
}
