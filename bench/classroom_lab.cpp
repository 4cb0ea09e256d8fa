// A real lab window of the classroom measure: Mirtel's dialog on the real services (the
// journal in $FIZIKA_DIR, the waits on the window's own timers), its table holding five
// runs, saved again and again at the moments the other computers save, as a student would
// press Сохранить результаты: J of the first row typed anew, the registration answered.
//   classroom_lab NAME BLOCKS START-MS EVERY-MS
// Block k is pressed at START-MS + k × EVERY-MS; its surname and J are "NAME-kkkk". One line
// per block on standard output, as classroom_writer prints them:
//   L1 3 saved END-MS TOOK-MS | L1 3 busy END-MS TOOK-MS | L1 3 failed END-MS TOOK-MS <message>

#include "mirtel/lab/mirtel_dlg.h"
#include "mirtel/resources/mirtel_resources.h"
#include "shell/core/format.h"
#include "shell/qt/dialog_widget.h"
#include "shell/system_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Presses the save button at each block's moment and watches what becomes of the save.
class Student {
public:
    Student(CMirtelDlg& lab, std::string name, int blocks, long long start, long long every)
        : m_lab(lab), m_name(std::move(name)), m_blocks(blocks), m_start(start), m_every(every)
    {
        m_watch.setInterval(5);
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Watch(); });
        ScheduleNext();
    }

private:
    void ScheduleNext()
    {
        if (m_k == m_blocks) {
            QApplication::quit();
            return;
        }
        const long long wait = m_start + m_k * m_every - NowMs();
        QTimer::singleShot(static_cast<int>(wait > 0 ? wait : 0), [this] { Press(); });
    }

    std::string Tag() const { return shell::Printf("%s-%04d", m_name.c_str(), m_k); }

    void Press()
    {
        m_lab.GetDlgItem(mirtel::kJIds[1]).SetWindowText(Tag());
        m_began = NowMs();
        m_pressed = false;
        m_watch.start();
        QTest::mouseClick(m_lab.Widget()->Control(mirtel::IDC_SAVE_RESULTS), Qt::LeftButton);
        m_pressed = true;
    }

    // The registration is answered, a message is read and closed, a save that is through ends the block.
    void Watch()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const bool busy = box->text().contains("занят");
            End(busy ? "busy" : "failed", busy ? "" : " " + box->text().simplified().toStdString());
            box->accept();
            return;
        }
        if (modal) {
            const QList<QLineEdit*> edits = modal->findChildren<QLineEdit*>();
            if (edits.size() == 2) {
                edits[0]->setText(QString::fromStdString(Tag()));
                edits[1]->setText("класс");
                for (QPushButton* button : modal->findChildren<QPushButton*>())
                    if (button->text() == "OK")
                        button->click();
            }
            return;
        }
        if (m_pressed && !m_lab.HasUnsavedResults())
            End("saved", "");
    }

    void End(const char* what, const std::string& why)
    {
        if (!m_watch.isActive())
            return;
        m_watch.stop();
        const long long ended = NowMs();
        std::printf("%s %d %s %lld %lld%s\n", m_name.c_str(), m_k, what, ended, ended - m_began, why.c_str());
        ++m_k;
        ScheduleNext();
    }

    CMirtelDlg& m_lab;
    std::string m_name;
    int m_blocks;
    long long m_start;
    long long m_every;
    int m_k = 0;
    long long m_began = 0;
    bool m_pressed = false;
    QTimer m_watch;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: classroom_lab NAME BLOCKS START-MS EVERY-MS\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CMirtelDlg lab(shell::SystemServices());
    lab.Create();
    // Five runs as the table shows them at the end of each.
    for (int row = 1; row <= 5; ++row) {
        lab.m_model.m_aR[row] = 0.017f;
        lab.m_model.m_aT[row] = 37.84f;
        lab.m_model.m_aN1[row] = 19.894373f;
        lab.m_model.m_aN2[row] = 30.557755f;
    }
    lab.UpdateData(false);
    lab.GetDlgItem(mirtel::IDC_SAVE_RESULTS).EnableWindow(true);
    Student student(lab, argv[1], std::atoi(argv[2]), std::atoll(argv[3]), std::atoll(argv[4]));
    return application.exec();
}
