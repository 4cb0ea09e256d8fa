#pragma once

#include "hints.h"
#include "shell/drawn_table.h"
#include "shell/shapes.h"
#include "varnok/model/apparatus.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

// Where the parts of the Cp/Cv lab's picture that the apparatus moves or rewrites lie.
namespace varnok {

// A picture and where its top-left corner goes.
struct PicturePlace {
    int id;
    int x, y;
};
// Where each picture goes, in the order they are copied: what comes later covers what
// came earlier (the bottle covers the lower part of the valve button, the barrel the rod
// of the handle, the water columns the manometer's arms).
std::array<PicturePlace, 13> PicturePlaces(const Apparatus& apparatus);

// A text of the picture and its top-left point.
struct PlacedText {
    shell::Point at;
    std::string text;
};
// Where the tables are ruled, as shell::DrawnTable's edges. The final table: its sides and the
// rules between its columns; the rule under its heading, those between its rows and its
// bottom. The dynamic table: its side, the rule after the names h and h₁ and its other
// side; its title's top, the title's lower edge, the rule between h and h₁ and its bottom.
inline constexpr std::array<int, 7> kFinalColumnEdges{100, 160, 250, 340, 430, 520, 630};
inline constexpr std::array<int, 7> kFinalRowEdges{300, 350, 385, 420, 455, 490, 520};
inline constexpr std::array<int, 3> kDynamicColumnEdges{380, 450, 628};
inline constexpr std::array<int, 4> kDynamicRowEdges{105, 140, 195, 257};

// The readings the tables show: h and h1 of the dynamic table, then the final table's
// number, h and h1 of each finished experiment.
std::vector<PlacedText> TableTexts(const Apparatus& apparatus);

// The two tables as a screen reader reads them, from the same texts: the dynamic table (h and
// h₁ as they run) and the final table (h and h₁ of each finished experiment, and the Cp, Cv and
// γ columns its heading names and nothing fills).
std::vector<shell::DrawnTable> ReadableTables(const Apparatus& apparatus);

// Rows of a picture, from its top, between which its look changes along y (see PictureShape).
std::vector<shell::RowBand> SlideBands(int id, int height);

}  // namespace varnok
