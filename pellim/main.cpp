#include "pellim/lab/pellim_dlg.h"
#include "shell/application.h"

int main(int argc, char** argv)
{
    return shell::RunDialogProgram(argc, argv, "Pellim",
                                   [](shell::Services& services) { return std::make_unique<CPellimDlg>(services); });
}
