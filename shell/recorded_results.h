#pragma once

#include "dialog.h"
#include "journal.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// The results of a dialog lab whose runs the program records into the results table and
// whose other columns the student types in (Dravin, Mirtel): the lab's journal, and whether
// runs have been recorded or values typed since the last save that succeeded.
class RecordedResults {
public:
    RecordedResults(Dialog& lab, StudentDialogResource resource, std::string labFolder, std::vector<int> typedFields)
        : m_lab(lab), m_journal(lab, std::move(resource), std::move(labFolder), std::move(typedFields))
    {
    }

    // A run has gone into the table.
    void RunRecorded() { m_bRunsUnsaved = true; }

    // Runs recorded, or table values typed, since the last save that succeeded.
    bool Unsaved() const { return m_bRunsUnsaved || m_journal.HasUnsavedTyping(); }

    // True when the lab may start over: nothing is unsaved, or the student agrees to lose it
    // (MayStartOver). The runs and the table as they stand then count as dealt with.
    bool MayStartOver()
    {
        if (!shell::MayStartOver(m_lab))
            return false;
        m_bRunsUnsaved = false;
        m_journal.ForgetTyping();
        return true;
    }

    // Saves rows 1..rows of the table, record(row) being a row's record, as
    // ResultsJournal::SaveTable does; once the block is in, the runs count as saved.
    void Save(int rows, const std::function<std::string(int row)>& record)
    {
        m_journal.SaveTable(rows, [&record](int index) { return record(index + 1); }, [this] { m_bRunsUnsaved = false; });
    }

private:
    Dialog& m_lab;
    ResultsJournal m_journal;
    bool m_bRunsUnsaved = false;
};

}  // namespace shell
