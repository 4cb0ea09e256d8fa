#include "lab_palette.h"

#include "shell/drawing.h"

#include <QApplication>

namespace shell {

namespace {

QColor System(SystemColor color)
{
    const Color c = GetSysColor(color);
    return QColor(c.r, c.g, c.b);
}

}  // namespace

QPalette LabPalette()
{
    const QColor face = System(SystemColor::Face);
    const QColor text = System(SystemColor::WindowText);
    const QColor gray = System(SystemColor::GrayText);
    QPalette palette(text, face, System(SystemColor::ButtonHighlight), System(SystemColor::ButtonDarkShadow),
                     System(SystemColor::ButtonShadow), System(SystemColor::FieldText), System(SystemColor::HighlightText),
                     System(SystemColor::Field), face);
    palette.setColor(QPalette::Midlight, face.lighter(115));
    palette.setColor(QPalette::Shadow, System(SystemColor::WindowFrame));
    palette.setColor(QPalette::AlternateBase, face.lighter(115));
    palette.setColor(QPalette::Highlight, System(SystemColor::Highlight));
    palette.setColor(QPalette::HighlightedText, System(SystemColor::HighlightText));
    palette.setColor(QPalette::ToolTipBase, System(SystemColor::InfoBackground));
    palette.setColor(QPalette::ToolTipText, System(SystemColor::InfoText));
    palette.setColor(QPalette::PlaceholderText, gray);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    // Unavailable controls write in grey on the same face and fields.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, gray);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

void UseLabPalette()
{
    QApplication::setPalette(LabPalette());
}

}  // namespace shell
