#pragma once

#include "scheduler.h"
#include "text_file.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace shell {

// Appends texts to their files one after another, in the order they are handed over, each
// through AppendWindowsText. A file whose lock another program holds is tried again on the
// scheduler, so the window goes on painting and taking input meanwhile; after kLockWait
// the text is given up as FileBusy. The wait runs on the scheduler's time, so FIZLAB_SPEED
// speeds it up as it does every timer.
class AppendQueue {
public:
    static constexpr std::chrono::milliseconds kLockWait{2000};
    static constexpr std::chrono::milliseconds kRetryEvery{50};

    // Told once what became of a text. It may show a message and hand over more texts.
    using Done = std::function<void(const WriteOutcome& outcome)>;

    explicit AppendQueue(Scheduler& scheduler) : m_scheduler(scheduler) {}
    // Texts still waiting for a lock are not written: the program is closing.
    ~AppendQueue();
    AppendQueue(const AppendQueue&) = delete;
    AppendQueue& operator=(const AppendQueue&) = delete;

    // Appends `utf8` at `place` once every text handed over before it has been dealt with.
    void Append(TextFilePlace place, std::string utf8, Done done);
    // A text waits to be written.
    bool Waiting() const { return !m_texts.empty(); }

private:
    struct Text {
        TextFilePlace place;
        std::string utf8;
        Done done;
        std::optional<std::chrono::milliseconds> firstTry;
    };

    // Writes the texts in order until one has to wait for its lock.
    void WriteWhatCan();

    Scheduler& m_scheduler;
    std::deque<Text> m_texts;
    std::optional<Scheduler::TimerId> m_retry;
    bool m_writing = false;  // inside WriteWhatCan, where a callback may hand over a text
};

}  // namespace shell
