#pragma once

// A dark desktop theme under a lab, and what it must leave readable. Test programs that
// include this link the toolkit themselves.

#include "shell/qt/lab_palette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace testing_support {

// Whose colours a program shows over the desktop's: a lab sets its own palette, the teachers'
// program keeps the desktop's.
enum class ProgramPalette { Lab, Desktop };

// The desktop's colours turn dark, light text on a dark face, before the program starts; a lab
// then sets its own palette as its start-up does. The desktop's colours come back afterwards.
class DarkDesktop {
public:
    explicit DarkDesktop(ProgramPalette program = ProgramPalette::Lab) : m_before(QApplication::palette())
    {
        QPalette dark(QColor(230, 230, 230), QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        if (program == ProgramPalette::Lab)
            shell::UseLabPalette();
    }
    ~DarkDesktop() { QApplication::setPalette(m_before); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette m_before;
};

// Relative luminance of a colour on the screen, 0 black to 1 white.
inline double Luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The contrast of a caption on the screen: its darkest and its lightest pixel against the
// colour most of its area shows, the face behind it; whichever is the larger.
inline double CaptionContrast(const QImage& screen, const QRect& area)
{
    std::map<QRgb, int> counts;
    double darkest = 1, lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = screen.pixelColor(QPoint(x, y) * screen.devicePixelRatio());
            ++counts[colour.rgb()];
            darkest = std::min(darkest, Luminance(colour));
            lightest = std::max(lightest, Luminance(colour));
        }
    const auto face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const double background = Luminance(QColor(face->first));
    return std::max((background + 0.05) / (darkest + 0.05), (lightest + 0.05) / (background + 0.05));
}

// Every available label, group box, button, check box and radio caption of a shown dialog
// stands out from the face behind it by the 4.5:1 that text needs at least. (The lab's black
// on its grey measures 11:1; a focused button's tinted face 6:1; light desktop text 1.6:1.)
inline void ExpectCaptionsReadable(QWidget* dialog)
{
    const QImage screen = dialog->grab().toImage();
    int captions = 0;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        QString text;
        QRect area = QRect(control->mapTo(dialog, QPoint(0, 0)), control->size());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            text = box->title();
            // Only the caption's line, left of the frame's corner to past the text.
            area.setHeight(box->fontMetrics().height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        }
        if (text.trimmed().isEmpty() || !control->isVisible() || !control->isEnabled())
            continue;
        ++captions;
        EXPECT_GE(CaptionContrast(screen, area), 4.5) << text.toStdString();
    }
    EXPECT_GT(captions, 0) << "the dialog shows captions";
}

}  // namespace testing_support
