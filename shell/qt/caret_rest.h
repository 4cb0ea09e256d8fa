#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace shell {

// A focused field's caret blinks while the student works with the program and rests, shown,
// once nothing has been typed or clicked for a while, as the desktop's own fields do: a lab
// left standing then repaints nothing. The next key, click or change of focus sets it
// blinking again. It watches the whole application, whose caret it rules while it lives.
class CaretRest final : public QObject {
public:
    explicit CaretRest(QObject& application, std::chrono::milliseconds after = std::chrono::seconds(10));
    ~CaretRest() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rest();
    void Wake();

    QTimer m_rest;
    int m_flashTime = 0;  // the flash time to go back to while the caret rests; 0 while it blinks
};

}  // namespace shell
