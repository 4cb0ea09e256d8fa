#pragma once

#include "data_exchange.h"
#include "dialog_resource.h"
#include "window.h"

#include <string>
#include <string_view>

class QWidget;

namespace shell {

// A control of a dialog, found by its id.
class DialogItem {
public:
    explicit DialogItem(QWidget* widget) : m_widget(widget) {}

    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    // Check boxes and radio buttons.
    void SetCheck(bool checked);
    bool GetCheck() const;
    // Sliders.
    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int GetPos() const;

    QWidget* Widget() const { return m_widget; }

private:
    QWidget* m_widget;
};

class DialogWidget;

// Base of the labs' dialogs: real controls built from a template in dialog units, data
// exchange with the dialog's variables, commands from buttons, and everything a Window has
// (surface, mouse, paced steps). Run modally with DoModal (1 for OK, 2 for Cancel) or shown
// modelessly with Create.
class Dialog : public Window {
public:
    Dialog(const DialogResource& resource, Services& services, double stepsPerSecond = 0);
    ~Dialog() override;

    // Initialises the dialog, runs it modally and returns the code EndDialog gave.
    int DoModal();
    // Initialises the dialog and shows it without waiting.
    void Create();
    void EndDialog(int result);

    // Reads every field into the variables (true) or writes them all back (false).
    // Returns false when a field was refused.
    bool UpdateData(bool saveAndValidate = true);

    DialogItem GetDlgItem(int id) const;
    void SetWindowText(std::string_view caption);
    // Takes icon resource id as the window's large and small icon.
    void SetIcon(int iconId);

protected:
    // Called once before the dialog is shown; the default writes all fields.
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

private:
    friend class DialogWidget;
    friend class DataExchange;
    DialogWidget* m_widget;
    bool m_initialised = false;
};

}  // namespace shell
