#include "shell/sound_cues.h"

#include "shell/system_services.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace shell {

void UseSoundCues()
{
    SetTickPlayer([tick = QPointer<QSoundEffect>()]() mutable {
        // Made at the first tick, so that a run that never ticks never opens the sound
        // device; it goes with the application.
        if (!tick) {
            tick = new QSoundEffect(QCoreApplication::instance());
            tick->setSource(QUrl("qrc:/sounds/tick.wav"));
            tick->setVolume(0.5f);
        }
        tick->play();
    });
}

}  // namespace shell
