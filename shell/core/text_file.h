#pragma once

#include "write_outcome.h"

#include <cstdint>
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
// under two exclusive locks, flock for the programs of this computer and a ShareLock for the
// computers sharing the folder, so that programs appending at once never mix their lines.
// Its room is reserved before it is written where the file system can, and a write that
// fails part way (a full disk) is cut back off. The file must then have grown by exactly the
// text: Interleaved when another writer's bytes came into it. Only a regular file is written
// to, and the file that is checked is the one written: a symbolic link at the file's place or
// anywhere on its way inside the folder, a FIFO, a device or a folder is refused without
// waiting. A lock that another program holds is not waited for either: that is FileBusy.
// A share that went away while the text was sent (ShareLost) may have stored it all the
// same: the outcome's UnsureAt says where, for FindAppended to look before it is sent again.
WriteOutcome AppendWindowsText(const TextFilePlace& place, std::string_view utf8);

// Looks whether the file at `place` holds `utf8`, encoded as AppendWindowsText writes it,
// whole from byte `at` or after it; `found` says so. A failure when the file cannot be read;
// a file that is not there holds nothing.
WriteOutcome FindAppended(const TextFilePlace& place, std::string_view utf8, std::uint64_t at, bool& found);

}  // namespace shell
