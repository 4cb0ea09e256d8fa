#include "scene_layout.h"

#include "shell/core/format.h"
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

// Rows of a picture, from its top, between which its look changes along y; between these
// bands each row is like the one above it, so a picture that slides up or down changes the
// screen only by its bands' travel. The water columns are solid; the pump handle is a
// crossbar on a plain rod, whose lower end the barrel always covers.
struct Band {
    int top, bottom;
};
std::vector<Band> SlideBands(int id, int height)
{
    switch (id) {
    case kLeftColumnBitmap:
    case kRightColumnBitmap:
        return {{0, 0}, {height, height}};
    case kPumpHandleBitmap:
        return {{0, 8}};  // the rod's end stays inside the barrel
    default:
        return {{0, height}};
    }
}

// A picture that has slid from one height to another.
void RecordSlide(const PicturePlace& before, const PicturePlace& after, shell::Size size, shell::StepChanges& changes)
{
    // A pixel more on each side for the smoothed edges of a picture drawn at a fractional scale.
    const int high = std::min(before.y, after.y) - 1, low = std::max(before.y, after.y) + 1;
    for (const Band band : SlideBands(after.id, size.height))
        changes.Changed({after.x, high + band.top, after.x + size.width, low + band.bottom});
}

}  // namespace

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
    shell::DrawnTable dynamic{.name = "Динамические данные",
                              .area = {440, 140, 600, 240},
                              .columns = {"мм.вод.ст."},
                              .rows = {"h", "h₁"},
                              .cells = {{texts[0].text}, {texts[1].text}},
                              .recordedRows = 0};
    shell::DrawnTable results{.name = "Итоговые данные",
                            .area = {100, 300, 700, 520},
                            .columns = {"h, мм.вод.ст.", "h₁, мм.вод.ст.", "Cp, Дж/(Кг*К)", "Cv, Дж/(Кг*К)", "γ = Cp/Cv"},
                            .rowHeading = "№ Эксп-та"};
    for (int n = 1; n <= Apparatus::kExperiments; ++n) {
        // Each finished experiment adds its number, h and h₁ to the texts, row by row.
        const std::size_t at = 2 + 3 * static_cast<std::size_t>(n - 1);
        const bool shown = at + 2 < texts.size();
        results.rows.push_back(shown ? texts[at].text : std::to_string(n));
        results.cells.push_back({shown ? texts[at + 1].text : "", shown ? texts[at + 2].text : "", "", "", ""});
    }
    return {std::move(dynamic), std::move(results)};
}

void RecordApparatus(const Apparatus& before, const Apparatus& after, const Pictures& pictures,
                     const shell::Canvas& measure, shell::StepChanges& changes)
{
    const std::array<PicturePlace, 13> was = PicturePlaces(before), is = PicturePlaces(after);
    for (std::size_t picture = 0; picture < is.size(); ++picture)
        if (was[picture].y != is[picture].y)
            RecordSlide(was[picture], is[picture], pictures.at(is[picture].id).GetSize(), changes);

    // The readings keep their places; a row that comes or goes is read as empty where it is not.
    const std::vector<PlacedText> read = TableTexts(before), reads = TableTexts(after);
    for (std::size_t text = 0; text < std::max(read.size(), reads.size()); ++text) {
        const PlacedText& placed = text < reads.size() ? reads[text] : read[text];
        changes.Text(measure, placed.at, text < read.size() ? read[text].text : "",
                     text < reads.size() ? reads[text].text : "");
    }
}

}  // namespace varnok
