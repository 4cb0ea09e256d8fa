#pragma once

#include "kessor/lab/kessor_view.h"
#include "kessor/resources/kessor_resources.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/names.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kessor_testing {

using namespace std::chrono_literals;
using testing_support::Names;
using testing_support::WidgetOf;

// Points of the layout where the drawn controls are.
inline const QPoint kStart(370, 160);
inline const QPoint kPrepare(470, 160);
inline const QPoint kChoose(420, 195);
inline const QPoint kExit(420, 230);
inline const QPoint kCalculator(745, 275);
inline const QPoint kThumb1(552, 160);  // thumbs at their start, 20 g
inline const QPoint kThumb2(552, 218);

enum class Answer { Elastic, Inelastic, Cancel };

// The lab's real view at its layout size on the offscreen platform, driven by presses,
// moves and releases at layout points, with the clock moved by hand.
struct KessorStand {
    KessorStand()
    {
        WidgetOf(view)->resize(800, 620);
        WidgetOf(view)->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
    }

    void Press(QPoint at) { QTest::mousePress(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, at); }
    void Move(QPoint to) { QTest::mouseMove(WidgetOf(view), to); }
    void Release(QPoint at) { QTest::mouseRelease(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, at); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }

    // Presses at a point, moves the pointer there and then `dx` pixels sideways, and lets go.
    void DragBy(QPoint from, int dx)
    {
        Press(from);
        Move(from);
        Move(from + QPoint(dx, 0));
        Release(from + QPoint(dx, 0));
    }

    // Clicks Выбор удара and answers the dialog once it is open.
    void Choose(Answer answer)
    {
        QTimer::singleShot(0, [answer] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << "the choice of impact is open";
            if (answer == Answer::Inelastic)
                for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                    if (radio->text() == "Абсолютно неупругий удар")
                        QTest::mouseClick(radio, Qt::LeftButton);
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == (answer == Answer::Cancel ? "Cancel" : "OK"))
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        Click(kChoose);
    }

    // Paints the frames that the clock makes due over a time.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            lab.time.Advance(10ms);
            view.UpdateWindow();
        }
    }

    // Prepares a run with deviations e1, e2 in hundredths, starts it and lets it swing to its end.
    void DoRun(int e1 = 0, int e2 = 0)
    {
        lab.random.Push({e1, e2});
        Click(kPrepare);
        Click(kStart);
        SwingToTheEnd();
    }

    // Paints frames until the run has ended.
    void SwingToTheEnd()
    {
        for (int frame = 0; frame < 400 && view.m_apparatus.m_bRunning; ++frame)
            Frames(1);
        EXPECT_FALSE(view.m_apparatus.m_bRunning) << "the run has ended";
    }

    // Presses on the middle of the electromagnet, where the last paint put it.
    void GrabMagnet()
    {
        const shell::Rect magnet = view.MagnetRect();
        magnetAt = QPoint(magnet.left + 10, magnet.top + 7);
        Press(magnetAt);
    }

    // What the stage lets the student work, by the names a screen reader gives: the buttons
    // Пуск, Подготовить and Выбор удара when they react, and the electromagnet and the two
    // mass sliders when the stand is not locked. Выход and the calculator always work.
    Names Controls() const
    {
        Names controls;
        if (view.m_bStageStart)
            controls.insert("Пуск");
        if (view.m_bStageSetup)
            controls.insert("Подготовить");
        if (view.m_bStageChoose)
            controls.insert("Выбор удара");
        if (!view.m_bLocked)
            controls.insert({"Электромагнит", "Правый шар, m1", "Левый шар, m2"});
        return controls;
    }

    QImage Screen() { return testing_support::ScreenOf(view); }

    testing_support::TestServices lab;
    CKessorView view{lab.services};
    QPoint magnetAt;
};

struct KessorTest : ::testing::Test, KessorStand {};

}  // namespace kessor_testing
