#include "kessor_view.h"

#include "kessor/resources/kessor_resources.h"
#include "scene_parts.h"
#include "shell/calculator_control.h"
#include "shell/core/format.h"
#include "shell/lab_text.h"
#include "shell/picture.h"

#include <algorithm>

using namespace kessor;

namespace {

constexpr shell::Color kBallGray = shell::Rgb(128, 128, 128);
constexpr shell::Color kElasticBall = shell::Rgb(128, 128, 110);
constexpr shell::Color kInelasticBall = shell::Rgb(0, 0, 0);

// The thumbs' left edges stay within 545..735: a move that would cross an end is dropped.
// Each pixel of a thumb's move is 2 g of its ball's mass.
constexpr int kThumbFirst = 545;
constexpr int kThumbLast = 735;
constexpr int kGramsPerPixel = 2;
enum DrawnControlId { kStartControl, kPrepareControl, kChooseControl, kExitControl, kCalculatorControl,
                      kMagnetControl, kMass1Control, kMass2Control };

// An arrow moves a thumb one pixel, 2 g.
constexpr double kGramsPerKey = 2;

// A cell's text without the spaces it is drawn with.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A key's move of a thumb whose left edge is at thumbX, in pixels of a drag: 2 g by an
// arrow, 20 g by Page Up or Page Down, to 20 g or 400 g by Home or End.
int ThumbKeyMove(shell::ControlKey key, int thumbX)
{
    if (key == shell::ControlKey::ToMinimum)
        return kThumbFirst - thumbX;
    if (key == shell::ControlKey::ToMaximum)
        return kThumbLast - thumbX;
    return shell::KeySteps(key, 10, 0);
}

}  // namespace

CKessorView::CKessorView(shell::Services& services)
    : shell::View(services, kStepsPerSecond, kLayout),
      m_dlgImpact(services),
      m_journal(*this, shell::StandardStudentDialogResource(), "Kessor")
{
    services.SeedRandom();
    for (int id : {kStandBitmap, kButtonPanelBitmap, kStartActiveBitmap, kPrepareActiveBitmap, kChooseActiveBitmap,
                   kPhi1AfterHeadingBitmap, kPhi2AfterHeadingBitmap, kPhi1HeadingBitmap, kPhiHeadingBitmap, kMass1HeadingBitmap,
                   kMass2HeadingBitmap, kCalculatorBitmap, kSliderTrackBitmap, kSliderThumbBitmap, kPhi1SymbolBitmap})
        m_bitmaps.emplace(id, shell::LoadBitmap(id, DevicePixelRatio()));
}

void CKessorView::OnLButtonDown(shell::Point point)
{
    // Every test is made, whether an earlier one has fired or not.
    if (shell::PtInRect(MagnetRect(), point) && !m_bLocked)
        m_bDragMagnet = true;
    if (shell::PtInRect(m_rcThumb1, point) && !m_bLocked)
        m_bDragThumb1 = true;
    if (shell::PtInRect(m_rcThumb2, point) && !m_bLocked)
        m_bDragThumb2 = true;
    if (shell::PtInRect(m_rcStart, point) && m_bStageStart)
        OnStart();
    if (shell::PtInRect(m_rcPrepare, point) && m_bStageSetup)
        OnPrepare();
    if (shell::PtInRect(m_rcChoose, point) && m_bStageChoose)
        OnChooseImpact();
    shell::ClickCalculator(GetServices().platform, m_rcCalc, point);
    // Выход ends the program at once, once the student has agreed to lose unsaved runs.
    if (shell::PtInRect(m_rcExit, point) && MayClose())
        GetServices().platform.ExitProcess(1);
}

void CKessorView::OnStart()
{
    // The balls stand where Подготовить hung them: only the stage's pictures, its hint and
    // the masses' panel, no longer grey, look different.
    ShowChangesOf([this] {
        m_bStageStart = m_bStageSetup = m_bStageChoose = false;
        m_bLocked = false;
        m_apparatus.Release();
    });
    StartMotion();
}

void CKessorView::OnPrepare()
{
    m_bStageStart = true;
    m_bStageSetup = m_bStageChoose = m_bPrepareHint = false;
    m_apparatus.PrepareRun(GetServices().random);
    m_bLocked = true;
    InvalidateRect();
}

void CKessorView::OnChooseImpact()
{
    // A new choice empties the table: over unsaved runs only when the student agrees.
    if (!shell::MayStartOver(*this))
        return;
    // The elastic impact is offered first every time.
    m_dlgImpact.m_nImpact = 0;
    if (m_dlgImpact.DoModal() != shell::IDOK)
        return;
    const bool elastic = m_dlgImpact.m_nImpact == 0;
    m_bTableElastic = elastic;
    m_bTableInelastic = !elastic;
    m_rgbBall2 = elastic ? kElasticBall : kInelasticBall;
    m_rgbBall1 = kBallGray;
    m_bStageSetup = true;
    m_bStageChoose = m_bStageStart = false;
    m_bLocked = false;
    m_apparatus.ChooseImpact(elastic);
    m_nRowsSaved = 0;
    InvalidateRect();
}

int CKessorView::FinishedRows() const
{
    // The current row is finished once its run has ended and left its marks.
    return std::max(0, m_apparatus.m_nRun + (m_apparatus.m_bMarks ? 1 : 0));
}

bool CKessorView::HasUnsavedResults() const
{
    return FinishedRows() > m_nRowsSaved;
}

void CKessorView::OnSaveResults()
{
    const int rows = FinishedRows();
    const CollisionModel& a = m_apparatus;
    m_journal.SaveTable(
        rows,
        [&a](int row) {
            return a.m_bElastic ? shell::Printf("N%d | elastic phi1=%.1f phi1'=%.2f phi2'=%.2f m1=%d m2=%d", row + 1, a.m_aPhi1[row],
                                                a.m_aPhi1After[row], a.m_aPhi2After[row], a.m_aMass1[row], a.m_aMass2[row])
                                : shell::Printf("N%d | inelastic phi1=%.1f phi=%.2f m1=%d m2=%d", row + 1, a.m_aPhi1[row],
                                                a.m_aPhi2After[row], a.m_aMass1[row], a.m_aMass2[row]);
        },
        [this, rows] { m_nRowsSaved = std::max(m_nRowsSaved, rows); });
}

void CKessorView::OnStep()
{
    if (!m_apparatus.StepSwing())
        return;
    StopMotion();
    if (m_apparatus.m_nRun < CollisionModel::kRuns - 1)
        m_bStageSetup = true;
    else
        m_bStageChoose = true;
}

void CKessorView::OnMouseMove(shell::Point point)
{
    if (m_bDragMagnet) {
        if (m_ptLast == shell::Point{0, 0}) {
            m_ptLast = point;
        } else {
            // Any event that does not move the pointer to the left lowers the electromagnet.
            ShowChangesOf([&] { m_apparatus.DragMagnet(point.x < m_ptLast.x); });
            m_ptLast = point;
        }
    }
    if (m_bDragThumb1)
        DragThumb(point.x, m_nThumb1X, m_rcThumb1, m_apparatus.m_nMass1, &CollisionModel::SetMass1);
    if (m_bDragThumb2)
        DragThumb(point.x, m_nThumb2X, m_rcThumb2, m_apparatus.m_nMass2, &CollisionModel::SetMass2);
    // Hovering repaints only what it switches: the hint panel, the calculator's frame.
    if (shell::PtInRect(m_rcPrepare, point) && m_bStageSetup && !m_bPrepareHint) {
        // Stays switched when the pointer leaves; the click on Подготовить clears it.
        ShowChangesOf([this] { m_bPrepareHint = true; });
    }
    if (shell::PtInRect(m_rcCalc, point) != m_bCalcHover)
        ShowChangesOf([this] { m_bCalcHover = !m_bCalcHover; });
}

void CKessorView::DragThumb(int pointerX, int& thumbX, shell::Rect& thumb, int mass, void (CollisionModel::*setMass)(int))
{
    if (m_ptLast.x == 0) {
        m_ptLast.x = pointerX;
        return;
    }
    int dx = pointerX - m_ptLast.x;
    if ((thumbX + dx < kThumbFirst && dx < 0) || (thumbX + dx > kThumbLast && dx > 0))
        dx = 0;
    m_ptLast.x = pointerX;
    ShowChangesOf([&] {
        thumbX += dx;
        thumb.left += dx;
        thumb.right += dx;
        (m_apparatus.*setMass)(mass + kGramsPerPixel * dx);
    });
}

void CKessorView::OnLButtonUp(shell::Point)
{
    // Of what a press grabs, only the electromagnet is drawn otherwise while it is held; a
    // release that ends no drag of it (a click on Пуск among them) repaints nothing.
    ShowChangesOf([this] { m_bDragMagnet = m_bDragThumb1 = m_bDragThumb2 = false; });
    m_ptLast = {0, 0};
}

std::vector<shell::DrawnControl> CKessorView::DrawnControls() const
{
    using shell::ControlRole;
    const std::pair<float, float> phi1 = m_apparatus.Phi1Travel();
    // Each is available exactly when a click would act on it or a drag would move it.
    const bool free = !m_bLocked;
    return {
        {kStartControl, m_rcStart, ControlRole::Button, QT_TRANSLATE_NOOP("Lab", "Пуск"), m_bStageStart, ""},
        {kPrepareControl, m_rcPrepare, ControlRole::Button, QT_TRANSLATE_NOOP("Lab", "Подготовить"), m_bStageSetup, ""},
        {kChooseControl, m_rcChoose, ControlRole::Button, QT_TRANSLATE_NOOP("Lab", "Выбор удара"), m_bStageChoose, ""},
        {kExitControl, m_rcExit, ControlRole::Button, QT_TRANSLATE_NOOP("Lab", "Выход"), true, ""},
        shell::CalculatorControl(kCalculatorControl, m_rcCalc),
        {kMagnetControl, MagnetRect(), ControlRole::Slider, QT_TRANSLATE_NOOP("Lab", "Электромагнит"), free,
         shell::Printf("φ1 = %.1f°", m_apparatus.m_fPhi1), m_apparatus.m_fPhi1, phi1.first, phi1.second,
         CollisionModel::kPhi1Step, 1},
        {kMass1Control, m_rcThumb1, ControlRole::Slider, QT_TRANSLATE_NOOP("Lab", "Правый шар, m1"), free,
         shell::Printf(shell::LabText(QT_TRANSLATE_NOOP("Lab", "m1 = %d гр.")).c_str(), m_apparatus.m_nMass1),
         double(m_apparatus.m_nMass1), CollisionModel::kLightest,
         CollisionModel::kHeaviest, kGramsPerKey},
        {kMass2Control, m_rcThumb2, ControlRole::Slider, QT_TRANSLATE_NOOP("Lab", "Левый шар, m2"), free,
         shell::Printf(shell::LabText(QT_TRANSLATE_NOOP("Lab", "m2 = %d гр.")).c_str(), m_apparatus.m_nMass2),
         double(m_apparatus.m_nMass2), CollisionModel::kLightest,
         CollisionModel::kHeaviest, kGramsPerKey},
    };
}

std::vector<shell::DrawnTable> CKessorView::DrawnTables() const
{
    const auto table = [this](bool elastic, bool shown) {
        shell::DrawnTable read{.name = elastic ? QT_TRANSLATE_NOOP("Lab", "Абсолютно упругий удар") : QT_TRANSLATE_NOOP("Lab", "Абсолютно неупругий удар"),
                               .area = {320, 255, 780, 520},
                               .rowHeading = "№",
                               .recordedRows = static_cast<std::size_t>(FinishedRows()),
                               .shown = shown,
                               .columnEdges = kessor::ColumnEdges(elastic),
                               .rowEdges = kessor::RowEdges()};
        read.columns = elastic ? std::vector<std::string>{QT_TRANSLATE_NOOP("Lab", "φ1, град"),
                                                          QT_TRANSLATE_NOOP("Lab", "φ′1, град"),
                                                          QT_TRANSLATE_NOOP("Lab", "φ′2, град"),
                                                          QT_TRANSLATE_NOOP("Lab", "m1, гр."),
                                                          QT_TRANSLATE_NOOP("Lab", "m2, гр.")}
                               : std::vector<std::string>{QT_TRANSLATE_NOOP("Lab", "φ1, град"),
                                                          QT_TRANSLATE_NOOP("Lab", "φ, град"),
                                                          QT_TRANSLATE_NOOP("Lab", "m1, гр."),
                                                          QT_TRANSLATE_NOOP("Lab", "m2, гр.")};
        for (int row = 0; row < CollisionModel::kRuns; ++row) {
            read.rows.push_back(std::to_string(row + 1));
            std::vector<std::string>& cells = read.cells.emplace_back(read.columns.size());
            if (!shown || row > m_apparatus.m_nRun)
                continue;
            // The row's number is its header; the cells without the spaces they are drawn with.
            const std::vector<kessor::PlacedText> drawn = kessor::RowCells(m_apparatus, elastic, row);
            for (std::size_t column = 0; column < cells.size() && column + 1 < drawn.size(); ++column)
                cells[column] = Trimmed(drawn[column + 1].text);
        }
        return read;
    };
    return {table(true, m_bTableElastic), table(false, m_bTableInelastic)};
}

std::optional<shell::ControlRef> CKessorView::StageControl() const
{
    if (m_bStageChoose)
        return shell::ControlRef::Drawn(kChooseControl);
    if (m_bStageSetup)
        return shell::ControlRef::Drawn(kPrepareControl);
    if (m_bStageStart)
        return shell::ControlRef::Drawn(kStartControl);
    return std::nullopt;
}

void CKessorView::OnControlKey(int id, shell::ControlKey key)
{
    const std::vector<shell::DrawnControl> controls = DrawnControls();
    const auto control = std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; });
    // Buttons take the press alone, the sliders the other keys.
    if (control == controls.end() || (control->role == shell::ControlRole::Button) != (key == shell::ControlKey::Press))
        return;
    const shell::Point at = shell::CentreOf(control->area);
    // The press clicks a button, or grabs the electromagnet or a thumb if the stage frees them;
    // the drag's first event notes the pointer there.
    OnLButtonDown(at);
    m_ptLast = at;
    // Up and Right raise φ1, moving the electromagnet away from the vertical; each key is
    // one step, and none at the end it goes towards.
    if (m_bDragMagnet && (key == shell::ControlKey::Increase || key == shell::ControlKey::Decrease))
        ShowChangesOf([&] { m_apparatus.StepMagnet(key == shell::ControlKey::Decrease); });
    if (m_bDragThumb1)
        DragThumb(at.x + ThumbKeyMove(key, m_nThumb1X), m_nThumb1X, m_rcThumb1, m_apparatus.m_nMass1, &CollisionModel::SetMass1);
    if (m_bDragThumb2)
        DragThumb(at.x + ThumbKeyMove(key, m_nThumb2X), m_nThumb2X, m_rcThumb2, m_apparatus.m_nMass2, &CollisionModel::SetMass2);
    OnLButtonUp(at);
}

shell::Rect CKessorView::MagnetRect() const
{
    const shell::Point corner = m_apparatus.MagnetCorner();
    return {corner.x - 20, corner.y - 15, corner.x, corner.y};
}

std::optional<Hint> CKessorView::ShownHint() const
{
    if (m_bStageChoose)
        return Hint::Choose;
    if (m_bStageSetup)
        return m_bPrepareHint ? Hint::Prepare : Hint::Setup;
    if (m_bStageStart)
        return Hint::Start;
    return std::nullopt;
}
