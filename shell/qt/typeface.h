#pragma once

#include <QFont>

namespace shell {

// The suite's one compact Cyrillic face, built into the programs so that every caption
// and hint measures the same on every machine.
QString UiFontFamily();

// The face at a pixel size and weight (QFont::Normal, QFont::Bold).
QFont UiFont(int pixelSize, int weight = QFont::Normal);

// Font of the dialogs' controls: the size the layouts' dialog units were drawn for.
QFont DialogFont();

// Default font of a drawing surface, for the labs' hints and numbers.
QFont SurfaceFont();

}  // namespace shell
