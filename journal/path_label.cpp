#include "path_label.h"

namespace journal {

namespace {

// The least a path is shown in: a dozen characters.
constexpr int kLeastCharacters = 12;

}  // namespace

PathLabel::PathLabel(const QString& accessibleName, QWidget* parent) : QLabel(parent)
{
    setAccessibleName(accessibleName);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void PathLabel::SetPath(const QString& path)
{
    m_path = path;
    setToolTip(path);
    setAccessibleDescription(path);
    Elide();
}

QSize PathLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_path) + 2 * margin(), QLabel::minimumSizeHint().height()};
}

QSize PathLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * kLeastCharacters, QLabel::minimumSizeHint().height()};
}

void PathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void PathLabel::Elide()
{
    setText(fontMetrics().elidedText(m_path, Qt::ElideMiddle, width()));
}

}  // namespace journal
