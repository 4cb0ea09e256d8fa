#include "shell/sound_cues.h"

#include "shell/system_services.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

namespace shell {

namespace {

// Plays the tick (0) or the lower tick that says ticks are off (1).
using PlayTick = void (*)(int);

// The tick module, looked for beside the program as it is laid out both in the build tree
// and once installed: FIZLAB_SOUND_MODULE is its path relative to the programs' folder.
PlayTick LoadTickModule()
{
    QLibrary module(QCoreApplication::applicationDirPath() + "/" + FIZLAB_SOUND_MODULE);
    const auto play = reinterpret_cast<PlayTick>(module.resolve("fizlab_play_tick"));
    if (!play)
        std::fprintf(stderr, "Звук недоступен: %s\n", module.errorString().toLocal8Bit().constData());
    return play;
}

}  // namespace

void UseSoundCues()
{
    SetTickPlayer([](TickSound sound) {
        static const PlayTick play = LoadTickModule();
        if (play)
            play(sound == TickSound::Off ? 1 : 0);
    });
}

}  // namespace shell
