#pragma once

#include "pellim/lab/pellim_dlg.h"
#include "pellim/resources/pellim_resources.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/widgets.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace pellim_testing {

using namespace std::chrono_literals;
using namespace pellim;
using testing_support::Names;

// The lab's real dialog on the offscreen platform, as the program runs it, driven by
// clicks, typing and drags, with the clock moved by hand and the log in a fresh folder.
struct PellimLab : testing_support::DialogDriver {
    PellimLab() : DialogDriver(dlg)
    {
        dlg.MakeMainWindow();
        dlg.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(testing_support::WidgetOf(dlg)));
    }

    // Which of Подготовка, Запустить (Повторить once a run is done) and Сначала are shown
    // and enabled; Сначала is shown only at the end of a series.
    Names Buttons() const
    {
        return Usable({{IDC_PREPARE, "Подготовка"}, {IDC_RUN, "Запустить"}, {IDC_RESTART, "Сначала"}});
    }

    // Presses at `from`, moves the pointer by `by` and lets go there.
    void Drag(QPoint from, QPoint by)
    {
        Press(from);
        Move(from);
        Move(from + by);
        Release(from + by);
    }
    // Drags the pulley by `by` pixels down (up when negative) in moves of one pixel, as a hand
    // does: a move that would pass the end stops it.
    void DragPulley(int by)
    {
        Press({100, 60});
        Move({100, 60});
        for (int y = 60; y != 60 + by;) {
            y += by > 0 ? 1 : -1;
            Move({100, y});
        }
        Release({100, 60 + by});
    }
    Qt::CursorShape Cursor() const { return Window()->cursor().shape(); }

    // Lets the lab's clock run until its sequence (Prepare or a run) is over; returns how
    // long it took.
    std::chrono::milliseconds Finish(std::chrono::milliseconds step)
    {
        std::chrono::milliseconds took{0};
        while (dlg.SequenceRunning() && took < 60s) {
            lab.time.Advance(step);
            took += step;
        }
        return took;
    }
    void Prepare()
    {
        Click(IDC_PREPARE);
        Finish(CPellimDlg::kPrepareStep);
    }
    // One run from the hooks to the row, its random part scripted.
    void DoRun(int random = 0)
    {
        lab.random.Push({random});
        Click(IDC_RUN);
        Finish(CPellimDlg::kRunStep);
    }

    shell::Rect Left() const { return dlg.m_leftLoad.GetRect(); }
    shell::Rect Right() const { return dlg.m_rightLoad.GetRect(); }
    shell::Rect Added() const { return dlg.m_addedLoad.GetRect(); }

    std::string LogBytes() const
    {
        std::ifstream in(dlg.m_log.Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QImage Screen()
    {
        dlg.UpdateWindow();
        return testing_support::ScreenOf(dlg);
    }

    testing_support::TestServices lab;
    CPellimDlg dlg{lab.services, lab.folder.Path()};
};

struct PellimTest : ::testing::Test, PellimLab {};

}  // namespace pellim_testing

namespace pellim {
inline void PrintTo(Stage stage, std::ostream* os) { *os << "stage " << static_cast<int>(stage); }
}  // namespace pellim

namespace shell {
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
}  // namespace shell
