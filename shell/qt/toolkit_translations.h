#pragma once

namespace shell {

// Loads the toolkit's own Russian texts (the edit fields' menu, the standard buttons), so
// that they speak the programs' language. Without them installed the toolkit stays English.
void LoadToolkitTranslations();

}  // namespace shell
