#pragma once

#include "dialog.h"
#include "dialog_resource.h"
#include "shell/core/append_queue.h"
#include "shell/core/journal_text.h"
#include "shell/core/services.h"

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The registration dialog's template and the ids of its fields and OK button.
struct StudentDialogResource {
    DialogResource dialog;
    int surnameId = 0;
    int groupId = 0;
    int okId = IDOK;
};

// What the student is told when a block could not go into the journal: the file, the
// reason, and that the results stay for another try.
std::string JournalFailureMessage(const std::filesystem::path& file, const WriteOutcome& failure);

// The question that asks before a text is saved whose letters the journal's code page lacks;
// `where` begins it ("В таблице результатов").
std::string CodePageQuestion(std::string_view where);

// True when the lab may start over: nothing is unsaved, or the student, asked
// "Результаты не сохранены. Начать сначала?" (Нет the default), agrees to lose it.
bool MayStartOver(const Window& lab);

// The registration dialog of the labs that have none of their own (Kessor, Varnok): the
// template of Dravin's, ids 1018, 1019 and 1020.
const StudentDialogResource& StandardStudentDialogResource();

// A lab's journal <the fizika folder>/<labFolder>/results.txt and the fields of its results
// table that the student types into, which go into the journal with the runs.
class ResultsJournal {
public:
    ResultsJournal(Dialog& lab, StudentDialogResource resource, std::string labFolder, std::vector<int> typedFields);
    // The journal of a lab whose table the program fills alone (a view: nothing is typed).
    ResultsJournal(Window& lab, StudentDialogResource resource, std::string labFolder);

    // One save of the lab's results. When a typed field holds letters the code page lacks,
    // the student is asked first (Нет puts the focus on it and saves nothing). Then it asks
    // for surname and group (Cancel leaves them empty and still saves), builds the block
    // from the opening and appends it, waiting a little while another program holds the
    // journal. Once the block is in, `saved` is called; a failure is told to the student,
    // with the file's name and why, and nothing of the lab changes. A press while the last
    // block still waits for the journal does nothing. After a share went away in the middle
    // of a save, the next press first looks for that block in the journal: found whole, it
    // counts as saved, and only what changed since is saved now.
    void Save(const std::function<std::string(const std::string& opening)>& makeBlock, std::function<void()> saved);
    // The same for a table of `rows` finished rows, record(i) being row i's record (from 0):
    // the block is the opening and the records, each on a line of its own. With no row the
    // student is told that there is nothing to save, and nothing is written.
    void SaveTable(int rows, const std::function<std::string(int row)>& record, std::function<void()> saved);
    // A block waits for the journal.
    bool Waiting() const { return m_queue.Waiting(); }

    // The typed fields hold values typed since the last save, or since ForgetTyping.
    bool HasUnsavedTyping() const;
    // What the typed fields hold now counts as dealt with (the student chose to start over).
    void ForgetTyping() { m_saved = TypedTexts(); }

private:
    std::vector<std::string> TypedTexts() const;
    // Asks about letters outside the code page; false when the student goes back to fix them.
    bool TypedTextsMayBeSaved();

    Window& m_lab;
    Dialog* m_dialog;  // holds the typed fields; none for a view
    StudentDialogResource m_resource;
    std::string m_labFolder;
    std::vector<int> m_typedFields;
    std::vector<std::string> m_saved;  // the typed fields as the last save found them
    // A block whose save failed as the share went away, perhaps stored all the same: the
    // next save looks for it first, so that nothing goes in twice.
    struct UnsureBlock {
        TextFilePlace place;
        std::string block;
        std::uint64_t at;
        std::vector<std::string> typed;
    };
    std::optional<UnsureBlock> m_unsure;
    enum class Unsure { NoneOrNotIn, In, NotLooked };
    // Looks for the unsure block: In calls `saved` for it; NotLooked when the journal still
    // cannot be read, which the student is told.
    Unsure LookForUnsureBlock(const std::function<void()>& saved);
    AppendQueue m_queue;
};

}  // namespace shell
