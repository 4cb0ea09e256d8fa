// Test programs that need the toolkit: one application object on the offscreen platform.

#include "fake_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>

namespace testing_support {

TemporaryFolder::TemporaryFolder()
{
    std::random_device entropy;
    m_path = std::filesystem::temp_directory_path() / ("fizlab-test-" + std::to_string(entropy()));
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
