#pragma once

#include "dialog_resource.h"
#include "journal_text.h"
#include "services.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Appends a block of UTF-8 text to a journal file (Windows-1251, CR LF), creating the file
// and its folders as needed: the whole block or nothing, never mixed with another program's,
// earlier blocks never touched. Returns the student's message, naming the file, when it fails.
std::optional<std::string> AppendToJournal(const std::filesystem::path& file, std::string_view block);

// The registration dialog's template and the ids of its fields and OK button.
struct StudentDialogResource {
    DialogResource dialog;
    int surnameId = 0;
    int groupId = 0;
    int okId = IDOK;
};

// One save of a lab's results: asks for surname and group (Cancel leaves them empty and
// still saves), builds the block from the opening and appends it to
// <the fizika folder>/<labFolder>/results.txt. On failure the student is told, with the
// file's name, and nothing of the lab changes. Returns true when the block was written.
bool SaveResultsToJournal(Services& services, const StudentDialogResource& resource, const std::string& labFolder,
                          const std::function<std::string(const std::string& opening)>& makeBlock);

}  // namespace shell
