#include "dravin/lab/dravin_dlg.h"
#include "shell/application.h"
#include "shell/sound_cues.h"

int main(int argc, char** argv)
{
    shell::UseSoundCues();
    return shell::RunDialogProgram(argc, argv, "Dravin",
                                   [](shell::Services& services) { return std::make_unique<CDravinDlg>(services); });
}
