#include "clock.h"

namespace shell {

std::time_t SystemClock::Time() const
{
    return std::time(nullptr);
}

LocalTime SystemClock::Local() const
{
    const std::time_t now = Time();
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace shell
