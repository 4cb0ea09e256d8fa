#pragma once

#include <array>
#include <string_view>

namespace dravin {

// The stages of the procedure, in the order a run goes through them, numbered as the
// procedure's description numbers them; no stage has the numbers in the gaps.
enum class Stage {
    WaitingForConstants = -2,  // m, L, r to be typed and Обновить pressed
    WaitingForLoad = -1,       // the constants are set; the load is to be pulled up
    WaitingForNextRun = 0,     // a run is over; the load is to be pulled up for the next
    RaisingLoad = 1,           // the load is being dragged
    ReadyToStart = 3,          // the load is up; Начать starts the swing
    FixingTimes = 4,           // the load swings; Зафиксировать время at 10 and 20 oscillations
    Calculating = 10,          // five runs are done; the student works out periods and moments
};

// The hint lines of a stage, up to four (empty lines draw nothing).
std::array<std::string_view, 4> HintLines(Stage stage);

}  // namespace dravin
