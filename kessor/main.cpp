#include "kessor/lab/kessor_view.h"
#include "shell/application.h"

int main(int argc, char** argv)
{
    return shell::RunDocumentProgram(argc, argv,
                                     {"Kessor", "Лабораторная работа №6", 20, 0, true,
                                      [](shell::Services& services) { return std::make_unique<CKessorView>(services); }});
}
