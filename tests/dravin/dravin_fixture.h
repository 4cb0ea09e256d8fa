#pragma once

#include "dravin/lab/dravin_dlg.h"
#include "dravin/resources/dravin_resources.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/dialog_driver.h"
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
using testing_support::Names;

// The lab's real dialog on the offscreen platform, driven by clicks, typing and drags,
// with the clock moved by hand.
struct DravinLab : testing_support::DialogDriver {
    DravinLab() : DialogDriver(dlg)
    {
        dlg.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(testing_support::WidgetOf(dlg)));
    }


    // Which of the five buttons are enabled, by their captions.
    Names Buttons() const
    {
        return Usable({{IDC_START, "Начать"},
                       {IDC_FIX_TIME, "Зафиксировать время"},
                       {IDC_RESTART, "Сначала"},
                       {IDC_SAVE_RESULTS, "Сохранить результат"},
                       {IDC_UPDATE, "Обновить"}});
    }


    // Presses on the load's centre, pulls the pointer up by `up` pixels in `moves` equal
    // moves and lets go.
    void DragLoadUp(int up, int moves = 1)
    {
        const shell::Rect load = dlg.m_pendulum.m_rcLoad;
        const QPoint centre((load.left + load.right) / 2, (load.top + load.bottom) / 2);
        Press(centre);
        for (int move = 1; move <= moves; ++move)
            Move(centre - QPoint(0, up * move / moves));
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


    testing_support::TestServices lab;
    CDravinDlg dlg{lab.services};
};

// A test of one lab; a test that compares two procedures makes a second DravinLab of its own.
struct DravinTest : ::testing::Test, DravinLab {};

}  // namespace dravin_testing

namespace dravin {
inline void PrintTo(Stage stage, std::ostream* os) { *os << "stage " << static_cast<int>(stage); }
}  // namespace dravin
