#pragma once

#include "shell/services.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// A platform that records what the lab asks of it; journals go to a folder of the test's.
class FakePlatform final : public shell::Platform {
public:
    void StartCalculator() override { ++calculatorStarts; }
    [[noreturn]] void ExitProcess(int code) override { throw std::runtime_error("exit " + std::to_string(code)); }
    std::filesystem::path FizikaDir() const override { return fizikaDir; }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

    int calculatorStarts = 0;
    std::vector<std::string> messages;
    std::filesystem::path fizikaDir;
};

// A fresh empty folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
