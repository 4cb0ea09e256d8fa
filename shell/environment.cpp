#include "environment.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace shell {

namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

double PaceFactor()
{
    const std::string_view text = Variable("FIZLAB_SPEED");
    double factor = 1.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(factor > 0) || factor > 1000)
        return 1.0;
    return factor;
}

std::optional<std::uint32_t> FixedSeed()
{
    const std::string_view text = Variable("FIZLAB_SEED");
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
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
