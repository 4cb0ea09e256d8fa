#include "guide_window.h"

#include "shell/qt/toolkit_translations.h"
#include "shell/qt/typeface.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace shell {

namespace {

// A window of its own, parented to the window it was asked from, so that a modal main
// dialog does not block it.
class GuideWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(GuideWindow)

public:
    GuideWindow(QWidget* parent, const QString& program, const std::function<void()>& about)
        : QWidget(parent, Qt::Window), m_text(new QTextBrowser)
    {
        setObjectName("guide:" + program);
        setAttribute(Qt::WA_DeleteOnClose);
        m_text->setOpenLinks(false);
        m_text->setSource(QUrl("qrc" + GuidePath(program)));
        m_text->setFont(UiFont(13));
        setWindowTitle(m_text->documentTitle().isEmpty() ? program : m_text->documentTitle());

        auto* buttons = new QDialogButtonBox;
        QPushButton* print = buttons->addButton(tr("Печать…"), QDialogButtonBox::ActionRole);
        print->setObjectName("print");
        connect(print, &QPushButton::clicked, this, &GuideWindow::Print);
        if (about) {
            QPushButton* aboutButton = buttons->addButton(tr("О программе"), QDialogButtonBox::HelpRole);
            aboutButton->setObjectName("about");
            connect(aboutButton, &QPushButton::clicked, this, about);
        }
        QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
        new QShortcut(QKeySequence::Print, this, this, &GuideWindow::Print);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_text, 1);
        layout->addWidget(buttons);
        // A comfortable page, but never taller or wider than the screen leaves room for, so
        // that its buttons stay in reach on a small screen.
        QSize size(760, 820);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        resize(size);
        m_text->setFocus();
    }

private:
    void Print()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("Печать методических указаний"));
        if (dialog.exec() == QDialog::Accepted)
            m_text->print(&printer);
    }

    QTextBrowser* m_text;
};

}  // namespace

QString GuidePath(const QString& program)
{
    const QString translated = ":/guides/" + program + "." + SuiteLanguage() + ".html";
    return QFile::exists(translated) ? translated : ":/guides/" + program + ".html";
}

void ShowGuide(QWidget* parent, const QString& program, const std::function<void()>& about)
{
    const QString name = "guide:" + program;
    auto* window = parent != nullptr ? parent->findChild<GuideWindow*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (window == nullptr)
        window = new GuideWindow(parent, program, about);
    window->show();
    window->raise();
    window->activateWindow();
}

void InstallGuideKey(QWidget* window, const QString& program, const std::function<void()>& about)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window, [window, program, about] { ShowGuide(window, program, about); });
}

}  // namespace shell
