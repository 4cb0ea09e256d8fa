#pragma once

// A lab's window worked as a student in a hurry works it: clicks and keys anywhere, and the
// window dragged to every size, down to a single pixel; the toolkit's complaints are kept.

#include "manual_time.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// The toolkit's warnings while it lives.
class ToolkitWarnings {
public:
    ToolkitWarnings() : m_previous(qInstallMessageHandler(&Keep)) { Current() = this; }
    ~ToolkitWarnings()
    {
        qInstallMessageHandler(m_previous);
        Current() = nullptr;
    }
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    // The warnings that contain this text.
    std::vector<std::string> Containing(const std::string& text) const
    {
        std::vector<std::string> found;
        for (const std::string& warning : m_warnings)
            if (warning.find(text) != std::string::npos)
                found.push_back(warning);
        return found;
    }

private:
    static ToolkitWarnings*& Current()
    {
        static ToolkitWarnings* current = nullptr;
        return current;
    }
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (Current() != nullptr)
            Current()->m_warnings.push_back(message.toStdString());
    }

    QtMessageHandler m_previous;
    std::vector<std::string> m_warnings;
};

// Clicks, drags and keys at random over `widget`, `count` of them, with the window resized
// now and then to a random size between a pixel and `largest`, and the clock moved on between
// them. Any dialog the input opens is closed again. The pointer stays off the points `spare`
// names, and no key presses the control named `spared` (the lab's exit, which would end the
// test there and then).
inline void WorkAtRandom(QWidget* widget, ManualTime& time, QSize largest, int count, unsigned seed,
                         const std::function<bool(QPoint)>& spare, const std::string& spared)
{
    using namespace std::chrono_literals;
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return std::uniform_int_distribution<int>(0, std::max(0, limit - 1))(random); };
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(1);
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_5};
    for (int action = 0; action < count; ++action) {
        if (below(12) == 0) {
            const int size = below(4);
            widget->resize(size == 0 ? QSize(1 + below(4), 1 + below(4))
                                     : QSize(1 + below(largest.width()), 1 + below(largest.height())));
        }
        const QPoint at(below(widget->width()), below(widget->height()));
        const QPoint to(below(widget->width()), below(widget->height()));
        QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget;
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focused);
        const bool onSpared = face != nullptr && face->text(QAccessible::Name).toStdString() == spared;
        switch (below(4)) {
        case 0:
            if (!spare(at))
                QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
            break;
        case 1:
            if (!spare(at) && !spare(to)) {
                QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseMove(widget, to);
                QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
            }
            break;
        case 2: {
            const Qt::Key key = keys[below(std::size(keys))];
            if (!(onSpared && (key == Qt::Key_Space || key == Qt::Key_Return)))
                QTest::keyClick(focused, key);
            break;
        }
        default:
            time.Advance(std::chrono::milliseconds(below(400)));
            break;
        }
        QCoreApplication::processEvents();
    }
}

}  // namespace testing_support
