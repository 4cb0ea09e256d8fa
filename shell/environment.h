#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace shell {

// FIZLAB_SPEED: how many times faster than normal every pace runs (step clocks, timers,
// pauses); 1 when unset or not a positive number.
double PaceFactor();

// FIZLAB_SEED: a fixed seed for the random numbers instead of the calendar time.
std::optional<std::uint32_t> FixedSeed();

// The folder that stands for "c:\fizika", where the journals go: FIZIKA_DIR when set,
// else C:\fizika on Windows and ~/fizika elsewhere.
std::filesystem::path FizikaDir();

}  // namespace shell
