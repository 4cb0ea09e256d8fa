#pragma once

#include "shell/core/services.h"
#include "temporary_folder.h"

#include <deque>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

// A platform that records what the lab asks of it, sounds too, and plays nothing; journals
// go to a folder of the test's.
// Questions are answered from `answers` in order, Нет when none is left. Its exit ends the
// process there and then, as the real one does: a test checks it with EXPECT_EXIT.
class FakePlatform final : public shell::Platform {
public:
    void StartCalculator() override { ++calculatorStarts; }
    [[noreturn]] void ExitProcess(int code) override { std::_Exit(code); }
    std::filesystem::path FizikaDir() const override { return fizikaDir; }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    bool AskYesNo(std::string_view question) override
    {
        questions.emplace_back(question);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void PlayTick() override { ++ticks; }
    void PlayTickOff() override { ++offTicks; }

    int calculatorStarts = 0;
    int ticks = 0;
    int offTicks = 0;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    std::filesystem::path fizikaDir;
};

}  // namespace testing_support
