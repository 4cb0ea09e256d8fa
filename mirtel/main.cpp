#include "mirtel/lab/mirtel_dlg.h"
#include "shell/application.h"

int main(int argc, char** argv)
{
    return shell::RunDialogProgram(argc, argv, "Mirtel",
                                   [](shell::Services& services) { return std::make_unique<CMirtelDlg>(services); });
}
