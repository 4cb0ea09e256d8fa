#include "append_queue.h"

#include <utility>

namespace shell {

AppendQueue::~AppendQueue()
{
    if (m_retry)
        m_scheduler.Stop(*m_retry);
}

void AppendQueue::Append(TextFilePlace place, std::string utf8, Done done)
{
    m_texts.push_back({std::move(place), std::move(utf8), std::move(done), std::nullopt});
    if (!m_retry && !m_writing)
        WriteWhatCan();
}

void AppendQueue::WriteWhatCan()
{
    m_writing = true;
    while (!m_texts.empty()) {
        Text& text = m_texts.front();
        const std::chrono::milliseconds now = m_scheduler.Now();
        if (!text.firstTry)
            text.firstTry = now;
        const WriteOutcome outcome = AppendWindowsText(text.place, text.utf8);
        if (!outcome.Succeeded() && outcome.Fault() == WriteFault::FileBusy && now - *text.firstTry < kLockWait) {
            m_retry = m_scheduler.Start(kRetryEvery, false, [this] {
                m_retry.reset();
                WriteWhatCan();
            });
            break;
        }
        const Done done = std::move(text.done);
        m_texts.pop_front();
        done(outcome);
    }
    m_writing = false;
}

}  // namespace shell
