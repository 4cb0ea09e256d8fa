#include "apparatus.h"

#include <utility>

namespace varnok {

using namespace std::chrono_literals;

namespace {

// Pressure gained by each pump step, and h1 regained by each warming step, m of water.
constexpr double kPumpIncrement = 0.000795781557743957;
constexpr double kWarmingIncrement = 0.008888888;
// How far each surface moves per pump step and per warming step, px.
constexpr double kPumpLevelStep = 0.2;
constexpr double kWarmingLevelStep = 2.0;
constexpr int kClampStep = 3;
constexpr std::chrono::milliseconds kAfterValve = 2000ms;
constexpr std::chrono::milliseconds kAfterWarmingStep = 600ms;

// The sum is worked out in double precision and stored back into the 32-bit field.
void Add(float& field, double increment)
{
    field = static_cast<float>(field + increment);
}

}  // namespace

std::chrono::milliseconds Apparatus::StepModel(shell::RandomSource& random)
{
    if (!m_bRunning || m_nDone > kExperiments || !m_bStarted)
        return 0ms;
    if (const auto wait = PumpClampAndValve(); wait > 0ms)
        return wait;
    if (const auto wait = WarmUp(random); wait > 0ms)
        return wait;
    FinishAndRecord();
    return 0ms;
}

std::chrono::milliseconds Apparatus::ResumeStep(shell::RandomSource& random)
{
    switch (std::exchange(m_resumeAt, ResumeAt::Nothing)) {
    case ResumeAt::Warming:
        if (const auto wait = WarmUp(random); wait > 0ms)
            return wait;
        FinishAndRecord();
        return 0ms;
    case ResumeAt::WarmingChecked:
        FinishAndRecord();
        return 0ms;
    case ResumeAt::Nothing:
        break;
    }
    return 0ms;
}

std::chrono::milliseconds Apparatus::PumpClampAndValve()
{
    if (m_bPumping && m_nStrokes < kStrokes) {
        if (m_bPistonDown && m_nPistonY <= 160) {
            Add(m_fLeftLevel, -kPumpLevelStep);
            Add(m_fRightLevel, kPumpLevelStep);
            m_nPistonY += 1;
            Add(m_fH, kPumpIncrement);
            if (m_nPistonY >= 160) {
                m_bPistonDown = false;
                m_nStrokes += 1;
                if (m_nStrokes == kStrokes) {
                    m_bPumping = false;
                    m_bPumpDone = true;
                }
            }
        } else {
            m_nPistonY -= 1;
            if (m_nPistonY <= 110)
                m_bPistonDown = true;
        }
    }

    if (m_bPumpDone) {
        if (m_nClampY > 170) {
            m_bClampClosed = true;
            if (!m_bValvePressed && !m_bWarming)
                m_bRunning = false;
        } else {
            m_nClampY += kClampStep;
        }
    }

    if (m_bClampClosed && m_bValvePressed) {
        if (m_bValveDown && m_nValveY >= 27) {
            m_nValveY += 1;
            if (m_nValveY == 35) {
                // The air expands to the room's pressure: the levels are equal at once.
                m_bValveDown = false;
                m_fLeftLevel = 299.0f;
                m_fRightLevel = 128.0f;
            }
        } else {
            m_nValveY -= 1;
            if (m_nValveY == 27) {
                m_bValveDone = true;
                m_bValvePressed = false;
                m_resumeAt = ResumeAt::Warming;
                return kAfterValve;
            }
        }
    }
    return 0ms;
}

std::chrono::milliseconds Apparatus::WarmUp(shell::RandomSource& random)
{
    if (!m_bValveDone)
        return 0ms;
    if (!m_bWarming) {
        ChooseTarget(random);
        m_bWarming = true;
    }
    if (m_fH1 < m_fTarget) {
        Add(m_fH1, kWarmingIncrement);
        Add(m_fLeftLevel, -kWarmingLevelStep);
        Add(m_fRightLevel, kWarmingLevelStep);
        m_resumeAt = ResumeAt::WarmingChecked;
        return kAfterWarmingStep;
    }
    return 0ms;
}

void Apparatus::FinishAndRecord()
{
    if (m_bValveDone && m_fH1 >= m_fTarget) {
        m_bFinished = true;
        m_bRunning = false;
        m_nDone += 1;
    }
    if (m_bFinished) {
        const int n = m_nDone;
        m_aNumber[n] = n;
        m_aH[n] = m_fH;
        m_aH1[n] = m_fH1;
        m_aCp[n] = kR * m_fH / m_fH1;
        m_aCv[n] = kR * (m_fH - m_fH1) / m_fH1;
        m_aGamma[n] = m_fH / (m_fH - m_fH1);
        m_nHandY = 150;
    }
    if (m_nDone == kExperiments)
        m_nHandY = 330;
}

void Apparatus::ChooseTarget(shell::RandomSource& random)
{
    m_nSign = random.rand() % 100 < 50 ? 1 : -1;
    const int deviation = random.rand() % 25;
    m_fTarget = static_cast<float>(deviation * m_nSign / 1000.0 + 0.171);
}

void Apparatus::ResetExperiment()
{
    m_nSign = 0;
    m_fTarget = 0.0f;
    m_bWarming = false;
    m_bFinished = false;
    m_fH = 0.0f;
    m_fH1 = 0.0f;
    m_fLeftLevel = 299.0f;
    m_fRightLevel = 128.0f;
    m_nValveY = 27;
    m_bValvePressed = false;
    m_bValveDone = false;
    m_bValveDown = true;
    m_bClampClosed = false;
    m_nClampY = 105;
    m_nPistonY = 106;
    m_nStrokes = 0;
    m_bPumping = false;
    m_bPumpDone = false;
    m_bPistonDown = true;
    m_bRunning = false;
    m_resumeAt = ResumeAt::Nothing;
}

}  // namespace varnok
