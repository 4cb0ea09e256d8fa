#include "shell/dialog.h"
#include "shell/qt/toolkit_translations.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The toolkit's own texts speak Russian; the programs' texts, English ones too, stay as written.
TEST(ToolkitTexts, TheToolkitSpeaksRussianAndTheProgramsTextsStay)
{
    shell::LoadToolkitTranslations();

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section('\t', 0, 0);  // the shortcut follows a tab
    EXPECT_TRUE(items.contains("&Копировать")) << items.join(" | ").toStdString();
    EXPECT_TRUE(items.contains("Выделить всё")) << items.join(" | ").toStdString();

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Отмена");

    testing_support::TestServices lab;
    shell::Dialog about({.caption = "About Kessor",
                         .cx = 100,
                         .cy = 40,
                         .controls = {{shell::IDOK, shell::ControlKind::DefPushButton, "OK", 10, 10, 50, 14},
                                      {shell::IDCANCEL, shell::ControlKind::PushButton, "Cancel", 10, 25, 50, 14}}},
                        lab.services);
    EXPECT_EQ(testing_support::WidgetOf(about)->windowTitle(), "About Kessor");
    EXPECT_EQ(about.GetDlgItem(shell::IDOK).GetWindowText(), "OK");
    EXPECT_EQ(about.GetDlgItem(shell::IDCANCEL).GetWindowText(), "Cancel");
}

}  // namespace
