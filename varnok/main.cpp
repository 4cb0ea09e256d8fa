#include "shell/application.h"
#include "shell/core/translation.h"
#include "varnok/lab/varnok_view.h"

int main(int argc, char** argv)
{
    return shell::RunDocumentProgram(argc, argv,
                                     {"Varnok", QT_TRANSLATE_NOOP("Lab", "Лабораторная работа №8"), 30, 30, false,
                                      [](shell::Services& services) { return std::make_unique<CVarnokView>(services); }});
}
