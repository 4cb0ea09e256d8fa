#include "collision_model.h"

#include <cmath>

namespace kessor {

namespace {

// Pixels from the middle between the two suspension points to each of them, less the radius.
constexpr int kPivotsMiddleX = 152;

// One step of the electromagnet: its angle and φ1 move together.
constexpr double kMagnetStep = 0.01;  // radians
// The electromagnet stays between 74° and 80° about the right suspension point.
constexpr double kMagnetHighest = 1.396263111111111;
constexpr double kMagnetLowest = 1.2915433777777778;

// Angle between the electromagnet's arm and the thread of the ball it holds, by the ball's
// radius 8..11 (3.5°, 3.7°, 3.9°, 4.0°), so that the ball hangs just beside it.
double HoldingOffset(int radius)
{
    switch (radius) {
    case 9:
        return 0.0645771688888889;
    case 10:
        return 0.06806782666666666;
    case 11:
        return 0.06981315555555556;
    default:
        return 0.061086511111111116;
    }
}

// A deviation of 0.00..0.19 from one draw of the generator.
float Deviation(shell::RandomSource& random)
{
    return static_cast<float>(random.rand() % 20 / 100.0);
}

}  // namespace

std::optional<int> CollisionModel::MassToRadius(int grams)
{
    if (grams <= 115)
        return 8;
    if (grams <= 210)
        return 9;
    if (grams <= 305)
        return 10;
    if (grams <= kHeaviest)
        return 11;
    return std::nullopt;
}

shell::Point CollisionModel::BallCentre(shell::Point pivot, float angle)
{
    return {static_cast<int>(std::cos(angle) * kThreadLength + pivot.x),
            static_cast<int>(std::sin(angle) * kThreadLength + pivot.y)};
}

void CollisionModel::SetMass1(int grams)
{
    m_nMass1 = grams;
    if (const std::optional<int> radius = MassToRadius(grams)) {
        m_nRadius1 = *radius;
        m_ptPivot1.x = kPivotsMiddleX + *radius;
    }
}

void CollisionModel::SetMass2(int grams)
{
    m_nMass2 = grams;
    if (const std::optional<int> radius = MassToRadius(grams)) {
        m_nRadius2 = *radius;
        m_ptPivot2.x = kPivotsMiddleX - *radius;
    }
}

shell::Point CollisionModel::MagnetCorner() const
{
    return {static_cast<int>(std::cos(m_fMagnetAngle) * kMagnetArm + m_ptPivot1.x),
            static_cast<int>(std::sin(m_fMagnetAngle) * kMagnetArm + m_ptPivot1.y)};
}

std::pair<float, float> CollisionModel::Phi1Travel() const
{
    // Stepped to each end on copies, so that the ends are where the steps themselves stop.
    CollisionModel lowest = *this;
    while (lowest.StepMagnet(true)) {
    }
    CollisionModel highest = *this;
    while (highest.StepMagnet(false)) {
    }
    return {lowest.m_fPhi1, highest.m_fPhi1};
}

bool CollisionModel::StepMagnet(bool towardsVertical)
{
    if (towardsVertical ? m_fMagnetAngle > kMagnetHighest : m_fMagnetAngle < kMagnetLowest)
        return false;
    const double sign = towardsVertical ? 1 : -1;
    m_fMagnetAngle = static_cast<float>(m_fMagnetAngle + sign * kMagnetStep);
    m_fPhi1 = static_cast<float>(m_fPhi1 - sign * kPhi1Step);
    return true;
}

void CollisionModel::DragMagnet(bool towardsVertical)
{
    // A step that is not allowed towards the vertical is taken away from it, if it may be.
    if (!(towardsVertical && StepMagnet(true)))
        StepMagnet(false);
}

void CollisionModel::ChooseImpact(bool elastic)
{
    m_bElastic = elastic;
    m_nRun = -1;
    m_bMarks = false;
    m_fAngle1 = m_fAngle2 = static_cast<float>(kVertical);
}

void CollisionModel::PrepareRun(shell::RandomSource& random)
{
    m_fNoise1 = Deviation(random);
    m_fNoise2 = Deviation(random);
    const double e1 = m_fNoise1;
    const int n = ++m_nRun;
    const int m1 = m_nMass1;
    const int m2 = m_nMass2;
    const double phi1 = m_fPhi1;

    if (m_bElastic) {
        m_fTarget1 = static_cast<float>((m1 - m2) * phi1 / (m1 + m2));
        m_fTarget2 = static_cast<float>(2.0 * m1 * phi1 / (m1 + m2));
        const double t1 = m_fTarget1;
        const double t2 = m_fTarget2;
        if (t1 >= 0) {
            m_fAmp1 = static_cast<float>(t1 - 0.3 * t1 - 2 * e1);
            m_fAmp2 = static_cast<float>(t2 - 0.3 * t2 - 2 * e1);
        } else {
            m_fAmp1 = static_cast<float>(t1 - 0.4 * t1 + 2 * e1);
            m_fAmp2 = static_cast<float>(t2 - 0.4 * t2 - 2 * e1);
        }
        m_fTarget1 = static_cast<float>(m_fAmp1 + e1);
        m_fTarget2 = static_cast<float>(m_fAmp2 + e1);
        if (m1 == m2) {
            m_fTarget1 = static_cast<float>(2 * e1 + m_fTarget1 + 0.1);
            m_fAmp1 = static_cast<float>(3 * e1 + m_fTarget1);
        }
    } else {
        m_fTarget1 = static_cast<float>(m1 * phi1 / (m1 + m2));
        const double t1 = m_fTarget1;
        m_fAmp2 = static_cast<float>(t1 - 0.3 * t1 - 2 * e1);
        m_fAmp1 = m_fAmp2;
        m_fTarget1 = static_cast<float>(m_fAmp1 + e1);
    }

    m_aPhi1[n] = m_fPhi1;
    m_aPhi1After[n] = m_fPhi1;
    m_aPhi2After[n] = 0.0f;
    m_aMass1[n] = m1;
    m_aMass2[n] = m2;

    m_bMarks = false;
    m_fAngle2 = static_cast<float>(kVertical);
    m_fAngle1 = static_cast<float>(m_fMagnetAngle + HoldingOffset(m_nRadius1));
    m_fStep0 = static_cast<float>(phi1 * kRadiansPerDegree);
    m_fStep1 = static_cast<float>(m_fAmp1 * kRadiansPerDegree);
    m_fStep2 = static_cast<float>(m_fAmp2 * kRadiansPerDegree);
}

void CollisionModel::Release()
{
    m_bBeforeImpact = true;
    m_bRunning = true;
}

bool CollisionModel::StepSwing()
{
    if (!m_bRunning || m_nRun < 0)
        return false;
    float& r1 = m_aPhi1After[m_nRun];
    float& r2 = m_aPhi2After[m_nRun];
    // The masses are read on every step: a slider moved during the swing changes the case.
    const bool ended = !m_bElastic              ? StepInelastic(r2)
                       : m_nMass1 >= m_nMass2 ? StepElasticHeavier(r1, r2)
                                              : StepElasticLighter(r1, r2);
    if (ended)
        EndRun();
    return ended;
}

bool CollisionModel::StepElasticHeavier(float& r1, float& r2)
{
    if (m_fAngle1 < kBottom) {
        m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep0 / 8.0);
        r1 = static_cast<float>(r1 - 0.899);
    } else if (m_bBeforeImpact) {
        m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep0 / 12.0);
        m_fAngle2 = m_fAngle1;
        r2 = static_cast<float>(r2 + 1.8);
        m_bBeforeImpact = false;
    } else {
        m_fAngle2 = static_cast<float>(m_fAngle2 + m_fStep2 / 8.0);
        if (r2 < m_fTarget2)
            r2 = static_cast<float>(r2 + 0.79);
        if (m_nMass1 != m_nMass2) {
            m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep1 / 8.0);
            if (r1 < m_fTarget1)
                r1 = static_cast<float>(r1 + 0.25);
        } else {
            m_fAngle1 = static_cast<float>(EndAngle(m_fAmp1));
        }
    }
    if (!(m_fAngle2 >= EndAngle(m_fAmp2)))
        return false;
    const double e1 = m_fNoise1;
    const double e2 = m_fNoise2;
    r1 = static_cast<float>(m_nMass1 - m_nMass2 < 35 ? 2 * e1 + m_fTarget1 + e2 / 3 : 2 * e1 + m_fTarget1 - e2);
    r2 = m_fTarget2;
    return true;
}

bool CollisionModel::StepElasticLighter(float& r1, float& r2)
{
    if (m_fAngle1 < kBottom && m_bBeforeImpact) {
        m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep0 / 8.0);
        r1 = static_cast<float>(r1 - 0.899);
        return false;
    }
    if (m_bBeforeImpact) {
        m_fAngle2 = static_cast<float>(m_fAngle2 + m_fStep2 / 5.0);
        m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep1 / 5.0);
        m_bBeforeImpact = false;
    } else {
        if (m_fTarget2 > r2 + 0.7)
            r2 = static_cast<float>(r2 + 0.7);
        m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep1 / 6.0);
        m_fAngle2 = static_cast<float>(m_fAngle2 + m_fStep2 / 6.0);
        if (m_fTarget1 < r1 - 0.2)
            r1 = static_cast<float>(r1 - 0.2);
    }
    if (!(m_fAngle1 <= EndAngle(m_fAmp1) || m_fAngle2 >= EndAngle(m_fAmp2)))
        return false;
    r1 = m_fTarget1;
    r2 = static_cast<float>(m_fTarget2 - 3.0 * m_fNoise1 + 3.0 * m_fNoise2);
    return true;
}

bool CollisionModel::StepInelastic(float& r2)
{
    if (m_fAngle1 < kBottom) {
        m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep0 / 8.0);
        return false;
    }
    // The balls move as one.
    m_fAngle1 = static_cast<float>(m_fAngle1 + m_fStep1 / 6.0);
    m_fAngle2 = m_fAngle1;
    r2 = static_cast<float>(r2 + 0.55);
    if (!(m_fAngle2 >= EndAngle(m_fAmp2)))
        return false;
    r2 = m_fTarget1;
    return true;
}

void CollisionModel::EndRun()
{
    m_bRunning = false;
    m_bMarks = true;
}

}  // namespace kessor
