#pragma once

#include <QWidget>

namespace kavori {

// The capsule that marks a page with recorded lecture audio.
class PageAudioBadge : public QWidget {
    Q_OBJECT
public:
    explicit PageAudioBadge(QWidget* parent = nullptr);
    void setPaper(const QString& paper);
    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_paper;
};

} // namespace kavori
