#include "shell/core/environment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Environment, PaceFactorTakesOnlyAPaceFromAHundredthToAHundred)
{
    const std::pair<const char*, double> cases[] = {
        {nullptr, 1.0}, {"4", 4.0},      {"0.5", 0.5},   {"0.01", 0.01}, {"100", 100.0}, {"0", 1.0},
        {"-2", 1.0},    {"fast", 1.0},   {"2x", 1.0},    {"1e-300", 1.0}, {"3e-9", 1.0},  {"1e-6", 1.0},
        {"150", 1.0},   {"0.009", 1.0}, {"nan", 1.0},   {"inf", 1.0}};
    for (const auto& [text, factor] : cases) {
        ScopedVariable speed("FIZLAB_SPEED", text);
        EXPECT_DOUBLE_EQ(shell::PaceFactor(), factor) << (text ? text : "unset");
    }
}

TEST(Environment, OnlyOneAsksForTheFirstFrameReport)
{
    for (const auto& [text, wanted] : {std::pair<const char*, bool>{"1", true}, {"", false}, {"0", false}, {"yes", false},
                                       {nullptr, false}}) {
        ScopedVariable report("FIZLAB_FIRST_FRAME_REPORT", text);
        EXPECT_EQ(shell::FirstFrameReportWanted(), wanted) << (text ? text : "unset");
    }
}

TEST(Environment, FixedSeedIsAWholeNumber)
{
    {
        ScopedVariable seed("FIZLAB_SEED", "12345");
        EXPECT_EQ(shell::FixedSeed(), 12345u);
    }
    for (const char* text : {static_cast<const char*>(nullptr), "", "seed", "-1", "12.5"}) {
        ScopedVariable seed("FIZLAB_SEED", text);
        EXPECT_FALSE(shell::FixedSeed().has_value()) << (text ? text : "unset");
    }
}

TEST(Environment, AnIgnoredValueIsToldOnceOnStandardError)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FIZLAB_SPEED", "FIZLAB_SPEED=fast is ignored: the pace must be a number from 0.01 to 100.\n"},
        {"FIZLAB_SEED", "FIZLAB_SEED=fast is ignored: the seed must be a whole number from 0 to 4294967295.\n"},
    };
    // Each in a fresh run of the test program, where nothing has been told yet.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [name, line] : cases) {
        EXPECT_EXIT(
            {
                setenv(name, "fast", 1);
                static_cast<void>(shell::PaceFactor());
                static_cast<void>(shell::FixedSeed());
                static_cast<void>(shell::PaceFactor());
                static_cast<void>(shell::FixedSeed());
                std::fputs("end\n", stderr);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), std::string("^") + line + "end\n$")
            << name;
    }
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(Environment, JournalFolderFromFizikaDirOrHome)
{
    ScopedVariable home("HOME", "/home/student");
    {
        ScopedVariable dir("FIZIKA_DIR", "/srv/fizika");
        EXPECT_EQ(shell::FizikaDir(), std::filesystem::path("/srv/fizika"));
    }
    ScopedVariable dir("FIZIKA_DIR", nullptr);
    EXPECT_EQ(shell::FizikaDir(), std::filesystem::path("/home/student/fizika"));
}

}  // namespace
