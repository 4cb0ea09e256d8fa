#include "scene_layout.h"

#include "shell/core/format.h"
#include "shell/core/translation.h"
#include "varnok/resources/varnok_resources.h"

#include <algorithm>

namespace varnok {

namespace {

// y of the final table's rows 1..5 (index 0 unused); the fifth is 30 px below the fourth.
constexpr std::array<int, 6> kRowY{0, 360, 395, 430, 465, 495};

// Metres of water column as the tables show them: whole millimetres.
std::string Millimetres(float metres)
{
    return shell::Printf("%.0f", metres * 1000);
}

}  // namespace

std::vector<shell::RowBand> SlideBands(int id, int height)
{
    // The water columns are solid; the pump handle is a crossbar on a plain rod, whose lower
    // end the barrel always covers.
    switch (id) {
    case kLeftColumnBitmap:
    case kRightColumnBitmap:
        return {{0, 0}, {height, height}};
    case kPumpHandleBitmap:
        return {{0, 8}};  // the rod's end stays inside the barrel
    default:
        return {};
    }
}

std::array<PicturePlace, 13> PicturePlaces(const Apparatus& a)
{
    return {{
        {kValveBitmap, 140, a.m_nValveY},
        {kBottleBitmap, 90, 40},
        {kManometerBitmap, 21, 32},
        {kHoseBitmap, 261, 208},
        {kPumpHandleBitmap, 338, a.m_nPistonY},
        {kPumpBarrelBitmap, 337, 175},
        {kClampBitmap, 295, a.m_nClampY},
        {kLeftColumnBitmap, 23, static_cast<int>(a.m_fLeftLevel)},
        {kRightColumnBitmap, 66, static_cast<int>(a.m_fRightLevel)},
        {kLabelHBitmap, 400, 145},
        {kLabelH1Bitmap, 400, 205},
        {kTableHeadingBitmap, 102, 302},
        {kHandBitmap, 642, a.m_nHandY},
    }};
}

std::vector<PlacedText> TableTexts(const Apparatus& a)
{
    std::vector<PlacedText> texts{{{520, 160}, Millimetres(a.m_fH)}, {{520, 215}, Millimetres(a.m_fH1)}};
    for (int n = 1; n <= a.m_nDone; ++n) {
        texts.push_back({{125, kRowY[n]}, shell::Printf("%d", a.m_aNumber[n])});
        texts.push_back({{185, kRowY[n]}, Millimetres(a.m_aH[n])});
        texts.push_back({{275, kRowY[n]}, Millimetres(a.m_aH1[n])});
    }
    return texts;
}

std::vector<shell::DrawnTable> ReadableTables(const Apparatus& a)
{
    const std::vector<PlacedText> texts = TableTexts(a);
    shell::DrawnTable dynamic{.name = QT_TRANSLATE_NOOP("Lab", "Динамические данные"),
                              .area = {kDynamicColumnEdges.front(), kDynamicRowEdges.front(), kDynamicColumnEdges.back(),
                                       kDynamicRowEdges.back()},
                              .columns = {QT_TRANSLATE_NOOP("Lab", "мм.вод.ст.")},
                              .rows = {"h", "h₁"},
                              .cells = {{texts[0].text}, {texts[1].text}},
                              .recordedRows = 0,
                              .columnEdges = {kDynamicColumnEdges.begin(), kDynamicColumnEdges.end()},
                              .rowEdges = {kDynamicRowEdges.begin(), kDynamicRowEdges.end()}};
    shell::DrawnTable results{.name = QT_TRANSLATE_NOOP("Lab", "Итоговые данные"),
                            .area = {kFinalColumnEdges.front(), kFinalRowEdges.front(), kFinalColumnEdges.back(),
                                     kFinalRowEdges.back()},
                            .columns = {QT_TRANSLATE_NOOP("Lab", "h, мм.вод.ст."),
                                        QT_TRANSLATE_NOOP("Lab", "h₁, мм.вод.ст."),
                                        QT_TRANSLATE_NOOP("Lab", "Cp, Дж/(Кг*К)"),
                                        QT_TRANSLATE_NOOP("Lab", "Cv, Дж/(Кг*К)"), "γ = Cp/Cv"},
                            .rowHeading = QT_TRANSLATE_NOOP("Lab", "№ Эксп-та"),
                            .columnEdges = {kFinalColumnEdges.begin(), kFinalColumnEdges.end()},
                            .rowEdges = {kFinalRowEdges.begin(), kFinalRowEdges.end()}};
    for (int n = 1; n <= Apparatus::kExperiments; ++n) {
        // Each finished experiment adds its number, h and h₁ to the texts, row by row.
        const std::size_t at = 2 + 3 * static_cast<std::size_t>(n - 1);
        const bool shown = at + 2 < texts.size();
        results.rows.push_back(shown ? texts[at].text : std::to_string(n));
        results.cells.push_back({shown ? texts[at + 1].text : "", shown ? texts[at + 2].text : "", "", "", ""});
    }
    return {std::move(dynamic), std::move(results)};
}

}  // namespace varnok
