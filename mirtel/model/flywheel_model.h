#pragma once

#include "shell/core/geometry.h"
#include "shell/core/random_source.h"

#include <array>

namespace mirtel {

// The flywheel with a pulley on its axle and a load on a thread wound round the pulley.
// The load is wound up to the wheel, falls with constant acceleration turning the wheel,
// lands, and the wheel coasts on until it stops. Each step is one frame: the fall's model
// time grows by 0.01 s per step. Every quantity is a 32-bit float stored back after each
// operation; angles in radians, measured on the screen from +x towards +y; lengths in
// client pixels unless stated.
class FlywheelModel {
public:
    static constexpr int kMaxRuns = 5;
    static constexpr float kStartPulley = 17;  // R at start and after a reset, mm
    static constexpr int kFloor = 570;         // the load lies on the floor with this bottom
    static constexpr int kThreadTop = 65;      // the thread's upper end, on the pulley
    static constexpr shell::Point kAxle{103, 67};  // the spokes turn about this point
    // The masses the lab accepts, kg: far beyond any real load either way, and within them
    // every run lands, coasts and stops with finite numbers. A lighter load would fall for
    // longer than the fall's float clock can count; a much heavier one overflows a.
    static constexpr float kLightest = 0.001f;
    static constexpr float kHeaviest = 1000.0f;

    FlywheelModel();

    // The pulley of radius R (slider units, mm) about (105, 67).
    static shell::Rect PulleyRect(float pulley);
    // Ends of the three spokes, 47 pixels from the axle, at the given angles.
    static std::array<shell::Point, 3> SpokeEnds(const std::array<float, 3>& angles);

    // Draws the wheel's hidden moment of inertia, once for the program's life.
    void DrawInertia(shell::RandomSource& random);
    // A new pulley radius R (mm); the pulley, the thread and the load on the floor follow.
    void SetPulley(float pulley);
    // Puts the load beside the wheel for winding and counts a new run.
    void Prepare();
    // Releases the load: the fall starts from where the winding has taken it.
    void Arm();
    // One winding step; true in the step that completes the winding.
    bool StepWinding();
    // One step of the fall; the landing sets the wheel coasting.
    void StepFall(shell::RandomSource& random);
    // One coasting step; true in the step in which the wheel stops and the run is recorded.
    bool StepSpinDown(shell::RandomSource& random);
    // What one frame's steps tell the procedure.
    struct FrameResult {
        bool woundUp = false;  // the winding has just completed
        bool stopped = false;  // the wheel has just stopped and the run is recorded
    };
    // One frame: each active step once, winding, fall and coasting in this order.
    FrameResult Step(shell::RandomSource& random);
    // Start over: records, angles, load and flags back to their start values; J stays.
    void Reset();
    // One of the three steps is active.
    bool Moving() const { return m_bWinding || m_bFalling || m_bSpinning; }

    float m_fMass = 1.0f;                // m, kg
    float m_fPulley = kStartPulley;      // R, mm (the slider's 10..30)
    float m_fInertia = 0.055f;           // J of the wheel, kg·m²
    float m_fAccel = 0.0f;               // a of the load, pixels per s² of model time
    float m_fFallTime = 0.0f;            // t of the fall, s of model time
    std::array<float, 3> m_aAngle;       // spoke angles
    std::array<float, 3> m_aAngle0;      // spoke angles at the origin of the fall
    float m_fStartAngle = 0.0f;          // spoke-1 angle from which revolutions are counted
    float m_fSpin = 0.0f;                // turn of the wheel per step while coasting
    float m_fSpinLoss = 0.0f;            // decrease of the turn per coasting step
    bool m_bWinding = false;
    bool m_bFalling = false;
    bool m_bSpinning = false;
    bool m_bThreadHidden = false;
    int m_nRun = 0;                      // run counter; runs 1..5 are recorded
    shell::Rect m_rcLoad;                // the load, 20 × 20
    shell::Rect m_rcLoad0;               // the load at the origin of the fall
    shell::Rect m_rcWheel;               // the wheel's rim
    shell::Rect m_rcPulley;
    int m_nThreadX = 0;                  // x of the thread
    int m_nThreadEnd = kFloor - 20;      // y of the thread's lower end

    // Records of runs 1..5 (index 0 unused): t (s), r (m), N1 and N2 (revolutions).
    std::array<float, kMaxRuns + 1> m_aT{};
    std::array<float, kMaxRuns + 1> m_aR{};
    std::array<float, kMaxRuns + 1> m_aN1{};
    std::array<float, kMaxRuns + 1> m_aN2{};
};

}  // namespace mirtel
