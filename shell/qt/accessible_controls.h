#pragma once

namespace shell {

// Lets screen readers see the drawn controls (role, name, state, value, actions) and the
// notices of each window. Installing it again does nothing.
void InstallAccessibleControls();

}  // namespace shell
