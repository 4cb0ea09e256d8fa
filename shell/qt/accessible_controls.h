#pragma once

#include <QString>

class QSlider;

namespace shell {

// Lets screen readers see the drawn controls (role, name, state, value, actions) and the
// notices of each window. Installing it again does nothing.
void InstallAccessibleControls();

// Screen readers read the slider in the unit of its scale: its value, travel and least change
// scaled by `perPosition`, and a description such as "1.7 см".
void SetAccessibleReading(QSlider& slider, double perPosition, int decimals, const QString& unit);

}  // namespace shell
