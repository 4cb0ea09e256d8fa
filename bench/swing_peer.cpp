// The peer of a swinging lab: a bare toolkit window of Dravin's size that repaints in full
// 100 times a second the shapes Dravin animates (the disc with its thick rim, four spokes,
// the load, the two stopwatch lines), with nothing of the suite in between. The swing
// measure compares the CPU of the two.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

class SwingingPeer final : public QWidget {
public:
    SwingingPeer()
    {
        setFixedSize(800, 580);
        setWindowTitle("swing peer");
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_angle += 0.02;
            update();
        });
        m_timer.start(10);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QRectF(60, 20, 230, 230));
        const double swing = 1.57 + 0.6 * std::sin(m_angle);
        const QPointF axle(175, 135);
        p.setPen(QPen(Qt::black, 1));
        for (int spoke = 0; spoke < 4; ++spoke) {
            const double phi = swing + 0.8 - spoke * 1.5708;
            p.drawLine(axle, axle + QPointF(116 * std::cos(phi), 116 * std::sin(phi)));
        }
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(QColor(150, 150, 150));
        const QPointF load = axle + QPointF(122 * std::cos(swing), 122 * std::sin(swing));
        p.drawEllipse(load, 35, 35);
        p.setPen(Qt::black);
        p.drawText(QPointF(300, 290), QString("Время 10 колебаний 0 мин. %1 сек.").arg(static_cast<int>(m_angle) % 60));
        p.drawText(QPointF(300, 335), "Время 20 колебаний 0 мин. 0 сек.");
    }

private:
    QTimer m_timer;
    double m_angle = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SwingingPeer peer;
    peer.show();
    return QApplication::exec();
}
