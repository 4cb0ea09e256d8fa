// Test programs that need the toolkit: one application object on the offscreen platform,
// whose screen is large enough for every lab's dialog at its template's size.

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen")
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" FIZLAB_OFFSCREEN_SCREEN, 1);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
