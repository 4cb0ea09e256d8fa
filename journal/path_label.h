#pragma once

#include <QLabel>

namespace journal {

// A path shown in whatever room the row leaves it, shortened in the middle where it must be;
// the whole path is in its tooltip and is what a screen reader reads.
class PathLabel final : public QLabel {
public:
    explicit PathLabel(const QString& accessibleName, QWidget* parent = nullptr);

    void SetPath(const QString& path);
    const QString& Path() const { return m_path; }

    // The hints follow the whole path, not the shortened text, so shortening moves nothing.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_path;
};

}  // namespace journal
