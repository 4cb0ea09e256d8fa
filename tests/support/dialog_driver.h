#pragma once

#include "shell/dialog.h"
#include "widgets.h"

#include <QPoint>
#include <QTest>

#include <string>
#include <string_view>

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
