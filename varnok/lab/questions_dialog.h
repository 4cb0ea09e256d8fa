#pragma once

#include "shell/dialog.h"

#include <array>
#include <string_view>

// The twelve control questions of the laboratory work, painted line by line on the dialog's
// face; OK or the close box ends it. The view keeps one and shows it as often as asked.
class CQuestionsDialog final : public shell::Dialog {
public:
    // The sixteen painted lines, continuation lines indented under their question.
    static const std::array<std::string_view, 16> kLines;

    explicit CQuestionsDialog(shell::Services& services);

    // The twelve questions as a screen reader reads them: a table of one column, a question a
    // row, its continuation lines joined to it.
    std::vector<shell::DrawnTable> DrawnTables() const override;

protected:
    void OnPaint(shell::Canvas& surface) override;
};
