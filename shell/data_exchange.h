#pragma once

#include <optional>
#include <string>

namespace shell {

class Dialog;

// One exchange between a dialog's controls and its variables, in the order the dialog's
// DoDataExchange names them. Reading (saving) stops at the first field that is refused:
// the student is told why, the field gets the focus, the variable keeps its old value (so
// the lab goes on with the last value it accepted) and the fields after it are not read.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate) : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}

    bool Saving() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_failed; }

    // A float edit shown with six significant digits; a decimal comma reads as a point.
    void Float(int id, float& value);
    // A float edit with the range it must lie in; a value outside it is refused.
    void Float(int id, float& value, float minimum, float maximum);
    void Text(int id, std::string& value);
    // A check box: checked or not.
    void Check(int id, bool& value);
    // A radio group starting at firstId: the index of the checked button, −1 for none.
    void Radio(int firstId, int& value);

private:
    struct Range {
        float minimum;
        float maximum;
    };

    void ExchangeFloat(int id, float& value, std::optional<Range> range);
    // Tells the student why a field was refused and puts the focus on it.
    void Fail(int id, const std::string& message);

    Dialog& m_dialog;
    bool m_bSaveAndValidate;
    bool m_failed = false;
};

}  // namespace shell
