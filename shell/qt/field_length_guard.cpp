#include "field_length_guard.h"

#include <QLineEdit>
#include <QTimer>

#include <limits>
#include <utility>

namespace shell {

FieldLengthGuard::FieldLengthGuard(QLineEdit& edit, std::function<void()> refused) : QValidator(&edit), m_refused(std::move(refused))
{
    // The field's own limit would cut the text before the guard sees it.
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.setValidator(this);
}

QValidator::State FieldLengthGuard::validate(QString& input, int&) const
{
    if (input.size() <= kLongestText)
        return Acceptable;
    // The field undoes the edit after this returns; the student is told after that.
    QTimer::singleShot(0, this, m_refused);
    return Invalid;
}

}  // namespace shell
