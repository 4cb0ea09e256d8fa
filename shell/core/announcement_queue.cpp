#include "announcement_queue.h"

#include "speaking_time.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace shell {

AnnouncementQueue::AnnouncementQueue(Scheduler& scheduler, std::function<void(std::string)> send)
    : m_scheduler(scheduler), m_send(std::move(send))
{
}

AnnouncementQueue::~AnnouncementQueue()
{
    if (m_timer)
        m_scheduler.Stop(*m_timer);
}

void AnnouncementQueue::Add(Kind kind, std::string text)
{
    if (text.empty())
        return;
    if (kind == Kind::Hint)
        m_hint = std::move(text);
    else if (std::find(m_news.begin(), m_news.end(), text) == m_news.end())  // said once, however often it comes
        m_news.push_back(std::move(text));
    Schedule();
}

void AnnouncementQueue::ReaderInterrupted()
{
    m_readUntil.reset();
    if (m_timer)
        Schedule();
}

std::chrono::milliseconds AnnouncementQueue::OnSchedulerClock(std::chrono::milliseconds wall) const
{
    return std::chrono::milliseconds(std::llround(static_cast<double>(wall.count()) * m_scheduler.Pace()));
}

void AnnouncementQueue::Schedule()
{
    if (m_timer)
        m_scheduler.Stop(*m_timer);
    const std::chrono::milliseconds now = m_scheduler.Now();
    std::chrono::milliseconds due = now + OnSchedulerClock(kJoinWithin);
    if (m_readUntil)
        due = std::max(due, *m_readUntil);
    m_timer = m_scheduler.Start(due - now, false, [this] {
        m_timer.reset();
        Send();
    });
}

void AnnouncementQueue::Send()
{
    std::string joined;
    const auto join = [&joined](const std::string& part) {
        if (!joined.empty())
            joined += std::string_view(".!?").find(joined.back()) == std::string_view::npos ? ". " : " ";
        joined += part;
    };
    std::for_each(m_news.begin(), m_news.end(), join);
    if (!m_hint.empty())
        join(m_hint);
    m_news.clear();
    m_hint.clear();
    m_readUntil = m_scheduler.Now() + OnSchedulerClock(SpeakingTime(joined));
    m_send(std::move(joined));
}

}  // namespace shell
