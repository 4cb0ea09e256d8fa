#pragma once

// Works a lab's window by keys alone, and reads what a screen reader reads of it.

#include "widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What a screen reader learns of one control.
struct AccessibleControl {
    std::string name;
    QAccessible::Role role = QAccessible::NoRole;
    bool available = false;
    std::string value;
    friend bool operator==(const AccessibleControl&, const AccessibleControl&) = default;
};

inline AccessibleControl AccessibleOf(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr)
        return {};
    return {face->text(QAccessible::Name).toStdString(), face->role(), !face->state().disabled,
            face->text(QAccessible::Value).toStdString()};
}

// The window's accessible children of these roles: its drawn controls in the order of its
// table, and its real ones in the order they were made.
inline std::vector<AccessibleControl> AccessibleChildren(const shell::Window& window,
                                                         std::vector<QAccessible::Role> roles)
{
    std::vector<AccessibleControl> found;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(WidgetOf(window));
    for (int i = 0; top != nullptr && i < top->childCount(); ++i) {
        QAccessibleInterface* child = top->child(i);
        if (child != nullptr && std::find(roles.begin(), roles.end(), child->role()) != roles.end())
            found.push_back(AccessibleOf(child->object()));
    }
    return found;
}

// The hint the window exposes: the first of its notifications (the second announces rows).
inline std::string AccessibleHint(const shell::Window& window)
{
    const auto notices = AccessibleChildren(window, {QAccessible::Notification});
    return notices.empty() ? std::string() : notices.front().name;
}

// The row the window last announced as recorded: the second of its notifications.
inline std::string AnnouncedRow(const shell::Window& window)
{
    const auto notices = AccessibleChildren(window, {QAccessible::Notification});
    return notices.size() < 2 ? std::string() : notices[1].name;
}

// What the window last had screen readers speak: the third of its notifications, the only
// one they are told to speak.
inline std::string Spoken(const shell::Window& window)
{
    const auto notices = AccessibleChildren(window, {QAccessible::Notification});
    return notices.size() < 3 ? std::string() : notices[2].name;
}

// The drawn table of this name as a screen reader reads it: the column headers, then each row
// with its header first; nothing when the window has no such table.
inline std::vector<std::vector<std::string>> AccessibleTable(const shell::Window& window, std::string_view name)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(WidgetOf(window));
    for (int i = 0; top != nullptr && i < top->childCount(); ++i) {
        QAccessibleInterface* child = top->child(i);
        QAccessibleTableInterface* table = child != nullptr ? child->tableInterface() : nullptr;
        if (table == nullptr || child->text(QAccessible::Name).toStdString() != name)
            continue;
        std::vector<std::vector<std::string>> rows{{""}};
        for (int column = 0; column < table->columnCount(); ++column)
            rows[0].push_back(table->columnDescription(column).toStdString());
        for (int row = 0; row < table->rowCount(); ++row) {
            std::vector<std::string>& cells = rows.emplace_back(1, table->rowDescription(row).toStdString());
            for (int column = 0; column < table->columnCount(); ++column)
                cells.push_back(table->cellAt(row, column)->text(QAccessible::Name).toStdString());
        }
        return rows;
    }
    return {};
}

// Keys to a window, sent to whatever has its keyboard focus.
class KeyboardDriver {
public:
    explicit KeyboardDriver(const shell::Window& window) : m_window(window) {}

    // Makes the window the active one, as a student's click on its caption would.
    void Activate() const
    {
        QWidget* top = WidgetOf(m_window)->window();
        top->activateWindow();
        (void)QTest::qWaitForWindowActive(top);
    }
    void Key(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Target(), key, modifiers);
    }
    void Tab(int times = 1) const { Key(Qt::Key_Tab, times); }
    void BackTab(int times = 1) const { Key(Qt::Key_Backtab, times, Qt::ShiftModifier); }
    // The name of what has the focus.
    std::string Focused() const { return AccessibleOf(QApplication::focusWidget()).name; }
    // Tabs until the control of this name has the focus; false after a whole round without it.
    // A drawn control that does not work in this stage, which Tab passes over, is focused as a
    // screen reader focuses it, so that a test can show that its keys do nothing there.
    bool TabTo(std::string_view name) const
    {
        Activate();
        for (int i = 0; i < 64; ++i) {
            if (Focused() == name)
                return true;
            Tab();
        }
        return FocusUnavailable(name);
    }
    // Whether Tab brings the focus to the control of this name within a round.
    bool TabReaches(std::string_view name) const
    {
        Activate();
        for (int i = 0; i < 64; ++i) {
            Tab();
            if (Focused() == name)
                return true;
        }
        return false;
    }

private:
    bool FocusUnavailable(std::string_view name) const
    {
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(WidgetOf(m_window));
        for (int i = 0; top != nullptr && i < top->childCount(); ++i) {
            QAccessibleInterface* child = top->child(i);
            if (child != nullptr && child->state().disabled && child->text(QAccessible::Name).toStdString() == name &&
                child->actionInterface() != nullptr) {
                child->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
                return Focused() == name;
            }
        }
        return false;
    }

    QWidget* Target() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : WidgetOf(m_window);
    }

    const shell::Window& m_window;
};

}  // namespace testing_support
