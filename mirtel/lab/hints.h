#pragma once

#include <array>
#include <string_view>

namespace mirtel {

// The stages of the procedure, numbered as the procedure's description numbers them.
enum class Stage {
    WaitingForConstants = -1,  // m, r, h to be set and Обновить pressed
    ReadyToStart = 0,          // the load is wound up; Старт lets it fall
    ReadyToPrepare = 1,        // a run is over, or the constants are set; Подготовить winds the load up
    Running = 2,               // the load falls and the flywheel coasts
};

// The hint lines of a stage, up to three (empty lines draw nothing).
std::array<std::string_view, 3> HintLines(Stage stage);

}  // namespace mirtel
