#include "environment.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace shell {

namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

constexpr double kSlowestPace = 0.01;
constexpr double kFastestPace = 100;

// Says once on standard error that a variable's value is ignored, and what it must be.
void TellIgnoredOnce(bool& told, const char* name, std::string_view text, const char* rule)
{
    if (!std::exchange(told, true))
        std::fprintf(stderr, "%s=%s is ignored: %s.\n", name, std::string(text).c_str(), rule);
}

}  // namespace

double PaceFactor()
{
    const std::string_view text = Variable("FIZLAB_SPEED");
    if (text.empty())
        return 1.0;
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (error == std::errc() && end == text.data() + text.size() && factor >= kSlowestPace && factor <= kFastestPace)
        return factor;
    static bool told = false;
    TellIgnoredOnce(told, "FIZLAB_SPEED", text, "the pace must be a number from 0.01 to 100");
    return 1.0;
}

std::optional<std::uint32_t> FixedSeed()
{
    const std::string_view text = Variable("FIZLAB_SEED");
    if (text.empty())
        return std::nullopt;
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error == std::errc() && end == text.data() + text.size())
        return seed;
    static bool told = false;
    TellIgnoredOnce(told, "FIZLAB_SEED", text, "the seed must be a whole number from 0 to 4294967295");
    return std::nullopt;
}

bool FirstFrameReportWanted()
{
    return Variable("FIZLAB_FIRST_FRAME_REPORT") == "1";
}

bool MotionReportWanted()
{
    return Variable("FIZLAB_MOTION_REPORT") == "1";
}

std::filesystem::path FizikaDir()
{
    if (const std::string_view dir = Variable("FIZIKA_DIR"); !dir.empty())
        return std::filesystem::path(std::string(dir));
#ifdef _WIN32
    return std::filesystem::path("C:\\fizika");
#else
    const std::string_view home = Variable("HOME");
    return std::filesystem::path(std::string(home.empty() ? "." : home)) / "fizika";
#endif
}

}  // namespace shell
