#pragma once

#include "shell/dialog.h"
#include "window_host.h"

#include <QDialog>

#include <map>

class QButtonGroup;

namespace shell {

// The toolkit dialog behind a Dialog: builds the controls of the template at their pixel
// places and passes paint, mouse, keys and commands on. It is never parented to another
// window, so that only its Dialog deletes it.
class DialogWidget final : public QDialog {
public:
    DialogWidget(Dialog& dialog, WindowHost& host, const DialogResource& resource);

    QWidget* Control(int id) const;
    // Escape does nothing, and the close box asks first while results are unsaved.
    void MakeMainWindow() { m_main = true; }
    // A command of a control or a key, unless the dialog ignores commands just now.
    void Command(int id);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Keeps the controls from taking clicks and keys while the dialog ignores commands, so
    // that a check box cannot change on the screen without the lab knowing.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void AddControl(const ControlSpec& entry);

    Dialog& m_dialog;
    WindowHost& m_host;
    bool m_enterIsOk;
    bool m_escapeIsCancel;
    bool m_main = false;
    int m_defaultButton = 0;
    QButtonGroup* m_radioGroup = nullptr;
    QString m_labelBefore;  // the text of the control just made, if it was a label
    std::map<int, QWidget*> m_controls;
};

}  // namespace shell
