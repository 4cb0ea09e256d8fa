#include "pellim/lab/pellim_dlg.h"
#include "shell/application.h"
#include "shell/core/suite.h"

#include <algorithm>

int main(int argc, char** argv)
{
    // Started from the menu or the chooser, the log lies beside the journals, where the
    // teachers' journal finds it; from a terminal, in the current folder, as it always has.
    const bool logInJournals =
        std::any_of(argv + 1, argv + argc, [](const char* argument) { return argument == shell::kPellimLogInJournals; });
    return shell::RunDialogProgram(argc, argv, "Pellim", [logInJournals](shell::Services& services) {
        return std::make_unique<CPellimDlg>(services, logInJournals ? services.platform.FizikaDir() / "Pellim" : ".");
    });
}
