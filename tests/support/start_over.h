#pragma once

#include "dialog_driver.h"
#include "fake_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Presses Сначала while results are unsaved and answers Нет: the one question is asked and
// `state` reads as before. Then presses it again and answers Да.
inline void StartOverRefusedThenAgreed(const DialogDriver& driver, FakePlatform& platform, int restartId,
                                       const std::function<std::string()>& state)
{
    const std::string before = state();
    platform.answers = {false};
    driver.Click(restartId);
    ASSERT_EQ(platform.questions, std::vector<std::string>{"Результаты не сохранены. Начать сначала?"});
    EXPECT_EQ(state(), before) << "Нет changes nothing";
    platform.answers = {true};
    driver.Click(restartId);
}

}  // namespace testing_support
