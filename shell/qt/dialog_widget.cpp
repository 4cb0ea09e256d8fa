#include "dialog_widget.h"

#include "field_length_guard.h"
#include "screen_fit.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"
#include "typeface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <string>

namespace shell {

DialogWidget::DialogWidget(Dialog& dialog, WindowHost& host, const DialogResource& resource)
    : m_dialog(dialog), m_host(host), m_enterIsOk(resource.enterIsOk), m_escapeIsCancel(resource.escapeIsCancel)
{
    // A fixed size: no maximise button.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (resource.captionBar)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Without a caption the window keeps a thin frame, as a modal frame without a title.
    setWindowFlags(flags);
    setWindowTitle(ShownText(resource.caption));
    setFont(DialogFont());
    m_template = MapDialogSize(resource.cx, resource.cy);
    setFixedSize(m_template.width, m_template.height);
    if (resource.position) {
        const Size origin = MapDialogSize(resource.position->x, resource.position->y);
        move(origin.width, origin.height);
    }
    for (const ControlSpec& entry : resource.controls)
        AddControl(entry);
    for (const Accelerator& accelerator : resource.accelerators)
        new QShortcut(QKeySequence(ToQString(accelerator.key)), this, [this, id = accelerator.id] { Command(id); });
    setAccessibleDescription(ShownText(resource.description));
    FitToScreen();
}

void DialogWidget::FitToScreen()
{
    const QScreen* on = screen();
    if (on == nullptr)
        return;
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (on->availableGeometry() == m_screenSeen && frame == m_frameSeen)
        return;
    m_screenSeen = on->availableGeometry();
    m_frameSeen = frame;
    FitTo(m_screenSeen, m_frameSeen);
}

void DialogWidget::FitTo(const QRect& available, const QMargins& frame)
{
    const double scale = ScaleToFit(QSize(m_template.width, m_template.height), frame, available.size());
    if (scale == m_scale)
        return;
    m_scale = scale;
    // The picture keeps the template's pixels and is drawn at the scale; at 1 it needs no mapping.
    m_host.SetLayoutSize(scale < 1 ? std::optional<Size>(m_template) : std::nullopt);
    setFixedSize(static_cast<int>(std::lround(m_template.width * scale)),
                 static_cast<int>(std::lround(m_template.height * scale)));
    setFont(ScaledFont());
    for (const PlacedControl& placed : m_placed)
        Place(placed);
    if (isVisible())
        move(KeptOnScreen(frameGeometry(), available));
}

QFont DialogWidget::ScaledFont() const
{
    QFont font = DialogFont();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * m_scale))));
    return font;
}

void DialogWidget::Place(const PlacedControl& placed) const
{
    const auto scaled = [this](int pixels) { return static_cast<int>(std::lround(pixels * m_scale)); };
    placed.control->setFont(ScaledFont());
    const QRect place(QPoint(scaled(placed.place.left), scaled(placed.place.top)),
                      QPoint(scaled(placed.place.right) - 1, scaled(placed.place.bottom) - 1));
    // A label is as high as a line of the face at least, so that no descender is cut off.
    const int height = placed.label ? std::max(place.height(), placed.control->fontMetrics().height()) : place.height();
    placed.control->setGeometry(place.left(), place.top(), place.width(), height);
}

void DialogWidget::AddControl(const ControlSpec& entry)
{
    // A field's text is a value, not a text of the lab.
    const QString text = entry.kind == ControlKind::Edit ? ToQString(entry.text) : ShownText(entry.text);
    if (entry.kind != ControlKind::RadioButton)
        m_radioGroup = nullptr;
    QWidget* control = nullptr;
    switch (entry.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        if (entry.kind == ControlKind::DefPushButton) {
            button->setDefault(true);
            m_defaultButton = entry.id;
        }
        connect(button, &QPushButton::clicked, this, [this, id = entry.id] { Command(id); });
        control = button;
        break;
    }
    case ControlKind::GroupBox:
        control = new QGroupBox(text, this);
        // The caption sits in the frame's top line, which runs at half the caption's height.
        control->setStyleSheet("QGroupBox { border: 1px solid #9a9a9a; margin-top: 0.5em; }"
                               "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        control = label;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        new FieldLengthGuard(*edit, [this] {
            m_dialog.GetServices().platform.ShowMessage("Поле вмещает не больше " + std::to_string(FieldLengthGuard::kLongestText) +
                                                        " знаков: вставленный текст длиннее, и он не принят.");
        });
        if ((entry.style & kReadOnly) != 0) {
            edit->setReadOnly(true);
            QPalette palette = edit->palette();
            const Color face = GetSysColor(SystemColor::Face);
            palette.setColor(QPalette::Base, QColor(face.r, face.g, face.b));
            edit->setPalette(palette);
        }
        control = edit;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        connect(box, &QCheckBox::clicked, this, [this, id = entry.id] { Command(id); });
        control = box;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, this);
        // Radio buttons exclude each other within a group: a run of them that the template
        // starts with a group mark, or that another kind of control ends.
        if (m_radioGroup == nullptr || (entry.style & kGroupStart) != 0)
            m_radioGroup = new QButtonGroup(this);
        m_radioGroup->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this, id = entry.id] { Command(id); });
        control = radio;
        break;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        connect(slider, &QSlider::valueChanged, this, [this, id = entry.id](int position) {
            if (!m_dialog.Ignores(kDropCommands))
                m_dialog.OnHScroll(id, position);
        });
        control = slider;
        break;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(this);
        label->setPixmap(ProgramIcon(std::stoi(entry.text)).pixmap(32, 32));
        control = label;
        break;
    }
    }
    m_placed.push_back({control, ControlArea(entry), entry.kind == ControlKind::Label});
    Place(m_placed.back());
    // A field is named, for screen readers, by its own name or the label just before it.
    if (entry.kind == ControlKind::Edit || entry.kind == ControlKind::Slider)
        control->setAccessibleName(entry.name.empty() ? m_labelBefore : ShownText(entry.name));
    m_labelBefore = entry.kind == ControlKind::Label ? text : QString();
    control->installEventFilter(this);
    control->setVisible((entry.style & kHidden) == 0);
    control->setEnabled((entry.style & kDisabled) == 0);
    if (entry.id != IDC_STATIC)
        m_controls[entry.id] = control;
}

QWidget* DialogWidget::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it != m_controls.end() ? it->second : nullptr;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        if (m_dialog.Ignores(kDropCommands))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::Command(int id)
{
    if (m_dialog.Ignores(kDropCommands))
        return;
    m_dialog.OnCommand(id);
    // A command enables and disables controls without repainting anything.
    m_host.Keyboard().StateMayHaveChanged();
}

void DialogWidget::showEvent(QShowEvent* event)
{
    m_host.Shown();
    QDialog::showEvent(event);
}

void DialogWidget::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    FitToScreen();
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    m_host.Paint(event);
}

void DialogWidget::mousePressEvent(QMouseEvent* event)
{
    m_host.MousePress(event);
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_host.MouseMove(event);
}

void DialogWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_host.MouseRelease(event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, as Space does.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr && button->isEnabled()) {
            button->click();
            return;
        }
        // In a field of a lab's window it only ends the typing there: the lab goes on.
        if (m_main && qobject_cast<QLineEdit*>(focusWidget()) != nullptr)
            return;
        if (m_defaultButton != 0)
            Command(m_defaultButton);
        else if (m_enterIsOk)
            Command(IDOK);
        return;
    case Qt::Key_Escape:
        // A stray Escape must not end the lab with its results.
        if (m_escapeIsCancel && !m_main)
            Command(IDCANCEL);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void DialogWidget::reject()
{
    // The close box.
    if (m_main && !m_dialog.MayClose())
        return;
    Command(IDCANCEL);
}

}  // namespace shell
