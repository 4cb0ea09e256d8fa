#pragma once

#include "shell/core/translation.h"

namespace packaging {

// The suite's texts through its English catalogue, built in as for the programs. Fails when the
// catalogue is missing.
shell::Translate EnglishCatalogue();

}  // namespace packaging
