#include "sequence.h"

#include <algorithm>

namespace shell {

Sequence& Sequence::Repeat(std::chrono::milliseconds period, std::function<bool()> step)
{
    m_parts.push_back({Kind::Repeat, period, std::move(step)});
    return *this;
}

Sequence& Sequence::Pause(std::chrono::milliseconds duration)
{
    m_parts.push_back({Kind::Pause, duration, {}});
    return *this;
}

Sequence& Sequence::Then(std::function<void()> action)
{
    m_parts.push_back({Kind::Then, std::chrono::milliseconds(0), [action = std::move(action)] {
                           action();
                           return false;
                       }});
    return *this;
}

SequenceRunner::~SequenceRunner()
{
    Stop();
}

void SequenceRunner::Start(Sequence sequence, std::function<void()> onFinished)
{
    Stop();
    m_parts = std::move(sequence.m_parts);
    m_onFinished = std::move(onFinished);
    m_next = 0;
    m_running = true;
    m_due = m_scheduler.Now();
    Continue();
}

void SequenceRunner::Stop()
{
    if (m_waiting)
        m_scheduler.Stop(m_timer);
    m_waiting = false;
    m_running = false;
    ++m_generation;
}

void SequenceRunner::WaitForDue()
{
    m_waiting = true;
    const auto wait = std::max(std::chrono::milliseconds(0), m_due - m_scheduler.Now());
    m_timer = m_scheduler.Start(wait, false, [this, generation = m_generation] {
        if (generation != m_generation)
            return;
        m_waiting = false;
        Continue();
    });
}

bool SequenceRunner::Due(int stepsThisWake)
{
    const std::chrono::milliseconds now = m_scheduler.Now();
    if (m_due > now)
        return false;
    // A few periods of the wall clock's steps in one wake, then the window paints again.
    if (stepsThisWake < MostStepsBehind(m_scheduler))
        return true;
    m_due = now;
    return false;
}

void SequenceRunner::Continue()
{
    const unsigned generation = m_generation;
    int steps = 0;
    while (m_next < m_parts.size()) {
        Sequence::Part& part = m_parts[m_next];
        if (part.kind == Sequence::Kind::Pause) {
            ++m_next;
            m_due += part.period;
            if (!Due(steps)) {
                WaitForDue();
                return;
            }
            continue;
        }
        // A step may stop this sequence or start another one.
        const std::function<bool()> step = part.step;
        const std::chrono::milliseconds period = part.period;
        if (part.kind == Sequence::Kind::Repeat && m_onStep)
            m_onStep();
        const bool again = step();
        if (generation != m_generation)
            return;
        if (again) {
            ++steps;
            m_due += period;
            if (!Due(steps)) {
                WaitForDue();
                return;
            }
            continue;
        }
        ++m_next;
    }
    m_running = false;
    ++m_generation;
    if (std::function<void()> finished = std::move(m_onFinished))
        finished();
}

}  // namespace shell
