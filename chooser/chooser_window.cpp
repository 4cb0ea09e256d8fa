#include "chooser_window.h"

#include "shell/qt/typeface.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct LabEntry {
    const char* program;
    const char* title;
};

constexpr LabEntry kLabs[] = {
    {"Kessor", "Проверка закона сохранения импульса"},
    {"Varnok", "Определение отношения теплоёмкостей воздуха Cp/Cv"},
    {"Pellim", "Машина Атвуда"},
    {"Dravin", "Физический маятник"},
    {"Mirtel", "Маховик: момент инерции по падению груза"},
};

}  // namespace

int RunLabChooser(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Физический практикум");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(shell::UiFont(15));

    QWidget window;
    window.setWindowTitle("Физический практикум");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Выберите лабораторную работу:"));
    for (const LabEntry& lab : kLabs) {
        auto* button = new QPushButton(QString("%1  (%2)").arg(QString::fromUtf8(lab.title), lab.program));
        button->setStyleSheet("text-align: left; padding: 6px 12px;");
        QObject::connect(button, &QPushButton::clicked, &window, [&window, program = QString(lab.program)] {
            const QString path = QDir(QApplication::applicationDirPath()).filePath(program);
            if (!QProcess::startDetached(path, {})) {
                QMessageBox::warning(&window, window.windowTitle(), "Не удалось запустить " + path);
                return;
            }
            window.close();
        });
        layout->addWidget(button);
    }
    window.show();
    return QApplication::exec();
}

