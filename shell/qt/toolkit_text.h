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

// The program's icon resource by its id.
inline QIcon ProgramIcon(int iconId)
{
    return QIcon(QString(":/icons/%1.svg").arg(iconId));
}

}  // namespace shell
