// A school year of journals, and how long reading them takes.
//   journal_bench write FOLDER [groups students saves]   writes the journals (default 20 30 10)
//   journal_bench read FOLDER                            reads them: time, peak memory, one append
// bench/measure_journal.sh runs both, beside the floor of iconv and a line count.
#include "shell/core/clock.h"
#include "shell/core/format.h"
#include "shell/core/journal_text.h"
#include "shell/core/text_file.h"
#include "shell/records/journal_folder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kSurnames[] = {"Иванов", "Петров", "Сидорова", "Кузнецов", "Смирнова", "Попов", "Васильева", "Соколов",
                                 "Михайлов", "Новикова", "Фёдоров", "Морозова", "Волков", "Алексеева", "Лебедев"};

struct Writer {
    std::mt19937 random{2026};

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // A typed value: mostly right, now and then wrong or not a number, as students type.
    std::string Typed(double right, const char* format)
    {
        const int dice = static_cast<int>(random() % 40);
        if (dice == 0)
            return "?";
        return shell::Printf(format, dice == 1 ? right * 1.2 : right);
    }

    std::string Dravin()
    {
        std::string records;
        for (int row = 1; row <= 5; ++row) {
            const double t1 = Uniform(18, 21), t2 = t1 * 2 + Uniform(-0.5, 0.5);
            const double period = (t1 / 10 + t2 / 20) / 2, J = 1.0 * 9.81 * 0.15 * period * period / 39.478;
            records += "\n" + shell::Printf("N%d | m=%.2f L=%.2f r=%.2f t1=%.2f t2=%.2f n1=10 n2=20 T10=%s T20=%s Tsr=%s J=%s", row,
                                            1.0, 0.15, 0.02, t1, t2, Typed(t1 / 10, "%.2f").c_str(), Typed(t2 / 20, "%.2f").c_str(),
                                            Typed(period, "%.2f").c_str(), Typed(J, "%.4f").c_str());
        }
        return records;
    }
    std::string Mirtel()
    {
        std::string records;
        const double J = Uniform(0.056, 0.063);
        for (int row = 1; row <= 5; ++row)
            records += "\n" + shell::Printf("N%d |  r=%f t=%f  N1=%f N2=%f J=%s J_s=%s", row, 0.017, Uniform(30, 40), 19.89, 30.56,
                                            Typed(J, "%.4f").c_str(), row == 1 ? Typed(J, "%.4f").c_str() : "");
        return records;
    }
    std::string Varnok()
    {
        std::string records;
        for (int row = 1; row <= 5; ++row) {
            const double h1 = 151 + 9 * (random() % 6);
            records += "\n" + shell::Printf("N%d | h=%.0f h1=%.0f gamma=%.3f", row, 600.0, h1, 600 / (600 - h1));
        }
        return records;
    }
    std::string Kessor()
    {
        std::string records;
        for (int row = 1; row <= 5; ++row) {
            // Seven tenths of the momentum left after the impact, as the apparatus gives.
            const int m1 = 20 + 2 * static_cast<int>(random() % 50), m2 = 20;
            const double phi1After = Uniform(0, 1), phi2After = (Uniform(0.68, 0.72) * m1 * 9.0 - m1 * phi1After) / m2;
            records += "\n" + shell::Printf("N%d | elastic phi1=%.1f phi1'=%.2f phi2'=%.2f m1=%d m2=%d", row, 9.0, phi1After,
                                            phi2After, m1, m2);
        }
        return records;
    }
    std::string PellimSeries(const shell::LocalTime& t)
    {
        const std::string when = shell::Printf("%d/%d/%d %d:%d:%d", t.year, t.month, t.day, t.hour, t.minute, t.second);
        std::string series = std::string(45, '-') + "\nОпыт начат, " + when + "\n";
        // t of a g between 8.5 and 10.5 m/s², with the pulley at its start.
        for (int row = 1; row <= 5; ++row)
            series += shell::Printf(" %d         | %.3f     | %.3f    | %.3f      | \n", row, 0.1, 0.6,
                                    std::sqrt(1.3 * 1.05 * 1.05 / (2 * 0.1 * 1.618 * Uniform(8.5, 10.5))));
        return series + "Опыт окончен, " + when + "\n" + std::string(45, '-') + "\n";
    }
};

int Write(const fs::path& root, int groups, int students, int saves)
{
    Writer writer;
    for (int group = 1; group <= groups; ++group) {
        for (int student = 1; student <= students; ++student) {
            const std::string surname = std::string(kSurnames[student % std::size(kSurnames)]) + "-" + std::to_string(student);
            const std::string groupName = "Ф-" + std::to_string(10 + group);
            const fs::path fizika = root / ("pc-" + std::to_string(group) + "-" + std::to_string(student)) / "fizika";
            for (int save = 0; save < saves; ++save) {
                const shell::LocalTime t{2026, 1 + save % 12, 1 + (group + student) % 28, 9 + save % 8, student % 60, save % 60};
                const std::string opening = shell::JournalBlockOpening(surname, groupName, t);
                const std::pair<const char*, std::string> blocks[] = {
                    {"Dravin", writer.Dravin()}, {"Mirtel", writer.Mirtel()}, {"Varnok", writer.Varnok()}, {"Kessor", writer.Kessor()}};
                for (const auto& [lab, records] : blocks) {
                    if (!shell::AppendWindowsText({fizika, fs::path(lab) / "results.txt"}, opening + records + "\n").Succeeded()) {
                        std::fprintf(stderr, "cannot write %s\n", (fizika / lab).c_str());
                        return 1;
                    }
                }
                if (!shell::AppendWindowsText({fizika, "Pellim.log"}, writer.PellimSeries(t)).Succeeded())
                    return 1;
            }
        }
    }
    return 0;
}

long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

int Read(const fs::path& root)
{
    const auto start = Clock::now();
    records::JournalFolder folder(root);
    folder.Search();
    const auto searched = Clock::now();
    folder.Refresh();
    const auto read = Clock::now();
    std::size_t blocks = 0, unread = 0;
    int marks = 0;
    for (const auto& file : folder.Files()) {
        blocks += file->Blocks().size();
        unread += file->Unread().size() + (file->HeldLine() ? 1 : 0);
        for (const records::Block& block : file->Blocks())
            marks += block.marks;
    }
    std::printf("journals %zu, blocks %zu, marked values %d, unread lines %zu\n", folder.Files().size(), blocks, marks, unread);
    std::printf("search %.1f ms, read and check %.1f ms, peak resident memory %ld kB\n", Milliseconds(searched - start),
                Milliseconds(read - searched), PeakKilobytes());

    // One more save by one student, read by that journal's refresh and by a refresh of all.
    const auto dravin = std::find_if(folder.Files().begin(), folder.Files().end(),
                                     [](const auto& file) { return file->GetLab() == records::Lab::Dravin; });
    if (dravin == folder.Files().end())
        return 1;
    records::JournalFile& journal = **dravin;
    Writer writer;
    const std::string block = shell::JournalBlockOpening("Иванов", "Ф-11", {2026, 5, 5, 9, 7, 0}) + writer.Dravin() + "\n";
    const auto size = fs::file_size(journal.Path());
    constexpr int kAppends = 200;
    Clock::duration one{}, all{};
    for (int i = 0; i < kAppends; ++i) {
        if (!shell::AppendWindowsText({journal.Path().parent_path(), journal.Path().filename()}, block).Succeeded())
            return 1;
        const auto before = Clock::now();
        journal.Refresh();
        one += Clock::now() - before;
        if (!shell::AppendWindowsText({journal.Path().parent_path(), journal.Path().filename()}, block).Succeeded())
            return 1;
        const auto beforeAll = Clock::now();
        folder.Refresh();
        all += Clock::now() - beforeAll;
    }
    fs::resize_file(journal.Path(), size);  // the year as it was, for the next measure
    std::printf("one appended block: %.1f µs read by its journal, %.2f ms by a refresh of every journal\n",
                Milliseconds(one) * 1000 / kAppends, Milliseconds(all) / kAppends);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc >= 3 && mode == "write")
        return Write(argv[2], argc > 3 ? std::atoi(argv[3]) : 20, argc > 4 ? std::atoi(argv[4]) : 30, argc > 5 ? std::atoi(argv[5]) : 10);
    if (argc == 3 && mode == "read")
        return Read(argv[2]);
    std::fputs("usage: journal_bench write FOLDER [groups students saves] | journal_bench read FOLDER\n", stderr);
    return 2;
}
