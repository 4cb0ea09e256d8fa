#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

// Answers the registration dialog once it is open: types the names and presses OK, or
// presses Escape to cancel it.
inline void AnswerStudentDialog(const QString& surname, const QString& group, bool accept = true)
{
    QTimer::singleShot(0, [=] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        edits[0]->setText(surname);
        edits[1]->setText(group);
        if (!accept) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "OK")
                QTest::mouseClick(button, Qt::LeftButton);
    });
}

}  // namespace testing_support
