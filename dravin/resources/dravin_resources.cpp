#include "dravin_resources.h"

#include "shell/lab_text.h"

#include <map>
#include <string>

namespace dravin {

namespace {

using shell::ControlKind;
using shell::ControlSpec;
using shell::IDC_STATIC;

std::vector<ControlSpec> MainControls()
{
    std::vector<ControlSpec> controls{
        {IDC_CONTROL_GROUP, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Lab", "Управление лаб. работой"), 416, 81, 106,
         67},
        {IDC_START, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Начать"), 447, 93, 50, 14},
        {IDC_RESTART, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Сначала"), 447, 111, 50, 14},
        // The first letter of this caption is the Latin capital C: the caption is the button's name, letter for letter.
        {IDC_SAVE_RESULTS, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Cохранить результат"), 432, 129, 82, 14},
        {IDC_FIX_TIME, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Зафиксировать время"), 232, 142, 91, 14},
        {IDC_CONSTANTS_GROUP, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Lab", "Постоянные величины"), 353, 147, 170,
         83},
        {1011, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "масса m груза"), 360, 163, 50, 8},
        {IDC_MASS, ControlKind::Edit, "", 462, 159, 40, 14},
        {1013, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", ", кг"), 509, 162, 12, 8},
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Расстояние между осями, L"), 360, 181, 96, 8},
        {IDC_DISTANCE, ControlKind::Edit, "", 462, 178, 40, 14},
        {1019, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", ", м"), 510, 183, 10, 8},
        {1012, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "радиус r груза"), 360, 201, 49, 8},
        {IDC_RADIUS, ControlKind::Edit, "", 462, 196, 40, 14},
        {1014, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", ", м"), 509, 200, 10, 8},
        {IDC_UPDATE, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Обновить"), 471, 215, 50, 14},
    };
    constexpr std::array<int, 6> rowY{0, 262, 277, 291, 306, 320};
    struct Column {
        const std::array<int, 6>& ids;
        const char* heading;  // for screen readers
        int x, cx;
        bool fourthRowHigher;  // rows 4 of the last two columns stand one unit higher
    };
    const Column columns[] = {{kT10Ids, "T10", 311, 50, false},
                              {kT20Ids, "T20", 362, 49, false},
                              {kTsrIds, QT_TRANSLATE_NOOP("Lab", "Tср"), 412, 53, true},
                              {kJIds, "Jo", 466, 53, true}};
    for (const Column& column : columns)
        for (int row = 1; row <= 5; ++row)
            controls.push_back({column.ids[row], ControlKind::Edit, "", column.x,
                                row == 4 && column.fourthRowHigher ? 305 : rowY[row], column.cx, 14, shell::kVisible,
                                shell::RunFieldName(column.heading, row)});
    return controls;
}

}  // namespace

const shell::DialogResource& MainDialogResource()
{
    // One for each language: the fields' names are in it.
    static std::map<std::string, const shell::DialogResource> resources;
    const std::string language = shell::LabLanguage();
    if (const auto made = resources.find(language); made != resources.end())
        return made->second;
    return resources.emplace(language, shell::DialogResource{
        .caption = "Dravin",
        .cx = 533,
        .cy = 356,
        // Enter in a field must not close the lab and lose its runs.
        .enterIsOk = false,
        .controls = MainControls(),
        .accelerators = {{"F5", ID_SOUND_CUE}},
        .description = QT_TRANSLATE_NOOP("Lab", "F5 включает и выключает тихий щелчок при каждом полном колебании маятника."),
    }).first->second;
}

const shell::StudentDialogResource& StudentDialogResource()
{
    // Dravin's registration dialog is the suite's standard one.
    return shell::StandardStudentDialogResource();
}

}  // namespace dravin
