#pragma once

#include "clock.h"
#include "random_source.h"
#include "scheduler.h"

#include <filesystem>
#include <string_view>

namespace shell {

// What a lab asks of the machine besides its window.
class Platform {
public:
    virtual ~Platform() = default;
    // Starts the calculator without waiting for it; tells the student if there is none.
    virtual void StartCalculator() = 0;
    // Ends the program at once with an exit code, closing nothing and asking nothing.
    [[noreturn]] virtual void ExitProcess(int code) = 0;
    // The folder that stands for "c:\fizika".
    virtual std::filesystem::path FizikaDir() const = 0;
    // A short modal message to the student (a refused value, a file that cannot be written).
    virtual void ShowMessage(std::string_view text) = 0;
    // A short modal question with the answers Да and Нет; true for Да.
    virtual bool AskYesNo(std::string_view question) = 0;
    // A short soft tick, for a student who listens to the apparatus instead of watching it;
    // silence where the machine has no sound.
    virtual void PlayTick() = 0;
    // A lower, longer tick, telling that the ticks have been turned off.
    virtual void PlayTickOff() = 0;
};

// Everything outside the lab, handed to it at construction, so that a test can drive the
// lab with a hand-moved clock, scripted random numbers and a recording platform.
struct Services {
    Clock& clock;
    Scheduler& scheduler;
    RandomSource& random;
    Platform& platform;

    // srand from the calendar time, or from FIZLAB_SEED when that is set.
    void SeedRandom();
};

}  // namespace shell
