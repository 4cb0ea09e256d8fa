// The Cp/Cv lab's picture: the cyan work area with the apparatus and the two data tables,
// the blue-violet panel with the five buttons and the pointing hand, and the hint panel.

#include "hints.h"
#include "scene_layout.h"
#include "varnok/resources/varnok_resources.h"
#include "varnok_view.h"

#include "shell/core/format.h"
#include "shell/lab_text.h"

#include <array>
#include <vector>

using varnok::Apparatus;
using varnok::Button;

namespace {

using shell::Rgb;

const shell::Brush kWorkAreaBrush = shell::SolidBrush(Rgb(0, 255, 255));
const shell::Brush kPanelBrush = shell::SolidBrush(Rgb(64, 0, 255));
const shell::Brush kButtonBrush = shell::SolidBrush(Rgb(255, 0, 255));
const shell::Brush kPaperBrush = shell::SolidBrush(Rgb(254, 254, 200));
const shell::Brush kTitleBrush = shell::SolidBrush(Rgb(219, 94, 251));

const shell::Font kTwoLineCaptionFont{17};


// Where the one-line captions, the buttons' names, begin.
struct Caption {
    Button button;
    shell::Point at;
};
constexpr Caption kCaptions[] = {
    {Button::Start, {693, 65}},
    {Button::Continue, {675, 157}},
    {Button::Restart, {688, 336}},
    {Button::Exit, {695, 428}},
};

// More places than the explanations and a stage's hint ever fill together, so that the
// pictures after the hint keep their places in the list.
constexpr std::size_t kHintPlaces = 24;

// Every text is drawn over the paper, the panel or the buttons under it.
constexpr shell::TextLook kTextLook{.mode = shell::BkMode::Transparent};

}  // namespace

std::array<shell::TextShape, 2> CVarnokView::QuestionsCaption()
{
    // The two words of the questions button one under the other, centred in its ellipse,
    // a size smaller so that the long word keeps clear of the outline.
    shell::Canvas measure(shell::Size{1, 1});
    measure.SelectFont(kTwoLineCaptionFont);
    const shell::Rect ellipse = varnok::ButtonRect(Button::Questions);
    const shell::Size upper = measure.GetTextExtent(QT_TRANSLATE_NOOP("Lab", "Контрольные"));
    const int lowerWidth = measure.GetTextExtent(QT_TRANSLATE_NOOP("Lab", "вопросы")).width;
    const int centreX = (ellipse.left + ellipse.right) / 2;
    // The lower word has no tall letters: the pair sits a little low to look centred.
    const int lineGap = upper.height - 2;
    const int top = (ellipse.top + ellipse.bottom) / 2 - lineGap + 2;
    shell::TextLook look = kTextLook;
    look.font = kTwoLineCaptionFont;
    return {shell::TextShape{{centreX - upper.width / 2, top}, QT_TRANSLATE_NOOP("Lab", "Контрольные"), look},
            shell::TextShape{{centreX - lowerWidth / 2, top + lineGap}, QT_TRANSLATE_NOOP("Lab", "вопросы"), look}};
}

void CVarnokView::OnPaint(shell::Canvas& surface)
{
    DrawFrame(surface);
}

void CVarnokView::DrawFrame(shell::Canvas& surface)
{
    OnDraw(surface);
}

void CVarnokView::OnDraw(shell::Canvas& dc)
{
    DrawMovingShapes(dc);
}

std::vector<shell::Shape> CVarnokView::MovingShapes() const
{
    constexpr shell::Pen kPen = shell::stock::kBlackPen;
    std::vector<shell::Shape> shapes{shell::RectangleShape{{0, 0, 640, 650}, kPen, kWorkAreaBrush},
                                     shell::RectangleShape{{640, 0, 850, 650}, kPen, kPanelBrush}};
    for (Button button : varnok::kButtons)
        shapes.push_back(shell::EllipseShape{varnok::ButtonRect(button), kPen, kButtonBrush});
    for (const Caption& caption : kCaptions)
        shapes.push_back(
            shell::TextShape{caption.at, std::string(varnok::ControlName(varnok::ControlOf(caption.button))), kTextLook});
    shapes.insert(shapes.end(), m_questionsCaption.begin(), m_questionsCaption.end());

    shapes.insert(shapes.end(), {shell::RectangleShape{{265, 10, 628, 100}, kPen, kPaperBrush},
                                 shell::RectangleShape{{380, 105, 628, 257}, kPen, kPaperBrush},
                                 shell::RectangleShape{{100, 280, 630, 520}, kPen, kPaperBrush},
                                 shell::RectangleShape{{380, 105, 628, 140}, kPen, kTitleBrush},
                                 shell::RectangleShape{{100, 265, 630, 300}, kPen, kTitleBrush},
                                 shell::LineShape{{380, varnok::kDynamicRowEdges[2]}, {628, varnok::kDynamicRowEdges[2]}, kPen},
                                 shell::LineShape{{varnok::kDynamicColumnEdges[1], 140}, {varnok::kDynamicColumnEdges[1], 257}, kPen}});
    for (std::size_t rule = 1; rule + 1 < varnok::kFinalRowEdges.size(); ++rule)
        shapes.push_back(shell::LineShape{{100, varnok::kFinalRowEdges[rule]}, {630, varnok::kFinalRowEdges[rule]}, kPen});
    for (std::size_t rule = 1; rule + 1 < varnok::kFinalColumnEdges.size(); ++rule)
        shapes.push_back(shell::LineShape{{varnok::kFinalColumnEdges[rule], 300}, {varnok::kFinalColumnEdges[rule], 520}, kPen});
    shapes.push_back(shell::TextShape{{425, 115}, QT_TRANSLATE_NOOP("Lab", "Динамические данные"), kTextLook});
    shapes.push_back(shell::TextShape{{300, 275}, QT_TRANSLATE_NOOP("Lab", "Окончательные данные"), kTextLook});

    // The readings keep their places: a row not yet finished is an empty place.
    std::vector<varnok::PlacedText> readings = varnok::TableTexts(Pictured());
    const std::size_t readingPlaces = 2 + 3 * static_cast<std::size_t>(Apparatus::kExperiments);
    for (std::size_t place = 0; place < std::max(readingPlaces, readings.size()); ++place)
        shapes.push_back(place < readings.size()
                             ? shell::Shape{shell::TextShape{readings[place].at, std::move(readings[place].text), kTextLook}}
                             : shell::Shape{shell::NoShape{}});
    shell::AddHintLines(shapes, ShownHintLines(), kTextLook, kHintPlaces);

    // The pictures go over all of it.
    for (const varnok::PicturePlace& place : varnok::PicturePlaces(Pictured())) {
        const shell::Canvas& bitmap = m_bitmaps.at(place.id);
        shapes.push_back(
            shell::PictureShape{&bitmap, {place.x, place.y}, varnok::SlideBands(place.id, bitmap.GetSize().height)});
    }
    return shapes;
}
