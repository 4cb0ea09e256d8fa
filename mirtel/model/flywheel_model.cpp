#include "mirtel/model/flywheel_model.h"

#include "mirtel/model/random_figures.h"

#include <cmath>
#include <cstdlib>

namespace mirtel {

namespace {

// Spoke 1 points down and a little left; the others follow 2π/3 apart.
constexpr std::array<float, 3> kStartAngles{1.8471973f, -0.24719733f, 3.941592f};
constexpr shell::Rect kStartWheel{56, 19, 150, 115};
constexpr shell::Point kPulleyCentre{105, 67};
constexpr int kSpokeLength = 47;
constexpr int kLoadSize = 20;
// Where Подготовить puts the load: beside the wheel, up near the pulley.
constexpr shell::Rect kWindingStart{160, 125, 180, 145};
constexpr double kWindingTurn = 0.07;   // turn of the wheel per winding step
constexpr double kStepTime = 0.01;      // model time of one fall step, s
constexpr double kInverseTurn = 0.15915497620314795;  // 1/2π

bool RowInRange(int row)
{
    return row >= 1 && row <= FlywheelModel::kMaxRuns;
}

shell::Rect Moved(const shell::Rect& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The revolutions between two spoke angles, counted by whole radians as the table's N1 and
// N2 show them, times the lab's scale for the phase (5 during the fall, 3 while coasting).
float Revolutions(float from, float to, int scale)
{
    const int radians = std::abs(static_cast<int>(from - to));
    return static_cast<float>(radians * kInverseTurn * scale);
}

}  // namespace

FlywheelModel::FlywheelModel() : m_aAngle(kStartAngles), m_aAngle0(kStartAngles), m_rcWheel(kStartWheel)
{
    SetPulley(kStartPulley);
    m_rcLoad0 = m_rcLoad;
}

shell::Rect FlywheelModel::PulleyRect(float pulley)
{
    return {static_cast<int>(kPulleyCentre.x - pulley), static_cast<int>(kPulleyCentre.y - pulley),
            static_cast<int>(kPulleyCentre.x + pulley), static_cast<int>(kPulleyCentre.y + pulley)};
}

std::array<shell::Point, 3> FlywheelModel::SpokeEnds(const std::array<float, 3>& angles)
{
    std::array<shell::Point, 3> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double angle = angles[i];
        ends[i] = {static_cast<int>(kAxle.x + kSpokeLength * std::cos(angle)),
                   static_cast<int>(kAxle.y + kSpokeLength * std::sin(angle))};
    }
    return ends;
}

void FlywheelModel::DrawInertia(shell::RandomSource& random)
{
    m_fInertia = static_cast<float>(0.055 + DrawInertiaPart(random));
}

void FlywheelModel::SetPulley(float pulley)
{
    m_fPulley = pulley;
    m_rcPulley = PulleyRect(pulley);
    m_nThreadX = static_cast<int>(pulley + 104);
    // The load lies on the floor just right of the thread.
    const int left = static_cast<int>(pulley + 109);
    m_rcLoad = {left, kFloor - kLoadSize, left + kLoadSize, kFloor};
}

void FlywheelModel::Prepare()
{
    m_bWinding = true;
    m_bThreadHidden = false;
    m_fStartAngle = m_aAngle[0];
    m_rcLoad = kWindingStart;
    m_rcWheel = kStartWheel;
    ++m_nRun;
    m_nThreadEnd = kWindingStart.top;
    m_fFallTime = 0.0f;
    m_aAngle = kStartAngles;
}

void FlywheelModel::Arm()
{
    m_bFalling = true;
    m_fStartAngle = m_aAngle[0];
    // The load is at the top already: the next winding step takes the fall's origin there.
    m_bWinding = true;
}

bool FlywheelModel::StepWinding()
{
    // The load slides left until it hangs under the thread, then rises to the wheel.
    if (m_rcLoad.left >= m_nThreadX - 8) {
        m_rcLoad = Moved(m_rcLoad, -1, 0);
        return false;
    }
    const bool complete = m_rcLoad.top < m_rcWheel.bottom + 5;
    if (complete) {
        m_bWinding = false;
        m_aAngle0 = m_aAngle;
        m_rcLoad0 = m_rcLoad;
    }
    m_rcLoad = Moved(m_rcLoad, 0, -1);
    --m_nThreadEnd;
    for (float& angle : m_aAngle)
        angle = static_cast<float>(angle - kWindingTurn);
    return complete;
}

void FlywheelModel::StepFall(shell::RandomSource& random)
{
    const double t = m_fFallTime;
    const double m = m_fMass;
    const double pulley = m_fPulley;
    m_fAccel = static_cast<float>((10 * m - 0.1 * m) / (m_fInertia * 10000.0 / (pulley * pulley) + m));

    // The wheel turns with the pulley's rim, which moves with the thread.
    const float turn = static_cast<float>(m_fAccel / pulley * t * t * 0.5);
    m_fSpin = static_cast<float>(turn + m_aAngle0[0] - m_aAngle[0]);
    m_fSpinLoss = static_cast<float>(0.000005 + DrawSpinLossPart(random));
    for (std::size_t i = 0; i < m_aAngle.size(); ++i)
        m_aAngle[i] = static_cast<float>(turn + m_aAngle0[i]);

    const int dy = static_cast<int>(t * t * m_fAccel * 0.5);
    m_rcLoad = Moved(m_rcLoad0, 0, dy);
    m_nThreadEnd = m_rcLoad0.bottom + dy - kLoadSize;

    if (m_rcLoad.bottom > kFloor) {
        m_rcLoad.top = kFloor - kLoadSize;
        m_rcLoad.bottom = kFloor;
        m_bFalling = false;
        m_bSpinning = true;
        m_bThreadHidden = true;
        if (RowInRange(m_nRun))
            m_aN1[m_nRun] = Revolutions(m_fStartAngle, m_aAngle[0], 5);
        m_fStartAngle = m_aAngle[0];
    }
    m_fFallTime = static_cast<float>(m_fFallTime + kStepTime);
}

bool FlywheelModel::StepSpinDown(shell::RandomSource& random)
{
    m_fSpin = m_fSpin - m_fSpinLoss;
    for (float& angle : m_aAngle)
        angle = angle + m_fSpin;
    if (m_fSpin >= 0)
        return false;

    const float timePart = DrawTimePart(random);
    if (RowInRange(m_nRun)) {
        m_aT[m_nRun] = static_cast<float>(2 * m_fFallTime + timePart);
        m_aN2[m_nRun] = Revolutions(m_fStartAngle, m_aAngle[0], 3);
        m_aR[m_nRun] = static_cast<float>(m_fPulley * 0.001);
    }
    m_bSpinning = false;
    m_nThreadEnd = m_rcLoad.top;
    return true;
}

FlywheelModel::FrameResult FlywheelModel::Step(shell::RandomSource& random)
{
    FrameResult result;
    if (m_bWinding)
        result.woundUp = StepWinding();
    if (m_bFalling)
        StepFall(random);
    if (m_bSpinning)
        result.stopped = StepSpinDown(random);
    return result;
}

void FlywheelModel::Reset()
{
    m_aT = {};
    m_aR = {};
    m_aN1 = {};
    m_aN2 = {};
    m_aAngle = kStartAngles;
    m_aAngle0 = kStartAngles;
    m_rcWheel = kStartWheel;
    SetPulley(kStartPulley);
    m_nThreadEnd = kFloor - kLoadSize;
    m_nRun = 0;
    m_bWinding = m_bFalling = m_bSpinning = m_bThreadHidden = false;
    m_fFallTime = 0.0f;
}

}  // namespace mirtel
