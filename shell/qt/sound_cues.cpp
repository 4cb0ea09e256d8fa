#include "shell/sound_cues.h"

#include "shell/system_services.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

namespace shell {

namespace {

using PlayTick = void (*)();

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
    SetTickPlayer([] {
        static const PlayTick play = LoadTickModule();
        if (play)
            play();
    });
}

}  // namespace shell
