#pragma once

#include "shell/dialog.h"
#include "window_host.h"

#include <QDialog>

#include <map>
#include <vector>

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
    // Scales the dialog down uniformly, controls, text and picture alike, when its template
    // with this frame would not fit the available screen area, and back up to its template's
    // size when it would; then keeps the frame on that area. The lab goes on in its
    // template's pixels.
    void FitTo(const QRect& available, const QMargins& frame);
    // The scale the dialog is shown at: 1, or less where the screen is too small.
    double Scale() const { return m_scale; }

protected:
    void showEvent(QShowEvent* event) override;
    // The window manager's frame is known once the window is placed, and the screen may change.
    void moveEvent(QMoveEvent* event) override;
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
    // Fits the dialog to the screen it is on, with the frame it has now, when either has
    // changed since it last looked.
    void FitToScreen();
    // Places and sizes a control of the template, and its text, at the dialog's scale.
    struct PlacedControl {
        QWidget* control;
        Rect place;  // in the template's client pixels
        bool label;
    };
    void Place(const PlacedControl& placed) const;
    // The dialogs' font at the dialog's scale.
    QFont ScaledFont() const;

    Dialog& m_dialog;
    WindowHost& m_host;
    bool m_enterIsOk;
    bool m_escapeIsCancel;
    bool m_main = false;
    int m_defaultButton = 0;
    QButtonGroup* m_radioGroup = nullptr;
    QString m_labelBefore;  // the text of the control just made, if it was a label
    std::map<int, QWidget*> m_controls;
    Size m_template;  // the template's client size in pixels
    double m_scale = 1.0;
    QRect m_screenSeen;  // the available area and frame FitToScreen last fitted to
    QMargins m_frameSeen;
    std::vector<PlacedControl> m_placed;
};

}  // namespace shell
