#pragma once

#include "shell/core/random_source.h"

#include <array>
#include <chrono>

namespace varnok {

// The apparatus of the Cp/Cv lab: the pump, the clamp on the hose, the valve button on the
// bottle's lid and the two water surfaces of the U-tube manometer. A scripted animation:
// every step moves the pictures by fixed pixel amounts and adds fixed increments to the
// level differences h and h1 (metres of water column, 32-bit floats); the only chance is the
// value h1 warms up to, drawn once per experiment. Coordinates are the scene's pixels, y
// growing downwards.
//
// A step may wait on the way (2000 ms once the valve is back up, 600 ms after each warming
// increment): StepModel then returns the wait, and ResumeStep, called when it is over, goes
// on with the same step.
class Apparatus {
public:
    static constexpr int kExperiments = 5;
    static constexpr int kStrokes = 15;
    static constexpr float kR = 297.0f;  // the gas constant of air in the working formulas, J/(kg*K)

    // One step of the apparatus, when the lab is started and running; returns the wait
    // before the step goes on (ResumeStep), or zero when it is over.
    std::chrono::milliseconds StepModel(shell::RandomSource& random);
    // Goes on with the step after its wait; returns the next wait, or zero when it is over.
    std::chrono::milliseconds ResumeStep(shell::RandomSource& random);
    // True between a wait StepModel or ResumeStep returned and the ResumeStep that ends it.
    bool StepUnderway() const { return m_resumeAt != ResumeAt::Nothing; }
    // The apparatus back as it was before the experiment; the count of finished
    // experiments, the start, the hand and the final table stay.
    void ResetExperiment();

    int m_nDone = 0;                // finished experiments, 0..5
    bool m_bStarted = false;        // Начать has been pressed
    bool m_bRunning = false;        // the apparatus moves, a step at the lab's pace
    bool m_bPumping = false;        // the pump is working
    bool m_bPumpDone = false;       // the pump has made its 15 strokes
    int m_nStrokes = 0;             // completed down-strokes of the handle
    int m_nPistonY = 106;           // top of the handle: 106 up, 160 fully down
    bool m_bPistonDown = true;      // the handle moves down
    int m_nClampY = 105;            // top of the clamp: 105 open, 171 closed
    bool m_bClampClosed = false;    // the clamp has closed the hose
    int m_nValveY = 27;             // top of the valve button: 27 up, 35 pressed
    bool m_bValveDown = true;       // the button travels down
    bool m_bValvePressed = false;   // the valve press is being animated
    bool m_bValveDone = false;      // the valve press is over
    bool m_bWarming = false;        // the warming has begun and its target is chosen
    bool m_bFinished = false;       // the experiment is over and recorded
    float m_fH = 0.0f;              // h, level difference after pumping, m of water
    float m_fH1 = 0.0f;             // h1, level difference after warming, m of water
    float m_fTarget = 0.0f;         // the h1 this experiment warms up to, m of water
    int m_nSign = 0;                // direction of the target's deviation, +1 or -1
    float m_fLeftLevel = 299.0f;    // water surface in the open arm, y
    float m_fRightLevel = 128.0f;   // top of the air column in the bottle-side arm, y; its water lies 171 px lower
    int m_nHandY = 60;              // the pointing hand: 60 Начать, 150 Продолжить, 330 Сначала

    // The final table, rows 1..5 (index 0 unused): number, h and h1, and the quantities
    // worked out from them (Cp and Cv in J/(kg*K), gamma = Cp/Cv), kept for the student to
    // check against.
    std::array<int, kExperiments + 1> m_aNumber{};
    std::array<float, kExperiments + 1> m_aH{};
    std::array<float, kExperiments + 1> m_aH1{};
    std::array<float, kExperiments + 1> m_aCp{};
    std::array<float, kExperiments + 1> m_aCv{};
    std::array<float, kExperiments + 1> m_aGamma{};

private:
    enum class ResumeAt { Nothing, Warming, WarmingChecked };

    // The parts of a step, each from one wait to the next.
    std::chrono::milliseconds PumpClampAndValve();
    std::chrono::milliseconds WarmUp(shell::RandomSource& random);
    void FinishAndRecord();
    void ChooseTarget(shell::RandomSource& random);

    ResumeAt m_resumeAt = ResumeAt::Nothing;
};

}  // namespace varnok
