#pragma once

#include "shell/records/journal_folder.h"
#include "tests/support/files.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace records_testing {

// Appends the bytes to the file as they are, creating its folders.
inline void AppendBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

// The file's bytes that the reader took into blocks, left unread or holds as an unfinished
// line: together they must be the whole file.
inline std::uint64_t AccountedBytes(const records::JournalFile& file)
{
    return file.Reader().BytesRead() + file.HeldBytes() + file.Reader().UnreadBytes();
}

// A journal folder searched and read once.
struct ReadFolder {
    explicit ReadFolder(const std::filesystem::path& root) : folder(root)
    {
        folder.Search();
        folder.Refresh();
    }
    const records::JournalFile& File(std::size_t i) const { return *folder.Files().at(i); }
    records::JournalFolder folder;
};

// "Иванов, группа Ф-11" in Windows-1251.
inline const std::string kIvanovHeader = "\xC8\xE2\xE0\xED\xEE\xE2, \xE3\xF0\xF3\xEF\xEF\xE0 \xD4-11";

}  // namespace records_testing
