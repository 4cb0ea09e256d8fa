#pragma once

#include "write_outcome.h"

#include <filesystem>
#include <string_view>

namespace shell {

// Where a text file lies: a folder, reached as it is named (symbolic links and all), and the
// file's relative path inside it, on which no symbolic link is followed.
struct TextFilePlace {
    std::filesystem::path folder;
    std::filesystem::path inside;

    std::filesystem::path File() const { return folder / inside; }
};

// Appends the program's UTF-8 text to a file as Windows-1251 with CR LF line ends, making
// the folders and the file when they are missing and never touching what the file holds.
// The text goes in whole or not at all: it is written in one write at the end of the file
// under an exclusive lock, so that two programs appending at once never mix their lines, and
// a write that fails part way (a full disk) is cut back off. Only a regular file is written
// to, and the file that is checked is the one written: a symbolic link at the file's place
// or anywhere on its way inside the folder, a FIFO, a device or a folder is refused without
// waiting. A lock that another program holds is not waited for either: that is FileBusy.
WriteOutcome AppendWindowsText(const TextFilePlace& place, std::string_view utf8);

}  // namespace shell
