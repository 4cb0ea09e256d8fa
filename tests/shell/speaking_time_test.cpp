#include "shell/core/speaking_time.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;

namespace {

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(SpeakingTime, SixCharactersASecondBetweenOneAndTwentySeconds)
{
    const struct {
        std::string text;
        std::chrono::milliseconds said;
    } cases[] = {
        {"", 1000ms},                          // the floor: the reader's word before it
        {"Пуск", 1000ms},                      // 4 characters, 667 ms
        {"Нажмите Пуск.", 2167ms},             // 13 characters, counted as letters, not as the 24 bytes they take
        {"m1 = 20 гр.; φ′1 = 0°", 3500ms},     // 21 characters: digits, signs and units count alike
        {Repeated("а", 119), 19833ms},
        {Repeated("а", 120), 20000ms},         // the cap
        {Repeated("Установите угол. ", 40), 20000ms},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::SpeakingTime(c.text), c.said) << c.text;
}

}  // namespace
