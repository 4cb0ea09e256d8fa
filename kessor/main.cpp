#include "kessor/lab/kessor_view.h"
#include "shell/application.h"
#include "shell/core/translation.h"

int main(int argc, char** argv)
{
    return shell::RunDocumentProgram(argc, argv,
                                     {"Kessor", QT_TRANSLATE_NOOP("Lab", "Лабораторная работа №6"), 20, 0, true,
                                      [](shell::Services& services) { return std::make_unique<CKessorView>(services); }});
}
