#pragma once

#include "shell/core/geometry.h"
#include "shell/core/random_source.h"

#include <array>
#include <optional>
#include <utility>

namespace kessor {

// Two balls on threads of 415 pixels, the right one (index 1) held aside by an electromagnet
// and released against the left one (index 2), which hangs at rest. The swing is scripted,
// not integrated: the readings a run ends with come from the small-angle collision formulas
// with a fixed loss and two random deviations, and the balls move by fixed fractions of
// their amplitudes per step. Thread angles are radians measured on the screen from +x
// towards +y (1.570796 hangs straight down); φ1, amplitudes and readings are degrees;
// masses are grams. Every value is a 32-bit float stored back after each operation.
class CollisionModel {
public:
    static constexpr double kVertical = 1.570796;              // P
    static constexpr double kBottom = 1.5620693555555556;      // T: the falling ball has struck
    static constexpr double kRadiansPerDegree = 1.79 / 81;     // K: drawn deflection per degree of amplitude
    static constexpr int kThreadLength = 415;
    static constexpr int kMagnetArm = 426;
    static constexpr int kRuns = 5;
    static constexpr int kLightest = 20;
    static constexpr int kHeaviest = 400;

    // Radius in pixels of a ball of this mass; none for a mass above the heaviest.
    static std::optional<int> MassToRadius(int grams);
    // Centre of a ball hanging from a suspension point at a thread angle.
    static shell::Point BallCentre(shell::Point pivot, float angle);

    // Sets m1 or m2 and moves that ball's radius and suspension point so that the two
    // hanging balls still touch.
    void SetMass1(int grams);
    void SetMass2(int grams);

    // Lower-right corner of the electromagnet, on its arm about the right suspension point.
    shell::Point MagnetCorner() const;
    // One step of the electromagnet towards the vertical (φ1 smaller) or away from it, unless
    // it is at that end; true when it moved.
    bool StepMagnet(bool towardsVertical);
    // The least and the greatest φ1 that steps of the electromagnet reach from where it is now,
    // and the step, degrees.
    std::pair<float, float> Phi1Travel() const;
    static constexpr double kPhi1Step = 0.46;
    // One event of the electromagnet's drag: a step towards the vertical when asked and
    // allowed, otherwise a step away from it when allowed; at most one step.
    void DragMagnet(bool towardsVertical);

    // Starts a new kind of impact: both balls hang, no marks, the table starts again at row 0.
    void ChooseImpact(bool elastic);
    // Draws the run's deviations, computes its targets and amplitudes, opens the next row
    // of the table and hangs the right ball beside the electromagnet. At most five runs
    // follow one ChooseImpact: the procedure offers no sixth.
    void PrepareRun(shell::RandomSource& random);
    // Lets the right ball go.
    void Release();
    // One step of the swing; true when it ended the run.
    bool StepSwing();

    int m_nMass1 = 20, m_nMass2 = 20;    // m1 (right ball), m2 (left ball), grams
    int m_nRadius1 = 8, m_nRadius2 = 8;  // pixels
    shell::Point m_ptPivot1{160, 43};    // suspension point of the right ball
    shell::Point m_ptPivot2{144, 43};    // suspension point of the left ball
    float m_fAngle1 = static_cast<float>(kVertical);
    float m_fAngle2 = static_cast<float>(kVertical);
    float m_fPhi1 = 9.0f;                // φ1 as the student reads it, degrees
    float m_fMagnetAngle = 1.3177233f;   // 75.5° about the right suspension point
    float m_fNoise1 = 0.0f, m_fNoise2 = 0.0f;    // e1, e2: the run's deviations, 0.00..0.19
    float m_fAmp1 = 0.0f, m_fAmp2 = 0.0f;        // A1, A2: signed amplitudes after the impact
    float m_fTarget1 = 0.0f, m_fTarget2 = 0.0f;  // t1, t2: what the readings count towards
    float m_fStep0 = 0.0f, m_fStep1 = 0.0f, m_fStep2 = 0.0f;  // step bases of φ1, A1, A2, radians
    bool m_bElastic = false;
    bool m_bBeforeImpact = true;
    bool m_bRunning = false;
    bool m_bMarks = false;               // a run has ended: the balls carry their marks
    int m_nRun = -1;                     // row of the current run, 0..4; -1 before the first

    // The results table, rows 0..4: φ1, φ′1 (elastic only), φ′2 or φ, m1, m2.
    std::array<float, kRuns> m_aPhi1{};
    std::array<float, kRuns> m_aPhi1After{};
    std::array<float, kRuns> m_aPhi2After{};
    std::array<int, kRuns> m_aMass1{};
    std::array<int, kRuns> m_aMass2{};

private:
    bool StepElasticHeavier(float& r1, float& r2);
    bool StepElasticLighter(float& r1, float& r2);
    bool StepInelastic(float& r2);
    void EndRun();
    // End angle of a ball swinging out by an amplitude in degrees.
    static double EndAngle(float amplitude) { return kVertical + amplitude * kRadiansPerDegree; }
};

}  // namespace kessor
