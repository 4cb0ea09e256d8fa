#include "dravin/model/pendulum_model.h"

#include <cmath>

namespace dravin {

namespace {

constexpr float kStartTurnMark = 0.475398f;  // far below the stop threshold
constexpr double kStopMark = 1.253;          // a right-hand turn at 1.563 or beyond ends the run
constexpr double kTurnOffset = 0.31;

// The load hangs straight down: the float nearest kBottom.
constexpr float RestAngle()
{
    return static_cast<float>(PendulumModel::kBottom);
}

bool RowInRange(int row)
{
    return row >= 1 && row <= PendulumModel::kMaxRuns;
}

// One second more on a stopwatch; 60 seconds make a minute.
void CountSecond(int& minutes, int& seconds)
{
    ++seconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
}

}  // namespace

PendulumModel::PendulumModel()
    : m_fAngle(RestAngle()), m_fTurnMark(kStartTurnMark), m_rcLoad(LoadRect(m_fAngle))
{
}

shell::Rect PendulumModel::LoadRect(float angle)
{
    const double c = std::cos(static_cast<double>(angle));
    const double s = std::sin(static_cast<double>(angle));
    // Each edge is truncated toward zero on its own, so that the square may be a pixel wider or
    // taller at some angles, as the load is drawn.
    return shell::Rect{static_cast<int>(139 + 122 * c), static_cast<int>(99 + 122 * s),
                       static_cast<int>(209 + 122 * c), static_cast<int>(169 + 122 * s)};
}

std::array<shell::Point, 4> PendulumModel::SpokeEnds(float angle)
{
    static constexpr double kOffsets[4] = {0.0, 1.570796, 3.141592, 4.712388};
    std::array<shell::Point, 4> ends{};
    for (int i = 0; i < 4; ++i) {
        const double phi = static_cast<double>(angle) + 0.8 - kOffsets[i];
        ends[i] = shell::Point{static_cast<int>(kAxle.x + 116 * std::cos(phi)), static_cast<int>(kAxle.y + 116 * std::sin(phi))};
    }
    return ends;
}

void PendulumModel::StartRun(shell::RandomSource& random)
{
    // Gain k from the load and its position, with up to 1.98 of noise.
    m_fGain = static_cast<float>((10 * m_fRadius + m_fDistance + 0.65) * m_fMass);
    m_fGain = static_cast<float>(m_fGain + (random.rand() % 100) * 0.02);

    // Base increment a, shifted up or down by up to 0.000099.
    m_fStep = static_cast<float>((0.5 * m_fArm + 0.1 * m_fMass + 10 * m_fRadius) * 0.001);
    const float shift = static_cast<float>((random.rand() % 100) * 0.000001);
    if (random.rand() % 2 == 0)
        m_fStep = m_fStep + shift;
    else
        m_fStep = m_fStep - shift;

    // The swing phase, the stop mark and the stopwatch hand-over carry over from the last run.
    m_fSpeed = 0.0f;
    ++m_nRuns;
    m_nMin1 = m_nSec1 = 0;
    m_nMin2 = m_nSec2 = 0;
    m_bRunning = true;
}

PendulumModel::StepResult PendulumModel::StepPendulum(const shell::Clock& clock)
{
    if (!m_bRunning)
        return StepResult::Stopped;

    // The swing has died down once its right-hand turning point comes close to the bottom.
    bool stoppedNow = false;
    if (m_fTurnMark >= kStopMark) {
        m_bRunning = false;
        stoppedNow = true;
    }

    if (m_bForward) {
        if (m_fSpeed < 0) {
            // Left-hand turning point.
            m_bForward = false;
            m_bBackward = true;
            m_fSpeed = 2 * m_fStep;
        } else {
            const float push = m_fStep * m_fGain;
            if (m_fAngle < kBottom)
                m_fSpeed = m_fSpeed + push;
            else
                m_fSpeed = m_fSpeed - push;
            m_fAngle = m_fAngle + m_fSpeed;
        }
    }

    if (m_bBackward) {
        if (m_fSpeed < 0) {
            // Right-hand turning point.
            m_fTurnMark = static_cast<float>(m_fAngle - kTurnOffset);
            m_bForward = true;
            m_bBackward = false;
            m_fSpeed = 2 * m_fStep;
        } else {
            const float push = m_fStep * m_fGain;
            if (m_fAngle > kBottom)
                m_fSpeed = m_fSpeed + push;
            else
                m_fSpeed = m_fSpeed - push;
            m_fAngle = m_fAngle - m_fSpeed;
        }
    }

    // The stopwatch still counts in the step that ended the run.
    TickStopwatch(clock);
    m_rcLoad = LoadRect(m_fAngle);

    return stoppedNow ? StepResult::StoppedByItself : StepResult::Swinging;
}

void PendulumModel::TickStopwatch(const shell::Clock& clock)
{
    const int second = clock.Local().second;
    if (m_bNewSecond) {
        // The reference goes to 0, not to the current second.
        m_bNewSecond = false;
        m_nLastSecond = 0;
    }
    if (second != m_nLastSecond) {
        m_nLastSecond = second;
        if (m_nWatch == 1)
            CountSecond(m_nMin1, m_nSec1);
        else
            CountSecond(m_nMin2, m_nSec2);
    }
}

void PendulumModel::FirstFix()
{
    m_nWatch = 2;
    if (RowInRange(m_nRuns)) {
        m_aMass[m_nRuns] = m_fMass;
        m_aDistance[m_nRuns] = m_fDistance;
        m_aRadius[m_nRuns] = m_fRadius;
    }
    m_nMin2 = m_nMin1;
    m_nSec2 = m_nSec1;
    m_bNewSecond = true;
}

void PendulumModel::SecondFix(shell::RandomSource& random)
{
    m_bRunning = false;

    // Reading the stopwatches by eye adds up to 0.99 s to each.
    const float t1 = static_cast<float>(60 * m_nMin1 + m_nSec1 + (random.rand() % 100) * 0.01);
    const float t2 = static_cast<float>(60 * m_nMin2 + m_nSec2 + (random.rand() % 100) * 0.01);
    if (RowInRange(m_nRuns)) {
        m_aT1[m_nRuns] = t1;
        m_aT2[m_nRuns] = t2;
    }

    SetAngle(RestAngle());
    m_nWatch = 1;
}

void PendulumModel::Reset()
{
    SetAngle(RestAngle());
    m_fSpeed = 0.0f;
    m_fStep = 0.0f;
    m_bForward = true;
    m_bBackward = false;
    m_fTurnMark = kStartTurnMark;
    m_bRunning = false;
    m_nRuns = 0;
    m_nWatch = 1;
    m_bNewSecond = true;
    m_nLastSecond = 0;
    m_nMin1 = m_nSec1 = 0;
    m_nMin2 = m_nSec2 = 0;
}

void PendulumModel::SetAngle(float angle)
{
    m_fAngle = angle;
    m_rcLoad = LoadRect(angle);
}

}  // namespace dravin
