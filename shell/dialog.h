#pragma once

#include "data_exchange.h"
#include "dialog_resource.h"
#include "window.h"

#include <string>
#include <string_view>

namespace shell {

class Dialog;
class DialogWidget;

// A control of a dialog, found by its id. An id the dialog lacks gives an item that does
// nothing and reads as empty.
class DialogItem {
public:
    DialogItem(const Dialog& dialog, int id) : m_dialog(&dialog), m_id(id) {}

    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    // What screen readers call it, where the window shows more than its text (a number the
    // lab draws beside a label).
    void SetAccessibleName(std::string_view name);
    void SetFocus();
    // Check boxes and radio buttons.
    void SetCheck(bool checked);
    bool GetCheck() const;
    // Sliders.
    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int GetPos() const;
    // A slider's reading for screen readers: its position times `perPosition`, with `decimals`
    // decimals and the unit its scale shows ("1.7 см" for 17 at 0.1 см a position).
    void SetSliderReading(double perPosition, int decimals, std::string_view unit);

    int Id() const { return m_id; }

private:
    const Dialog* m_dialog;
    int m_id;
};

// Base of the labs' dialogs: real controls built from a template in dialog units, data
// exchange with the dialog's variables, commands from buttons, and everything a Window has
// (surface, mouse, paced steps). Run modally with DoModal (1 for OK, 2 for Cancel), as
// often as needed, or shown modelessly with Create. A dialog that draws nothing shows the
// dialog face colour. A dialog too large for its screen is shown scaled down, controls and
// picture alike; it keeps working in its template's pixels.
class Dialog : public Window {
public:
    Dialog(const DialogResource& resource, Services& services, double stepsPerSecond = 0);
    ~Dialog() override;

    // Initialises the dialog (every time), runs it modally and returns the code EndDialog gave.
    int DoModal();
    // Initialises the dialog and shows it without waiting.
    void Create();
    void EndDialog(int result);

    // Reads every field into the variables (true) or writes them all back (false).
    // Returns false when a field was refused.
    bool UpdateData(bool saveAndValidate = true);

    DialogItem GetDlgItem(int id) const { return DialogItem(*this, id); }
    void SetWindowText(std::string_view caption);
    // Takes icon resource id as the window's large and small icon.
    void SetIcon(int iconId);

    Color BackgroundColor() const override;

    // Makes this the program's main dialog: Escape does nothing, and the close box asks
    // before it closes while results are unsaved.
    void MakeMainWindow();
    // The toolkit side, for the shell.
    DialogWidget* Widget() const;

protected:
    // Called before the dialog is shown; the default writes all fields.
    virtual void OnInitDialog();
    virtual void DoDataExchange(DataExchange& exchange);
    // A button press; the default maps OK and Cancel to OnOK and OnCancel.
    virtual void OnCommand(int id);
    // Reads the fields and closes with OK if none is refused.
    virtual void OnOK();
    // Closes with Cancel without reading.
    virtual void OnCancel();
    // A slider moved.
    virtual void OnHScroll(int id, int position);
    // Enables or disables the control with this id.
    void Enable(int id, bool enable) { GetDlgItem(id).EnableWindow(enable); }

private:
    friend class DialogWidget;
    friend class DataExchange;
};

}  // namespace shell
