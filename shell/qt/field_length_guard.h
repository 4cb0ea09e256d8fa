#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

namespace shell {

// Keeps an edit field from taking more text than it holds: an edit (a paste above all) that
// would make it longer is refused whole, the field keeps what it had, and `refused` is
// called once the field is back as it was. The toolkit would cut such a paste short without
// a word.
class FieldLengthGuard final : public QValidator {
public:
    static constexpr int kLongestText = 32767;

    // Guards `edit`, which takes the guard as its validator and owns it.
    FieldLengthGuard(QLineEdit& edit, std::function<void()> refused);

    State validate(QString& input, int& position) const override;

private:
    std::function<void()> m_refused;
};

}  // namespace shell
