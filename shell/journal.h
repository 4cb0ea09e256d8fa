#pragma once

#include "clock.h"
#include "dialog_resource.h"
#include "services.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The opening every journal block shares: an empty line, "<surname>, группа <group>" and the
// date line "year/month/day  hour:minute:second" without zero padding. A line break typed or
// pasted into a name becomes a blank, so that the header stays one line.
std::string JournalBlockOpening(std::string_view surname, std::string_view group, const LocalTime& time);

// Appends a block of UTF-8 text to a journal file as Windows-1251 with CR LF, in one write
// to the end of the file, creating the file and its folders as needed. Earlier blocks are
// never touched. Returns the student's message when it fails.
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
// file's name, and nothing of the lab changes.
void SaveResultsToJournal(Services& services, const StudentDialogResource& resource, const std::string& labFolder,
                          const std::function<std::string(const std::string& opening)>& makeBlock);

}  // namespace shell
