#include "atwood_model.h"

#include "shell/core/format.h"

#include <algorithm>
#include <cstdio>

namespace pellim {

void AtwoodModel::Initialise()
{
    m_fLoadMass = kLoadMass;
    if (m_fAddedMass == 0)
        m_fAddedMass = kMinAddedMass;
}

void AtwoodModel::StartRun()
{
    m_fRunTime = 0;
}

int AtwoodModel::AcceleratedStep()
{
    m_fAccel = static_cast<float>(m_fAddedMass * kG / (m_fLoadMass + m_fLoadMass + m_fAddedMass));
    m_nStep = static_cast<int>(m_fAccel * m_fRunTime * m_fRunTime * 0.5);
    return m_nStep;
}

float AtwoodModel::PulleyTurn() const
{
    return static_cast<float>(m_fAccel * m_fRunTime * m_fRunTime * 0.5);
}

void AtwoodModel::Tick()
{
    m_fRunTime = static_cast<float>(m_fRunTime + kStepSeconds);
}

void AtwoodModel::TakeRing()
{
    // At least a pixel a step, so that the right load always reaches the base plate: a load
    // that comes to the ring from just above it has gone no more than a pixel in its last step.
    m_nStep = std::max(1, static_cast<int>(m_nStep * 0.8));
}

void AtwoodModel::FinishRun(int random)
{
    m_fRunTime = static_cast<float>(m_fRunTime * 0.1f + RandomPart(random));
}

void AtwoodModel::RaiseAddedMass()
{
    m_fAddedMass = static_cast<float>(m_fAddedMass + 0.1);
    if (m_fAddedMass >= 0.5f)
        m_fAddedMass = 0.5f;
}

void AtwoodModel::UpdateDistances(int columnTop)
{
    m_fS1 = S1At(columnTop);
    // One metre per 200 px below the ring.
    m_fS2 = static_cast<float>((kBaseTop - kRingTop) * 0.005 + 0.1);
}

float AtwoodModel::S1At(int columnTop)
{
    // One metre per 112 px above the ring, kept to three decimals.
    const std::string text = shell::Printf("%.3f", (kRingTop - columnTop) * 0.00892857142857143 + 0.1);
    float s1 = 0;
    std::sscanf(text.c_str(), "%f", &s1);
    return s1;
}

double RandomPart(int random)
{
    double x = random;
    while (x >= 0.009)
        x *= 0.1;
    return x;
}

RunRow MakeRunRow(int number, float addedMass, float loadMass, float shownTime)
{
    return {shell::Printf("%d", number), shell::Printf("%.3f", addedMass), shell::Printf("%.3f", loadMass),
            shell::Printf("%.3f", shownTime), ""};
}

}  // namespace pellim
