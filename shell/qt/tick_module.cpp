// The sound library's side of the tick, built as a module of its own that a program loads at
// its first tick: a program that never ticks never maps the sound library and its device
// libraries, which would cost every start of Dravin a few megabytes.

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

extern "C" __attribute__((visibility("default"))) void fizlab_play_tick()
{
    // Made at the first tick; it goes with the application.
    static QPointer<QSoundEffect> tick;
    if (!tick) {
        tick = new QSoundEffect(QCoreApplication::instance());
        tick->setSource(QUrl("qrc:/sounds/tick.wav"));
        tick->setVolume(0.5f);
    }
    tick->play();
}
