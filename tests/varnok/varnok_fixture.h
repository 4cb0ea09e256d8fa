#pragma once

#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"
#include "varnok/lab/areas.h"
#include "varnok/lab/varnok_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace varnok_testing {

using namespace std::chrono_literals;
using testing_support::WidgetOf;
using varnok::Button;

// The centre of an area of the scene.
inline QPoint Centre(const shell::Rect& area)
{
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}
inline QPoint Centre(Button button)
{
    return Centre(varnok::ButtonRect(button));
}

// The lab's real view on the offscreen platform at its own size, driven by mouse moves and
// clicks, with the clock moved by hand.
struct VarnokTest : ::testing::Test {
    VarnokTest()
    {
        WidgetOf(view)->resize(850, 650);
        WidgetOf(view)->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
        // The toolkit drops a move to where the pointer already is, and a click acts where
        // the pointer last moved to: each test's pointer starts in a corner, away from where
        // an earlier test may have left it over a control.
        MoveTo({0, 0});
    }

    void MoveTo(QPoint point) { QTest::mouseMove(WidgetOf(view), point); }
    // Presses and releases where the pointer is, without moving it.
    void ClickHere(QPoint at)
    {
        QTest::mousePress(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, at);
    }
    void ClickAt(QPoint point)
    {
        MoveTo(point);
        ClickHere(point);
    }
    void ClickAt(Button button) { ClickAt(Centre(button)); }

    // Lets time go by, painting every 40 ms as a busy screen would (four steps a paint).
    void Run(std::chrono::milliseconds duration)
    {
        for (auto left = duration; left > 0ms; left -= 40ms) {
            lab.time.Advance(std::min(left, std::chrono::milliseconds(40ms)));
            view.UpdateWindow();
        }
    }
    // Runs until the condition holds; false if it has not after a minute.
    bool RunUntil(const std::function<bool()>& condition)
    {
        for (int slice = 0; slice < 1500 && !condition(); ++slice)
            Run(40ms);
        return condition();
    }

    // How a test works the pump and the valve: clicks in their middle unless it says otherwise.
    using PressControl = std::function<void(varnok::Control)>;
    void Work(varnok::Control control, const PressControl& press)
    {
        if (press)
            press(control);
        else
            ClickAt(Centre(varnok::ControlArea(control)));
    }

    // Pumps and lets the clamp close; the lab then waits for the valve.
    void PumpAndClamp(const PressControl& press = {})
    {
        Work(varnok::Control::Pump, press);
        ASSERT_TRUE(RunUntil([&] { return !a().m_bRunning; }));
    }
    // One whole experiment from the pump to the end of the warming; the target's two random
    // numbers are scripted here.
    void DoExperiment(int signDraw = 0, int deviation = 0, const PressControl& press = {})
    {
        PumpAndClamp(press);
        lab.random.Push({signDraw, deviation});
        Work(varnok::Control::Valve, press);
        ASSERT_TRUE(RunUntil([&] { return a().m_bFinished; }));
        view.UpdateWindow();
    }

    // Opens the questions by `open`; once the dialog is on the screen, `whileOpen` runs, and
    // the dialog is closed if it is still up. Says whether the dialog came up.
    bool WithQuestions(const std::function<void()>& open, const std::function<void()>& whileOpen = {})
    {
        bool opened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!opened && WidgetOf(view.m_questions)->isVisible()) {
                opened = true;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view.m_questions)));
                if (whileOpen)
                    whileOpen();
                if (WidgetOf(view.m_questions)->isVisible())
                    view.m_questions.EndDialog(shell::IDOK);
            }
        });
        watch.start(0);
        open();
        QCoreApplication::processEvents();
        return opened;
    }
    // Clicks the questions button, as WithQuestions.
    bool ClickQuestions(const std::function<void()>& whileOpen = {})
    {
        return WithQuestions([this] { ClickAt(Button::Questions); }, whileOpen);
    }

    const varnok::Apparatus& a() const { return view.m_apparatus; }
    QImage Screen() { return testing_support::ScreenOf(view); }

    testing_support::TestServices lab;
    CVarnokView view{lab.services};
};

// The colour of a layout pixel on a screen grabbed at any ratio.
inline QColor At(const QImage& screen, int x, int y)
{
    return screen.pixelColor(QPoint(x, y) * screen.devicePixelRatio());
}

// The number of dark (text or line) pixels in a layout rectangle.
inline int Ink(const QImage& screen, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += At(screen, x, y).lightness() < 100 ? 1 : 0;
    return ink;
}

}  // namespace varnok_testing
