#include "mirtel_resources.h"

#include "shell/lab_text.h"

#include <map>
#include <string>

namespace mirtel {

namespace {

using shell::ControlKind;
using shell::ControlSpec;
using shell::IDC_STATIC;

// The results table's edits lie over the table picture, one per cell. Their places are
// given row by row, since a few of them stand a unit off their column.
void AddTable(std::vector<ControlSpec>& controls)
{
    using Row = std::array<int, 6>;  // rows 1..5, index 0 unused
    constexpr Row kRowY{0, 250, 266, 282, 298, 313};
    constexpr Row kJRowY{0, 250, 265, 281, 297, 313};
    struct Column {
        const Row& ids;
        const char* heading;  // for screen readers
        Row x, cx;
        const Row& y;
        unsigned style;  // r and t are the program's, shown but not typed
    };
    const Column columns[] = {
        {kRIds, "r", {0, 202, 202, 201, 202, 202}, {0, 42, 42, 42, 42, 42}, kRowY, shell::kDisabled},
        {kTIds, "t", {0, 246, 246, 246, 246, 246}, {0, 41, 41, 41, 41, 41}, kRowY, shell::kDisabled},
        {kN1Ids, "n1", {0, 289, 289, 289, 289, 289}, {0, 52, 52, 52, 52, 52}, kRowY, shell::kVisible},
        {kN2Ids, "n2", {0, 344, 344, 344, 344, 344}, {0, 53, 53, 54, 54, 53}, kRowY, shell::kVisible},
        {kJIds, "J", {0, 398, 398, 398, 398, 398}, {0, 61, 61, 61, 61, 61}, kJRowY, shell::kVisible},
        {kJsIds, QT_TRANSLATE_NOOP("Lab", "Jср"), {0, 460, 460, 460, 460, 460}, {0, 61, 61, 61, 61, 61}, kJRowY,
         shell::kVisible},
    };
    for (const Column& column : columns)
        for (int row = 1; row <= 5; ++row)
            controls.push_back({column.ids[row], ControlKind::Edit, "", column.x[row], column.y[row], column.cx[row], 14,
                                column.style, shell::RunFieldName(column.heading, row)});
}

std::vector<ControlSpec> MainControls()
{
    std::vector<ControlSpec> controls{
        {IDC_START, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Старт"), 187, 145, 50, 14},
        {IDC_PREPARE, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Подготовить"), 242, 145, 50, 14},
        {IDC_RESTART, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Сначала"), 297, 145, 50, 14},
        {IDC_SAVE_RESULTS, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Сохранить результаты"), 227, 168, 86, 14},
        {IDC_STATIC, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Lab", "Постоянные величины"), 372, 96, 152, 101},
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "масса груза m ="), 385, 112, 56, 8},
        {IDC_MASS, ControlKind::Edit, "", 455, 109, 40, 14},
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", ", кг"), 499, 112, 12, 8},
        // A unit with no field beside it: the panel's picture has it, though nothing is typed there.
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", ", м"), 499, 135, 10, 8},
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Радиус шкива"), 385, 152, 50,
         8},  // up to the slider, to hold the words
        {IDC_PULLEY, ControlKind::Slider, "", 435, 148, 81, 15},
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "1см"), 444, 164, 16, 8},
        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "3см"), 498, 163, 16, 8},
        {IDC_UPDATE, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Обновить"), 467, 177, 50, 14},
    };
    AddTable(controls);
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
        .caption = "Mirtel",
        .cx = 531,
        .cy = 367,
        // Enter in a field must not close the lab and lose its runs.
        .enterIsOk = false,
        .controls = MainControls(),
    }).first->second;
}

const shell::StudentDialogResource& StudentDialogResource()
{
    static const shell::StudentDialogResource resource{
        .dialog =
            {
                .caption = QT_TRANSLATE_NOOP("Lab", "Введите пожалуйста вашу и фаилию и группу"),
                .cx = 204,
                .cy = 106,
                .controls =
                    {
                        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Фамилия :"), 36, 27, 38, 8},
                        {1003, ControlKind::Edit, "", 79, 25, 86, 14},
                        {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Группа:"), 36, 47, 26, 8},
                        {1004, ControlKind::Edit, "", 104, 45, 60, 14},
                        {shell::IDOK, ControlKind::DefPushButton, "OK", 76, 79, 50, 14},
                    },
            },
        .surnameId = 1003,
        .groupId = 1004,
        .okId = shell::IDOK,
    };
    return resource;
}

}  // namespace mirtel
