#pragma once

#include "dravin/lab/dravin_dlg.h"
#include "dravin/resources/dravin_resources.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace dravin_testing {

using namespace std::chrono_literals;
using namespace dravin;

// The lab's real dialog on the offscreen platform, driven by clicks, typing and drags,
// with the clock moved by hand.
struct DravinTest : ::testing::Test {
    DravinTest()
    {
        dlg.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(testing_support::WidgetOf(dlg)));
    }

    void Click(int id) { QTest::mouseClick(testing_support::ControlOf(dlg, id), Qt::LeftButton); }
    void Type(int id, const char* text) { dlg.GetDlgItem(id).SetWindowText(text); }
    std::string Shown(int id) const { return dlg.GetDlgItem(id).GetWindowText(); }
    bool Enabled(int id) const { return dlg.GetDlgItem(id).IsWindowEnabled(); }

    // Which of the five buttons are enabled: Начать, Зафиксировать время, Сначала,
    // Cохранить результат, Обновить.
    std::string Buttons() const
    {
        std::string state;
        for (int id : {IDC_START, IDC_FIX_TIME, IDC_RESTART, IDC_SAVE_RESULTS, IDC_UPDATE})
            state += Enabled(id) ? '1' : '0';
        return state;
    }

    void Press(QPoint at) { QTest::mousePress(testing_support::WidgetOf(dlg), Qt::LeftButton, Qt::NoModifier, at); }
    void Move(QPoint to) { QTest::mouseMove(testing_support::WidgetOf(dlg), to); }
    void Release(QPoint at) { QTest::mouseRelease(testing_support::WidgetOf(dlg), Qt::LeftButton, Qt::NoModifier, at); }

    // Presses on the load's centre, pulls the pointer up by `up` pixels and lets go.
    void DragLoadUp(int up)
    {
        const shell::Rect load = dlg.m_pendulum.m_rcLoad;
        const QPoint centre((load.left + load.right) / 2, (load.top + load.bottom) / 2);
        Press(centre);
        Move(centre - QPoint(0, up));
        Release(centre - QPoint(0, up));
    }

    // Lets frames go by at the lab's pace: each step the clock makes due is painted.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            lab.time.Advance(10ms);
            dlg.UpdateWindow();
        }
    }

    // One run from the drag to the second fix; the random numbers for its start and its
    // two fixes (k's noise, d, parity; t1's and t2's noise) are scripted here.
    void DoRun(int framesToFirstFix, int framesToSecondFix, std::vector<int> random = {0, 0, 0, 0, 0})
    {
        lab.random.Push(std::move(random));
        DragLoadUp(95);
        Click(IDC_START);
        Frames(framesToFirstFix);
        Click(IDC_FIX_TIME);
        Frames(framesToSecondFix);
        Click(IDC_FIX_TIME);
    }

    QImage Screen() { return testing_support::WidgetOf(dlg)->grab().toImage(); }

    testing_support::TestServices lab;
    CDravinDlg dlg{lab.services};
};

}  // namespace dravin_testing
