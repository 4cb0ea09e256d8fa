#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace shell {

// Appends the program's UTF-8 text to a file as Windows-1251 with CR LF line ends, creating
// the file when it is missing and never touching what it holds. The text goes in whole or
// not at all: it is written in one write at the end of the file under an exclusive lock, so
// that two programs appending at once never mix their lines, and a write that fails part
// way (a full disk) is cut back off. Only a regular file is written to; anything else at
// that place is refused without waiting. Returns the error, empty on success.
std::error_code AppendWindowsText(const std::filesystem::path& file, std::string_view utf8);

}  // namespace shell
