#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace shell {

// FIZLAB_SPEED: how many times faster than normal every pace runs (step clocks, timers,
// pauses), from 0.01 to 100; 1 when unset. Any other value is ignored, with one line on
// standard error saying so.
double PaceFactor();

// FIZLAB_SEED: a fixed seed for the random numbers instead of the calendar time, a whole
// number from 0 to 4294967295. Any other value is ignored, with one line on standard error
// saying so.
std::optional<std::uint32_t> FixedSeed();

// FIZLAB_FIRST_FRAME_REPORT=1: the program reports its peak memory once its first frame is
// painted, and ends (the start-up measure). Any other value changes nothing.
bool FirstFrameReportWanted();

// FIZLAB_MOTION_REPORT=1: a window in motion reports on standard error the steps it has
// taken and the frames it has painted, and for each run of its step clock or of a sequence
// the run's steps and when its first and last were taken (MotionReport).
bool MotionReportWanted();

// The folder that stands for "c:\fizika", where the journals go: FIZIKA_DIR when set,
// else C:\fizika on Windows and ~/fizika elsewhere. The bytes of the variables are kept as
// they are, whatever their encoding.
std::filesystem::path FizikaDir();

}  // namespace shell
