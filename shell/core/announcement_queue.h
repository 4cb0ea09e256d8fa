#pragma once

#include "scheduler.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// What a window has screen readers speak, joined and spaced so that no announcement cuts
// off the one before it. All that comes within kJoinWithin of the last addition is joined
// into one announcement, the news in the order it came (a recorded row, a save) and the hint
// after it. An announcement is not sent while the one before may still be being read
// (`SpeakingTime`); what comes meanwhile waits, joined, and a newer hint replaces a waiting
// one, which is then never said. Both waits run on the scheduler, whose time runs at the
// demonstration pace; the reader speaks on the wall clock, so they are that many times
// longer there.
class AnnouncementQueue {
public:
    enum class Kind {
        News,  // something that happened: said once, in its turn
        Hint,  // what the window asks for now: only the latest is said
    };

    // Long enough for a hint that follows its row by a step or two; short enough to follow
    // the key at once.
    static constexpr std::chrono::milliseconds kJoinWithin{200};

    // `send` hands a joined announcement to the screen readers.
    AnnouncementQueue(Scheduler& scheduler, std::function<void(std::string)> send);
    ~AnnouncementQueue();
    AnnouncementQueue(const AnnouncementQueue&) = delete;
    AnnouncementQueue& operator=(const AnnouncementQueue&) = delete;

    void Add(Kind kind, std::string text);
    // The student pressed a key or a mouse button, at which a screen reader stops what it
    // was saying: what was sent before holds nothing back any longer.
    void ReaderInterrupted();

private:
    void Schedule();
    void Send();
    std::chrono::milliseconds OnSchedulerClock(std::chrono::milliseconds wall) const;

    Scheduler& m_scheduler;
    std::function<void(std::string)> m_send;
    std::vector<std::string> m_news;  // waiting, in order
    std::string m_hint;               // waiting; empty when none
    std::optional<std::chrono::milliseconds> m_readUntil;  // the last one sent, on the scheduler's clock
    std::optional<Scheduler::TimerId> m_timer;
};

}  // namespace shell
