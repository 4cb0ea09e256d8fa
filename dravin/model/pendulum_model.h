#pragma once

#include "shell/core/clock.h"
#include "shell/core/geometry.h"
#include "shell/core/random_source.h"

#include <array>

namespace dravin {

// The physical pendulum: a disc with four spokes turning about its axle, a round load
// 122 pixels from the axle, and the two stopwatches that time 10 and 20 oscillations.
// Every quantity is a 32-bit float stored back after each operation; angles in radians,
// measured on the screen from +x towards +y, so 1.570796 hangs straight down.
class PendulumModel {
public:
    static constexpr double kBottom = 1.570796;  // hanging straight down, compared in double
    static constexpr int kMaxRuns = 5;
    // What the fields take for m (kg) and r (m): beyond any real load, yet small enough that
    // the swing stays finite; zero and below mean nothing.
    static constexpr float kLightestMass = 0.001f, kHeaviestMass = 100.0f;
    static constexpr float kSmallestRadius = 0.001f, kLargestRadius = 1.0f;

    // What a model step tells the procedure.
    enum class StepResult { Swinging, StoppedByItself, Stopped };

    PendulumModel();

    // Where the spokes start, on the disc's axle.
    static constexpr shell::Point kAxle{175, 135};

    // Bounding square of the load at an angle: 70 pixels, centre 122 pixels from (174, 134).
    static shell::Rect LoadRect(float angle);
    // Ends of the four spokes drawn from the axle at an angle, in the order of their offsets.
    static std::array<shell::Point, 4> SpokeEnds(float angle);

    // Draws the run's gain and base increment, resets both stopwatches and sets the swing going.
    void StartRun(shell::RandomSource& random);
    // One model step; the stop test may end the run (StoppedByItself, in that step only).
    StepResult StepPendulum(const shell::Clock& clock);
    // One stopwatch tick: counts a second whenever the wall-clock second changes.
    void TickStopwatch(const shell::Clock& clock);
    // First press of the fix button: records m, L, r and hands over to stopwatch 2.
    void FirstFix();
    // Second press: stops the swing, records t1 and t2 with their noise, lets the load hang down.
    void SecondFix(shell::RandomSource& random);
    // Start over: everything but m, L, r, the gain and the records back to the start values.
    void Reset();
    // Turns the pendulum to an angle and moves the load square with it.
    void SetAngle(float angle);

    float m_fMass = 1.0f;       // m, load mass, kg
    float m_fRadius = 0.02f;    // r, load radius, m
    float m_fDistance = 0.15f;  // L, distance between the axes, m
    const float m_fArm = 0.4f;  // fixed constant of the model
    float m_fAngle;             // angle of the load about the axle
    float m_fSpeed = 0.0f;      // change of the angle per step
    float m_fGain = 0.0f;       // k, per-run factor
    float m_fStep = 0.0f;       // a, per-run base increment
    bool m_bForward = true;     // the angle grows
    bool m_bBackward = false;   // the angle shrinks
    float m_fTurnMark;          // last right-hand turning angle minus 0.31: the stop test
    bool m_bRunning = false;    // the pendulum swings and a stopwatch runs
    int m_nRuns = 0;            // runs started, 0..5: the current run's row
    int m_nWatch = 1;           // running stopwatch: 1 (10 oscillations) or 2 (20)
    bool m_bNewSecond = true;   // the stopwatch's reference second is to be reset
    int m_nLastSecond = 0;      // last wall-clock second seen by the stopwatch
    int m_nMin1 = 0, m_nSec1 = 0;  // stopwatch 1
    int m_nMin2 = 0, m_nSec2 = 0;  // stopwatch 2
    shell::Rect m_rcLoad;          // bounding square of the load

    // Records of rows 1..5 (index 0 unused): m, L, r at the first fix, t1 and t2 at the second.
    // They start at zero, so a run that stopped by itself before its fixes shows zeros.
    std::array<float, kMaxRuns + 1> m_aMass{};
    std::array<float, kMaxRuns + 1> m_aDistance{};
    std::array<float, kMaxRuns + 1> m_aRadius{};
    std::array<float, kMaxRuns + 1> m_aT1{};
    std::array<float, kMaxRuns + 1> m_aT2{};
};

}  // namespace dravin
