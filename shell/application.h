#pragma once

#include "dialog.h"
#include "shell/core/services.h"
#include "view.h"

#include <functional>
#include <memory>

namespace shell {

// Start-up of a dialog program: the main dialog is made on the real services, run modally,
// and the program ends when it closes, whatever its result. --version and --help are
// answered on standard output without a window.
int RunDialogProgram(int argc, char** argv, const char* name,
                     const std::function<std::unique_ptr<Dialog>(Services&)>& makeMainDialog);

// A document/view program: a maximised frame with the File and Help menus holding one view.
struct DocumentProgram {
    const char* name;       // "Kessor"
    const char* title;      // the frame's title
    int extraWidth = 0;     // the frame is made screen width + extraWidth wide
    int extraHeight = 0;    // and screen height + extraHeight high
    bool separatorBeforeExit = false;
    std::function<std::unique_ptr<View>(Services&)> makeView;
};

// Start-up of a document/view program; the program ends when the frame closes. --version
// and --help are answered as for a dialog program.
int RunDocumentProgram(int argc, char** argv, const DocumentProgram& program);

}  // namespace shell
