#include "shell/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(Environment, PaceFactorTakesOnlyAPositiveNumber)
{
    const std::pair<const char*, double> cases[] = {
        {nullptr, 1.0}, {"4", 4.0}, {"0.5", 0.5}, {"0", 1.0}, {"-2", 1.0}, {"fast", 1.0}, {"2x", 1.0}};
    for (const auto& [text, factor] : cases) {
        ScopedVariable speed("FIZLAB_SPEED", text);
        EXPECT_DOUBLE_EQ(shell::PaceFactor(), factor) << (text ? text : "unset");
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
