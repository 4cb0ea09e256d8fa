#include "shell/core/announcement_queue.h"
#include "shell/core/speaking_time.h"
#include "tests/support/manual_time.h"
#include "tests/support/uneven_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using Kind = shell::AnnouncementQueue::Kind;

namespace {

// What a screen reader was sent, and when on the scheduler's clock.
struct Reader {
    explicit Reader(shell::Scheduler& clock)
        : scheduler(clock), queue(clock, [this](std::string text) { heard.push_back({scheduler.Now(), std::move(text)}); })
    {
    }
    struct Heard {
        std::chrono::milliseconds at;
        std::string text;
        friend bool operator==(const Heard&, const Heard&) = default;
    };
    shell::Scheduler& scheduler;
    std::vector<Heard> heard;
    shell::AnnouncementQueue queue;
};

// 24 characters: read for 4 s.
const std::string kLongHint = "Установите угол и массы.";

TEST(AnnouncementQueue, WhatComesWithinAMomentIsOneAnnouncementNewsInOrderAndTheHintLast)
{
    testing_support::ManualTime time;
    Reader reader(time);
    reader.queue.Add(Kind::Hint, "Нажмите Пуск.");
    time.Advance(150ms);
    reader.queue.Add(Kind::News, "опыт 2: t, с 2.5");
    reader.queue.Add(Kind::News, "опыт 2: t, с 2.5");
    time.Advance(150ms);
    reader.queue.Add(Kind::News, "Результаты записаны в журнал");
    time.Advance(199ms);
    EXPECT_TRUE(reader.heard.empty()) << "each addition waits the moment afresh";
    time.Advance(1ms);
    EXPECT_EQ(reader.heard, (std::vector<Reader::Heard>{
                                {500ms, "опыт 2: t, с 2.5. Результаты записаны в журнал. Нажмите Пуск."}}));
    reader.queue.Add(Kind::Hint, "");
    time.Advance(20s);
    EXPECT_EQ(reader.heard.size(), 1u) << "nothing to say is not said";
}

TEST(AnnouncementQueue, NothingIsSentWhileTheLastMayBeReadAndANewerHintReplacesAWaitingOne)
{
    testing_support::ManualTime time;
    Reader reader(time);
    reader.queue.Add(Kind::Hint, kLongHint);
    time.Advance(200ms);
    ASSERT_EQ(reader.heard.size(), 1u);
    // Read until 4200 ms. Meanwhile a hint that a row and then a newer hint overtake.
    time.Advance(300ms);
    reader.queue.Add(Kind::Hint, "Запишите время.");
    time.Advance(500ms);
    reader.queue.Add(Kind::News, "опыт 1: t, с 1.5");
    reader.queue.Add(Kind::Hint, "Нажмите Пуск.");
    time.Advance(3199ms);
    EXPECT_EQ(reader.heard.size(), 1u) << "the hint is still being read";
    time.Advance(1ms);
    ASSERT_EQ(reader.heard.size(), 2u);
    EXPECT_EQ(reader.heard[1], (Reader::Heard{4200ms, "опыт 1: t, с 1.5. Нажмите Пуск."}))
        << "the replaced hint is never said, and it came before the row";
}

TEST(AnnouncementQueue, AKeyOrAClickStopsTheReadingSoWhatWaitsGoesAMomentAfterIt)
{
    testing_support::ManualTime time;
    Reader reader(time);
    reader.queue.Add(Kind::Hint, kLongHint);
    time.Advance(200ms);
    reader.queue.Add(Kind::News, "опыт 1: t, с 1.5");
    time.Advance(300ms);
    reader.queue.ReaderInterrupted();
    time.Advance(199ms);
    EXPECT_EQ(reader.heard.size(), 1u);
    time.Advance(1ms);
    EXPECT_EQ(reader.heard.back(), (Reader::Heard{700ms, "опыт 1: t, с 1.5"}));
}

TEST(AnnouncementQueue, AtADemonstrationPaceItsWaitsAreTheReadersOnTheWallClock)
{
    // The scheduler's time runs four times faster than the wall clock the reader speaks on.
    testing_support::ManualTime time;
    testing_support::UnevenTime paced(time, 1, 4.0);
    Reader reader(paced);
    reader.queue.Add(Kind::Hint, kLongHint);
    time.Advance(799ms);
    EXPECT_TRUE(reader.heard.empty());
    time.Advance(1ms);
    reader.queue.Add(Kind::News, "опыт 1: t, с 1.5");
    time.Advance(15999ms);
    EXPECT_EQ(reader.heard.size(), 1u) << "4 s of reading is 16 s of the scheduler's";
    time.Advance(1ms);
    EXPECT_EQ(reader.heard.back(), (Reader::Heard{16800ms, "опыт 1: t, с 1.5"}));
}

}  // namespace
