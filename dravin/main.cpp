#include "dravin/lab/dravin_dlg.h"
#include "shell/application.h"

int main(int argc, char** argv)
{
    return shell::RunDialogProgram(argc, argv, "Dravin",
                                   [](shell::Services& services) { return std::make_unique<CDravinDlg>(services); });
}
