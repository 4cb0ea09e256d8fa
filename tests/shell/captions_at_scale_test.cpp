// Every dialog of the labs, shown in English at the scale the environment sets
// (QT_SCALE_FACTOR), leaves each button, check box and label room for its caption by the
// control's own font metrics there: the scale rounds the face's advances in its own way.

#include "dravin/resources/dravin_resources.h"
#include "kessor/resources/kessor_resources.h"
#include "mirtel/resources/mirtel_resources.h"
#include "pellim/resources/pellim_resources.h"
#include "shell/dialog.h"
#include "shell/journal.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/scoped_language.h"
#include "tests/support/widgets.h"
#include "varnok/resources/varnok_resources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A lab's dialog template, shown as the lab shows it.
class TemplateDialog final : public shell::Dialog {
public:
    TemplateDialog(const shell::DialogResource& resource, shell::Services& services) : Dialog(resource, services) {}
};

// The caption as drawn: "&&" is an ampersand, a single "&" marks the mnemonic.
QString Drawn(QString text)
{
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// The room a control's caption needs and the room it has: across, or for a label that wraps its
// lines, in lines.
struct Room {
    QString caption;
    int text;
    int room;
};

std::optional<Room> CaptionRoom(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        if (label->wordWrap()) {
            const QRect wrapped = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, Drawn(label->text()));
            if (wrapped.width() > label->contentsRect().width())
                return Room{label->text(), wrapped.width(), label->contentsRect().width()};
            return Room{label->text(), wrapped.height() / metrics.height(), std::max(1, label->height() / metrics.height())};
        }
        return Room{label->text(), metrics.horizontalAdvance(Drawn(label->text())), label->contentsRect().width()};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return Room{group->title(), metrics.horizontalAdvance(Drawn(group->title())), group->width() - 16};
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button == nullptr || button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                    : QStyle::SE_PushButtonContents;
    return Room{button->text(), metrics.horizontalAdvance(Drawn(button->text())),
                button->style()->subElementRect(contents, &option, button).width()};
}

TEST(CaptionsAtScale, EveryEnglishCaptionFitsItsControl)
{
    const testing_support::ScopedLanguage english("en_US.UTF-8");
    const std::pair<const char*, const shell::DialogResource*> dialogs[] = {
        {"Kessor's impact", &kessor::ImpactDialogResource()},
        {"Varnok's questions", &varnok::QuestionsDialogResource()},
        {"Pellim", &pellim::MainDialogResource()},
        {"Dravin", &dravin::MainDialogResource()},
        {"Dravin's student", &dravin::StudentDialogResource().dialog},
        {"Mirtel", &mirtel::MainDialogResource()},
        {"Mirtel's student", &mirtel::StudentDialogResource().dialog},
        {"the student", &shell::StandardStudentDialogResource().dialog},
    };
    for (const auto& [name, resource] : dialogs) {
        testing_support::TestServices services;
        TemplateDialog dialog(*resource, services.services);
        dialog.Create();
        QWidget* window = testing_support::WidgetOf(dialog);
        int measured = 0;
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            const std::optional<Room> room = CaptionRoom(*control);
            if (!room)
                continue;
            ++measured;
            EXPECT_LE(room->text, room->room) << name << ", " << control->metaObject()->className() << " \""
                                              << room->caption.toStdString() << "\" at the ratio " << window->devicePixelRatio();
        }
        EXPECT_GT(measured, 0) << name;
    }
}

}  // namespace
