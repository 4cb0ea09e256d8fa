#pragma once

class QStyle;

namespace shell {

// The labs' widget style: Fusion, whose menu bar's extension icon is read only when the
// extension is first drawn. A menu bar asks for that icon as it is made, and reading the
// icon's file makes the toolkit load every image format plugin (4 ms and 0.7 MB at start-up).
QStyle* MakeLabStyle();

}  // namespace shell
