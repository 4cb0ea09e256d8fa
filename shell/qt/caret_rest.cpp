#include "caret_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

#include <utility>

namespace shell {

CaretRest::CaretRest(QObject& application, std::chrono::milliseconds after) : QObject(&application)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(after);
    connect(&m_rest, &QTimer::timeout, this, [this] { Rest(); });
    m_rest.start();
    application.installEventFilter(this);
}

CaretRest::~CaretRest()
{
    // An application closing down takes its hints with it.
    if (m_flashTime > 0 && !QCoreApplication::closingDown())
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

bool CaretRest::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        Wake();
        break;
    default:
        break;
    }
    return false;
}

void CaretRest::Rest()
{
    QStyleHints* hints = QGuiApplication::styleHints();
    m_flashTime = hints->cursorFlashTime();
    // A flash time of 0 keeps the caret shown, with no timer behind it.
    hints->setCursorFlashTime(0);
}

void CaretRest::Wake()
{
    if (m_flashTime > 0)
        QGuiApplication::styleHints()->setCursorFlashTime(std::exchange(m_flashTime, 0));
    m_rest.start();
}

}  // namespace shell
