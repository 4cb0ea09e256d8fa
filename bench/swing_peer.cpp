// The peers a moving lab is measured against: bare toolkit windows of Dravin's size, with
// nothing of the suite in between, stepping 100 times a second.
//   swing_peer          repaints in full the shapes Dravin animates (the disc with its thick
//                       rim, four spokes, the load, the two stopwatch lines): the bare peer
//   swing_peer --load [STEPS-A-SECOND [FRAMES-A-SECOND]]
//                       repaints only the square of a moving 72 px load, its old place and
//                       its new: the toolkit's floor for a frame that changes little; with a
//                       rate, at a lab's own pace, where each frame starts from a program
//                       that has stood still since the last one; with a rate of frames, the
//                       steps between two frames shown in one, as the labs show theirs at
//                       the screen's refresh
//   swing_peer --maximised
//                       the bare peer in a frame with a File and a Help menu, maximised as
//                       the views of Kessor and Varnok open: the least a view's start costs
// With FIZLAB_FIRST_FRAME_REPORT=1 it ends after its first frame, as the labs do: the bare
// window the start-up measure compares them with.

#include "shell/qt/first_frame_report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr QPointF kAxle(175, 135);

// Where the load stands at a phase of the swing.
QPointF LoadCentre(double phase)
{
    const double swing = 1.57 + 0.6 * std::sin(phase);
    return kAxle + QPointF(122 * std::cos(swing), 122 * std::sin(swing));
}

class SwingingPeer final : public QWidget {
public:
    SwingingPeer(bool loadOnly, double stepsASecond, double framesASecond = 0) : m_loadOnly(loadOnly)
    {
        setFixedSize(800, 580);
        setWindowTitle(loadOnly ? "load peer" : "swing peer");
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const QRect before = LoadSquare();
            m_phase += 0.02;
            m_unshown |= m_loadOnly ? before.united(LoadSquare()) : rect();
            if (!m_frame.isActive())
                Show();
        });
        m_timer.start(static_cast<int>(std::lround(1000 / stepsASecond)));
        // What comes sooner than a frame after the last one waits for the next.
        m_frameMs = framesASecond > 0 ? 1000 / framesASecond : 0;
        m_frame.setTimerType(Qt::PreciseTimer);
        m_frame.setSingleShot(true);
        connect(&m_frame, &QTimer::timeout, this, [this] { Show(); });
        m_sincePaint.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_sincePaint.restart();
        QPainter p(this);
        p.fillRect(event->rect(), QColor(192, 192, 192));
        p.setRenderHint(QPainter::Antialiasing);
        if (m_loadOnly) {
            DrawLoad(p, 34);  // 68 px across and a 4 px rim: 72 px
            return;
        }
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QRectF(60, 20, 230, 230));
        const double swing = 1.57 + 0.6 * std::sin(m_phase);
        p.setPen(QPen(Qt::black, 1));
        for (int spoke = 0; spoke < 4; ++spoke) {
            const double phi = swing + 0.8 - spoke * 1.5708;
            p.drawLine(kAxle, kAxle + QPointF(116 * std::cos(phi), 116 * std::sin(phi)));
        }
        DrawLoad(p, 35);
        p.setPen(Qt::black);
        p.drawText(QPointF(300, 290), QString("Время 10 колебаний 0 мин. %1 сек.").arg(static_cast<int>(m_phase) % 60));
        p.drawText(QPointF(300, 335), "Время 20 колебаний 0 мин. 0 сек.");
    }

private:
    void Show()
    {
        const double wait = m_frameMs - static_cast<double>(m_sincePaint.nsecsElapsed()) / 1e6;
        if (wait > 0) {
            m_frame.start(static_cast<int>(std::ceil(wait)));
            return;
        }
        update(std::exchange(m_unshown, QRect()));
    }

    void DrawLoad(QPainter& p, double radius) const
    {
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(LoadCentre(m_phase), radius, radius);
    }

    // The 72 px square the load covers, in whole pixels.
    QRect LoadSquare() const
    {
        const QPointF centre = LoadCentre(m_phase);
        return QRectF(centre - QPointF(36, 36), QSizeF(72, 72)).toAlignedRect();
    }

    QTimer m_timer;
    QTimer m_frame;
    QElapsedTimer m_sincePaint;
    double m_frameMs = 0;
    QRect m_unshown;
    double m_phase = 0;
    bool m_loadOnly;
};

}  // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    const bool loadOnly = std::strcmp(mode, "--load") == 0;
    const double stepsASecond = loadOnly && argc > 2 ? std::atof(argv[2]) : 100;
    if (!(stepsASecond >= 1 && stepsASecond <= 1000)) {
        std::fprintf(stderr, "swing_peer: steps a second from 1 to 1000, not %s\n", argv[2]);
        return 2;
    }
    const double framesASecond = loadOnly && argc > 3 ? std::atof(argv[3]) : 0;
    if (argc > 3 && !(framesASecond >= 1 && framesASecond <= 1000)) {
        std::fprintf(stderr, "swing_peer: frames a second from 1 to 1000, not %s\n", argv[3]);
        return 2;
    }
    QApplication application(argc, argv);
    if (std::strcmp(mode, "--maximised") == 0) {
        QMainWindow frame;
        frame.menuBar()->addMenu("&File")->addAction("E&xit", &frame, &QWidget::close);
        frame.menuBar()->addMenu("&Help");
        auto* peer = new SwingingPeer(false, 100);  // the frame's from here on
        peer->setMinimumSize(0, 0);
        peer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        shell::WatchFirstFrame(peer);
        frame.setCentralWidget(peer);
        const QRect screen = QApplication::primaryScreen()->geometry();
        frame.setGeometry(0, 0, screen.width() + 20, screen.height());
        frame.showMaximized();
        return QApplication::exec();
    }
    SwingingPeer peer(loadOnly, stepsASecond, framesASecond);
    shell::WatchFirstFrame(&peer);
    peer.show();
    return QApplication::exec();
}
