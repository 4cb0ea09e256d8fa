#include "varnok_view.h"

#include "hints.h"
#include "varnok/resources/varnok_resources.h"
#include "shell/picture.h"

using namespace std::chrono_literals;
using varnok::Apparatus;
using varnok::Button;
using varnok::Control;
using varnok::Inside;

CVarnokView::CVarnokView(shell::Services& services)
    : shell::View(services, kStepsPerSecond, kLayout), m_questions(services)
{
    services.SeedRandom();
    for (int id : {varnok::IDB_BOTTLE, varnok::IDB_MANOMETER, varnok::IDB_PUMP_BARREL, varnok::IDB_PUMP_HANDLE,
                   varnok::IDB_CLAMP, varnok::IDB_VALVE, varnok::IDB_HOSE, varnok::IDB_LEFT_COLUMN,
                   varnok::IDB_RIGHT_COLUMN, varnok::IDB_LABEL_H, varnok::IDB_LABEL_H1, varnok::IDB_TABLE_HEADING,
                   varnok::IDB_HAND})
        m_bitmaps.emplace(id, shell::LoadBitmap(id, DevicePixelRatio()));
}

const Apparatus& CVarnokView::Pictured() const
{
    return m_apparatus.StepUnderway() ? m_beforeStep : m_apparatus;
}

bool& CVarnokView::TipFlag(Button button)
{
    switch (button) {
    case Button::Start:
        return m_bTipStart;
    case Button::Continue:
        return m_bTipContinue;
    case Button::Questions:
        return m_bTipQuestions;
    case Button::Restart:
        return m_bTipRestart;
    case Button::Exit:
        break;
    }
    return m_bTipExit;
}

void CVarnokView::OnMouseMove(shell::Point point)
{
    m_nMouseX = point.x;
    m_nMouseY = point.y;
    if (m_apparatus.m_bStarted)
        return;
    for (Button button : {Button::Questions, Button::Start, Button::Exit, Button::Restart, Button::Continue})
        if (Inside(varnok::ButtonRect(button), point)) {
            TipFlag(button) = true;
            InvalidateRect();
            return;
        }
}

void CVarnokView::OnLButtonDown(shell::Point)
{
    // A click acts where the pointer last moved to. The areas do not overlap: it acts on one
    // control at most.
    const shell::Point pointer{m_nMouseX, m_nMouseY};
    for (Control control : varnok::kControls)
        if (Inside(varnok::ControlArea(control), pointer)) {
            if (Acts(control))
                Click(control);
            break;
        }
    InvalidateRect();
}

bool CVarnokView::Acts(Control control) const
{
    // A click that would change nothing does not act: Начать once started, the pump at work,
    // the valve on its way.
    const Apparatus& a = m_apparatus;
    switch (control) {
    case Control::Start:
        return !a.m_bStarted && a.m_nDone < Apparatus::kExperiments;
    case Control::Continue:
        return a.m_nDone <= Apparatus::kExperiments - 1 && a.m_bFinished;
    case Control::Questions:
        return !a.m_bRunning;
    case Control::Restart:
    case Control::Exit:
        return true;
    case Control::Pump:
        return varnok::PumpIdle(a) && a.m_nDone <= Apparatus::kExperiments;
    case Control::Valve:
        return !a.m_bValvePressed && !a.m_bValveDone && a.m_nDone <= Apparatus::kExperiments && a.m_bClampClosed;
    }
    return false;
}

void CVarnokView::Click(Control control)
{
    Apparatus& a = m_apparatus;
    switch (control) {
    case Control::Start:
        a.m_bStarted = true;
        break;
    case Control::Continue:
        a.ResetExperiment();
        m_bPumpTipRepainted = false;
        break;
    case Control::Questions:
        m_questions.DoModal();
        break;
    case Control::Restart:
        OnRestart();
        break;
    case Control::Exit:
        GetServices().platform.ExitProcess(1);
        break;
    case Control::Pump:
        a.m_bRunning = true;
        a.m_bPumping = true;
        StartMotion();
        break;
    case Control::Valve:
        a.m_bValvePressed = true;
        a.m_bRunning = true;
        StartMotion();
        break;
    }
}

std::vector<shell::DrawnControl> CVarnokView::DrawnControls() const
{
    std::vector<shell::DrawnControl> controls;
    for (Control control : varnok::kControls)
        controls.push_back({.id = static_cast<int>(control),
                            .area = varnok::ControlArea(control),
                            .role = shell::ControlRole::Button,
                            .name = std::string(varnok::ControlName(control)),
                            .available = Acts(control)});
    return controls;
}

void CVarnokView::OnControlKey(int id, shell::ControlKey key)
{
    if (key != shell::ControlKey::Press)
        return;
    // The pointer is put in the middle of the control, as a mouse would stand there, and the
    // click tests it there.
    const shell::Point middle = shell::CentreOf(varnok::ControlArea(static_cast<Control>(id)));
    m_nMouseX = middle.x;
    m_nMouseY = middle.y;
    OnLButtonDown(middle);
}

void CVarnokView::OnRestart()
{
    // Whatever moves or waits stops where it stands.
    StopMotion();
    StopSequence();
    m_apparatus.ResetExperiment();
    m_apparatus.m_nDone = 0;
    m_apparatus.m_bStarted = false;
    m_apparatus.m_nHandY = 60;
    m_bPumpTipRepainted = false;
}

void CVarnokView::OnPaint(shell::Canvas& surface)
{
    OnDraw(surface);
    DrawPictures(surface);
}

void CVarnokView::OnStep(shell::StepChanges& changes)
{
    // A step moves the apparatus and changes the hint and the dynamic table, all within the
    // work area above the lowest water column; the step that finishes an experiment ends
    // after a wait, which repaints everything.
    changes.Changed({0, 0, 640, 471});
    m_beforeStep = m_apparatus;
    GoOn(m_apparatus.StepModel(GetServices().random));
}

void CVarnokView::GoOn(std::chrono::milliseconds wait)
{
    if (wait > 0ms) {
        // The window stays live meanwhile; Сначала and Выход act at once.
        StopMotion();
        RunSequence(shell::Sequence().Pause(wait).Then([this] {
            GoOn(m_apparatus.ResumeStep(GetServices().random));
            InvalidateRect();
        }),
                    shell::kTakeAllInput);
        return;
    }
    if (m_apparatus.m_bRunning)
        StartMotion();
    else
        StopMotion();
}
