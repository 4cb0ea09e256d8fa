#pragma once

#include "shell/records/journal_model.h"

#include <QString>

namespace journal {

// The lab's title in the programs' language with its program's name, as the filters offer it:
// "Физический маятник (Dravin)".
QString LabTitle(records::Lab lab);

}  // namespace journal
