#pragma once

#include "kessor/model/collision_model.h"
#include "shell/canvas.h"
#include "shell/core/step_changes.h"

#include <string>
#include <vector>

// Where the parts of the momentum lab's picture that a swing moves lie: the scene draws them
// from here, and a step of the swing records from here what it changed.
namespace kessor {

// A text of the picture and its top-left point.
struct PlacedText {
    shell::Point at;
    std::string text;
};

// The cells of a row of the results table, as the elastic or the inelastic table shows them.
std::vector<PlacedText> RowCells(const CollisionModel& apparatus, bool elastic, int row);
// What the cells of a row may cover, their glyphs' reach included.
shell::Rect RowArea(int row);

// The end of the red mark that continues a thread `angle` beyond its ball after a run.
shell::Point MarkEnd(shell::Point ball, float angle);

// The square a ball of this radius covers with its 2 px outline.
shell::Rect BallBox(shell::Point centre, int radius);

// Records what a step of the swing changed, from the apparatus before it to the apparatus
// after it: the threads and the balls, the red marks, the cells of the run's row that read
// differently.
void RecordSwing(const CollisionModel& before, const CollisionModel& after, bool elastic, const shell::Canvas& measure,
                 shell::StepChanges& changes);

}  // namespace kessor
