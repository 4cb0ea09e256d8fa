#pragma once

class QStyle;

namespace shell {

// The widget style of the labs and the teachers' journal: Fusion, whose menu bar's extension
// icon and line edit's clear icon are read only when first drawn. A menu bar asks for its
// icon as it is made, and reading the icon's file makes the toolkit load every image format
// plugin (4 ms and 0.7 MB at start-up); a line edit with a clear button asks for its icon as
// the button is made, which makes the toolkit search the desktop's icon theme (5 ms).
QStyle* MakeLabStyle();

}  // namespace shell
