#pragma once

#include "mirtel/lab/mirtel_dlg.h"
#include "mirtel/resources/mirtel_resources.h"
#include "steady_random.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace mirtel_testing {

using namespace std::chrono_literals;
using namespace mirtel;
using testing_support::Names;

// The lab's real dialog on the offscreen platform, driven by clicks and typing, with the
// clock moved by hand. Every random figure is drawn from 5: J = 0.06 kg·m², a coasting
// loss just below 0.00001 per step, 5 s added to each recorded t.
struct MirtelTest : ::testing::Test, testing_support::DialogDriver {
    MirtelTest() : DialogDriver(dlg)
    {
        dlg.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(testing_support::WidgetOf(dlg)));
    }

    QSlider* Slider() const { return qobject_cast<QSlider*>(testing_support::ControlOf(dlg, IDC_PULLEY)); }

    // Which buttons are enabled, by their captions, and whether m and the pulley's slider
    // (named r) are.
    Names Controls() const
    {
        return Usable({{IDC_START, "Старт"},
                       {IDC_PREPARE, "Подготовить"},
                       {IDC_RESTART, "Сначала"},
                       {IDC_SAVE_RESULTS, "Сохранить результаты"},
                       {IDC_UPDATE, "Обновить"},
                       {IDC_MASS, "m"},
                       {IDC_PULLEY, "r"}});
    }

    // Lets frames go by at the lab's pace: each step the clock makes due is painted.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            lab.time.Advance(10ms);
            dlg.UpdateWindow();
        }
    }

    // Lets the clock run in strides a late paint catches up on (four steps per paint)
    // until the condition holds; false if it does not within the steps given.
    bool RunUntil(const std::function<bool()>& done, int mostSteps = 40'000)
    {
        for (int steps = 0; steps < mostSteps && !done(); steps += 4) {
            lab.time.Advance(40ms);
            dlg.UpdateWindow();
        }
        return done();
    }

    // One run from Подготовить to the stopped wheel.
    void DoRun()
    {
        Click(IDC_PREPARE);
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; })) << "wound up";
        Click(IDC_START);
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); })) << "stopped";
    }


    testing_support::TestServices lab;
    SteadyRandom random{5};
    shell::Services services{lab.time, lab.time, random, lab.platform};
    CMirtelDlg dlg{services};
};

}  // namespace mirtel_testing

namespace mirtel {
inline void PrintTo(Stage stage, std::ostream* os) { *os << "stage " << static_cast<int>(stage); }
}  // namespace mirtel
