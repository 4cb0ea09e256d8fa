#pragma once

#include <cstdint>
#include <ctime>

namespace shell {

// Local calendar date and time, split as the labs read it.
struct LocalTime {
    int year = 1970;  // four digits
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;   // 0..59
};

// Wall-clock and calendar time.
class Clock {
public:
    virtual ~Clock() = default;
    // Calendar time in seconds since the epoch.
    virtual std::time_t Time() const = 0;
    // The current local date and time.
    virtual LocalTime Local() const = 0;
};

// The machine's own clock.
class SystemClock final : public Clock {
public:
    std::time_t Time() const override;
    LocalTime Local() const override;
};

}  // namespace shell
