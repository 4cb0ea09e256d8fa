#include "varnok_view.h"

#include "hints.h"
#include "scene_layout.h"
#include "varnok/resources/varnok_resources.h"
#include "shell/core/format.h"
#include "shell/picture.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;
using varnok::Apparatus;
using varnok::Button;
using varnok::Control;
using varnok::HintLine;
using varnok::Inside;

CVarnokView::CVarnokView(shell::Services& services)
    : shell::View(services, kStepsPerSecond, kLayout),
      m_questions(services),
      m_journal(*this, shell::StandardStudentDialogResource(), "Varnok")
{
    services.SeedRandom();
    for (int id : {varnok::kBottleBitmap, varnok::kManometerBitmap, varnok::kPumpBarrelBitmap,
                   varnok::kPumpHandleBitmap, varnok::kClampBitmap, varnok::kValveBitmap, varnok::kHoseBitmap,
                   varnok::kLeftColumnBitmap, varnok::kRightColumnBitmap, varnok::kLabelHBitmap,
                   varnok::kLabelH1Bitmap, varnok::kTableHeadingBitmap, varnok::kHandBitmap})
        m_bitmaps.emplace(id, shell::LoadBitmap(id, DevicePixelRatio()));
}

void CVarnokView::ClearTips()
{
    ShowChangesOf([this] {
        for (const auto& [button, tip] : kTipFlags)
            this->*tip = false;
    });
}

void CVarnokView::OnMouseMove(shell::Point point)
{
    m_nMouseX = point.x;
    m_nMouseY = point.y;
    // An explanation shows until the next event: this move takes it away, or shows it again.
    ClearTips();
    if (m_apparatus.m_bStarted)
        return;
    for (Button button : {Button::Questions, Button::Start, Button::Exit, Button::Restart, Button::Continue})
        if (Inside(varnok::ButtonRect(button), point)) {
            ShowChangesOf([this, button] {
                for (const auto& [flagged, tip] : kTipFlags)
                    this->*tip = flagged == button;
            });
            return;
        }
}

void CVarnokView::OnLButtonDown(shell::Point)
{
    // A click acts where the pointer last moved to. The areas do not overlap: it acts on one
    // control at most.
    const shell::Point pointer{m_nMouseX, m_nMouseY};
    ClearTips();
    for (Control control : varnok::kControls)
        if (Inside(varnok::ControlArea(control), pointer)) {
            if (Acts(control))
                ShowChangesOf([this, control] { Click(control); });
            break;
        }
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
        break;
    case Control::Questions:
        m_questions.DoModal();
        break;
    case Control::Restart:
        // Сначала hides the table's rows: over unsaved ones only when the student agrees.
        if (shell::MayStartOver(*this))
            OnRestart();
        break;
    case Control::Exit:
        if (MayClose())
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

std::vector<shell::DrawnTable> CVarnokView::DrawnTables() const
{
    return varnok::ReadableTables(m_apparatus);
}

std::optional<shell::ControlRef> CVarnokView::StageControl() const
{
    for (Control control : {Control::Start, Control::Continue})
        if (Acts(control))
            return shell::ControlRef::Drawn(static_cast<int>(control));
    return std::nullopt;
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
    m_nRowsSaved = 0;
    m_apparatus.m_bStarted = false;
    m_apparatus.m_nHandY = 60;
}

bool CVarnokView::HasUnsavedResults() const
{
    return m_apparatus.m_nDone > m_nRowsSaved;
}

void CVarnokView::OnSaveResults()
{
    const int rows = std::min(m_apparatus.m_nDone, Apparatus::kExperiments);
    const Apparatus& a = m_apparatus;
    m_journal.SaveTable(
        rows,
        [&a](int index) {
            // h and h1 in millimetres of water, as the table shows them.
            const int row = index + 1;
            return shell::Printf("N%d | h=%.0f h1=%.0f gamma=%.3f", a.m_aNumber[row], a.m_aH[row] * 1000.0, a.m_aH1[row] * 1000.0,
                                 a.m_aGamma[row]);
        },
        [this, rows] { m_nRowsSaved = std::max(m_nRowsSaved, rows); });
}

void CVarnokView::OnStep()
{
    m_beforeStep = m_apparatus;
    GoOn(m_apparatus.StepModel(GetServices().random));
}

void CVarnokView::GoOn(std::chrono::milliseconds wait)
{
    if (wait > 0ms) {
        // The window stays live meanwhile; Сначала and Выход act at once.
        StopMotion();
        RunSequence(shell::Sequence().Pause(wait).Then([this] {
            ShowChangesOf([this] { GoOn(m_apparatus.ResumeStep(GetServices().random)); });
        }),
                    shell::kTakeAllInput);
        return;
    }
    if (m_apparatus.m_bRunning)
        StartMotion();
    else
        StopMotion();
}
