#pragma once

// What a test that drives the real widgets needs of the toolkit side. Test programs that
// include this link the toolkit and its test library themselves.

#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/qt/canvas_impl.h"
#include "shell/qt/dialog_widget.h"
#include "shell/qt/window_host.h"

#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>

namespace testing_support {

// The toolkit widget of a lab's window.
inline QWidget* WidgetOf(const shell::Window& window)
{
    return window.Host().Widget();
}

// The toolkit widget of a dialog's control.
inline QWidget* ControlOf(const shell::Dialog& dialog, int id)
{
    return dialog.Widget()->Control(id);
}

// The pixels of a surface, with all drawing done.
inline QImage PixelsOf(const shell::Canvas& canvas)
{
    return canvas.Internal().Pixels();
}

// What the window shows on the screen now.
inline QImage ScreenOf(const shell::Window& window)
{
    return WidgetOf(window)->grab().toImage();
}

// What the window's next paint draws again, in client pixels.
inline QRegion InvalidRegion(const shell::Window& window)
{
    return window.Host().Invalid();
}

}  // namespace testing_support
