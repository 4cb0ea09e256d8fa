#include "shell/system_services.h"
#include "tests/support/fake_platform.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

TEST(Calculator, StartsTheFirstOneOnThePathWithoutAShell)
{
    testing_support::TemporaryFolder folder;
    const auto marker = folder.Path() / "started";
    const auto program = folder.Path() / "kcalc";
    // A stand-in under a calculator's name that notes it was started, and with how many arguments.
    std::ofstream(program) << "#!/bin/sh\necho \"$#\" > '" << marker.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    shell::SystemServices().platform.StartCalculator();
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(marker) && std::filesystem::file_size(marker) > 0; }, 10000));
    std::ifstream in(marker);
    std::string arguments;
    in >> arguments;
    EXPECT_EQ(arguments, "0");
}

}  // namespace
