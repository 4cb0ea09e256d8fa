// The sound library's side of the ticks, built as a module of its own that a program loads at
// its first tick: a program that never ticks never maps the sound library and its device
// libraries, which would cost every start of Dravin a few megabytes.
//
// The ticks go out on one stream that keeps playing, silence between them, for as long as
// ticks keep coming: a stream started for each 40 ms tick is often dropped whole by the sound
// server, which waits for more than a tick's worth before it plays anything. The stream stops
// a few seconds after the last tick, so a program that has stopped ticking costs nothing.

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr int kSampleRate = 44100;  // as the build writes the ticks
constexpr int kWaveHeaderBytes = 44;
// How far ahead of the speaker the stream is filled: the delay of a tick.
constexpr auto kAhead = 60ms;
constexpr auto kFeedEvery = 20ms;
constexpr auto kIdleStop = 4s;

// The samples of a tick the build wrote as a WAV file into the module's resources.
QByteArray Samples(const char* resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().mid(kWaveHeaderBytes);
}

class TickStream final : public QObject {
public:
    TickStream() : QObject(QCoreApplication::instance())
    {
        m_format.setSampleRate(kSampleRate);
        m_format.setChannelCount(1);
        m_format.setSampleFormat(QAudioFormat::Int16);
        m_feed.setInterval(kFeedEvery);
        connect(&m_feed, &QTimer::timeout, this, [this] { Feed(); });
    }

    void Play(int sound)
    {
        m_playing = &m_sounds.at(sound == 1 ? 1 : 0);
        m_at = 0;
        m_lastTick = std::chrono::steady_clock::now();
        if (!m_sink)
            Start();
        Feed();
    }

private:
    void Start()
    {
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), m_format, this);
        m_sink->setBufferSize(m_format.bytesForDuration(std::chrono::microseconds(kAhead).count()));
        m_out = m_sink->start();
        m_feed.start();
    }

    void Stop()
    {
        m_feed.stop();
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
        m_out = nullptr;
    }

    // Fills what the stream has room for: the rest of the tick, then silence.
    void Feed()
    {
        if (!m_sink)
            return;
        if (m_at < 0 && std::chrono::steady_clock::now() - m_lastTick > kIdleStop)
            return Stop();
        if (m_out == nullptr)
            return;
        const qint64 room = m_sink->bytesFree() & ~qint64(1);
        if (room <= 0)
            return;
        QByteArray chunk(room, '\0');
        if (m_at >= 0) {
            const qint64 count = std::min<qint64>(room, m_playing->size() - m_at);
            std::memcpy(chunk.data(), m_playing->constData() + m_at, static_cast<std::size_t>(count));
            m_at += count;
            if (m_at >= m_playing->size())
                m_at = -1;
        }
        m_out->write(chunk);
    }

    QAudioFormat m_format;
    const std::array<QByteArray, 2> m_sounds{Samples(":/sounds/tick.wav"), Samples(":/sounds/tick_off.wav")};
    const QByteArray* m_playing = &m_sounds[0];
    qint64 m_at = -1;  // the next byte of the tick to play; none
    std::chrono::steady_clock::time_point m_lastTick;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_out = nullptr;
    QTimer m_feed;
};

}  // namespace

// Plays the tick (0) or the lower tick that says ticks are off (1).
extern "C" __attribute__((visibility("default"))) void fizlab_play_tick(int sound)
{
    // Made at the first tick; it goes with the application.
    static TickStream* stream = new TickStream;
    stream->Play(sound);
}
