#pragma once

#include <QIcon>
#include <QString>

#include <string_view>

namespace shell {

// The program's UTF-8 text as the toolkit's string.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The id of the program's own icon, the application's window icon.
inline constexpr int kProgramIconId = 128;

// An icon resource in SVG, whose pictures for the window manager were drawn when the program
// was built (fizlab_icon_pixmaps, beside the SVG): they are read, not drawn again.
QIcon PreparedIcon(const QString& svg);

// The program's icon resource by its id.
inline QIcon ProgramIcon(int iconId)
{
    return PreparedIcon(QString(":/icons/%1.svg").arg(iconId));
}

}  // namespace shell
