#pragma once

#include "names.h"
#include "shell/dialog.h"
#include "widgets.h"

#include <QPoint>
#include <QTest>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// Works a dialog's real controls and its picture as a student would: clicks, typing, and
// presses, moves and releases at client points. A fixture that holds the dialog derives
// from it; the dialog need only exist by the time the driver is used.
class DialogDriver {
public:
    explicit DialogDriver(const shell::Dialog& dialog) : m_dialog(dialog) {}

    void Click(int id) const { QTest::mouseClick(ControlOf(m_dialog, id), Qt::LeftButton); }
    void Type(int id, std::string_view text) const { m_dialog.GetDlgItem(id).SetWindowText(text); }
    std::string Shown(int id) const { return m_dialog.GetDlgItem(id).GetWindowText(); }
    bool Enabled(int id) const { return m_dialog.GetDlgItem(id).IsWindowEnabled(); }
    // The names of those of `controls` that are shown and enabled.
    Names Usable(std::initializer_list<std::pair<int, std::string_view>> controls) const
    {
        Names usable;
        for (const auto& [id, name] : controls)
            if (m_dialog.GetDlgItem(id).IsWindowVisible() && Enabled(id))
                usable.emplace(name);
        return usable;
    }
    // Names in one line, for a state a test compares whole: "{Начать, Сначала}".
    static std::string Listed(const Names& names)
    {
        std::string line;
        for (const std::string& name : names)
            line += (line.empty() ? "" : ", ") + name;
        return "{" + line + "}";
    }

    QWidget* Window() const { return WidgetOf(m_dialog); }
    void Press(QPoint at) const { QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, at); }
    void Move(QPoint to) const { QTest::mouseMove(Window(), to); }
    void Release(QPoint at) const { QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, at); }
    void ClickAt(QPoint at) const { QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, at); }
    QImage Screen() const { return ScreenOf(m_dialog); }

private:
    const shell::Dialog& m_dialog;
};

}  // namespace testing_support
