#pragma once

#include <string>

namespace pellim {

// The Atwood machine's numbers: two loads of mass M over a pulley, an added load m on the
// right one. A run is scripted in picture steps, not integrated: each 50 ms step moves the
// loads by a t² / 2 pixels (a in m/s² taken as pixels per run-second²) until the ring
// takes the added load, then by four fifths of the last step until the right load lands.
// The shown time is a tenth of the run clock plus a small random part.
struct AtwoodModel {
    static constexpr double kG = 9.81;             // m/s²
    static constexpr double kStepSeconds = 0.05;   // run clock per step, s
    static constexpr int kRingTop = 300;           // the ring's top, px
    static constexpr int kBaseTop = 490;           // the base plate's top, px
    static constexpr int kLandedTop = 470;         // the right load's top standing on the base plate, px
    static constexpr float kMinAddedMass = 0.1f;   // kg
    static constexpr float kMaxAddedMass = 0.6f;   // kg
    static constexpr float kLoadMass = 0.6f;       // kg, each main load

    float m_fAddedMass = 0;  // m, kg: the only number the student types
    float m_fLoadMass = 0;   // M, kg
    float m_fAccel = 0;      // of this run, m/s²
    float m_fRunTime = 0;    // run clock, s; the shown time once the run is over
    int m_nStep = 0;         // px each moving load goes in one step
    float m_fTime = 0;       // t, the shown time of the last run, s
    float m_fS1 = 0;         // m, start of motion to the ring
    float m_fS2 = 0;         // m, ring to the base plate

    // The masses of a fresh start: M 0.6 kg, m 0.1 kg unless already set.
    void Initialise();
    // Sets the run clock to 0.
    void StartRun();
    // A step of the accelerated motion: the acceleration, and the step from the run clock
    // before this step's tick. Returns the step in px.
    int AcceleratedStep();
    // How far the pulley turns in this step: a t² / 2 with the run clock as it stands.
    float PulleyTurn() const;
    // The run clock after a step.
    void Tick();
    // True while the right load, its top at `rightTop`, can take one more step before `limit`.
    bool GoesOn(int rightTop, int limit) const { return rightTop + m_nStep < limit; }
    // The ring takes the added load: the main loads go on at four fifths of the last step,
    // and never slower than a pixel a step.
    void TakeRing();
    // Ends the run: the run clock becomes the shown time, with its random part from `random`.
    void FinishRun(int random);
    // The next run's m: 0.1 kg more, 0.5 kg at most.
    void RaiseAddedMass();
    // S1 and S2 from the scene: the ring's top, the column's top and the base plate's top, px.
    void UpdateDistances(int columnTop);
    // S1 for the column's top at `columnTop` px, kept to three decimals.
    static float S1At(int columnTop);
};

// The random part of a shown time: the leading digits of `random` scaled below 0.009 s
// (0 for 0; 12345 gives 0.0012345).
double RandomPart(int random);

// The five strings a run hands to the results table and the log: number, m, M, t and g
// (which the student works out, so it is empty).
struct RunRow {
    std::string number, addedMass, loadMass, time, g;
};
RunRow MakeRunRow(int number, float addedMass, float loadMass, float shownTime);

}  // namespace pellim
