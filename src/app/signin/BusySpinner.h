#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace kavori {

// A small turning arc shown while a request runs.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(QWidget* parent = nullptr);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor m_color;
    qreal m_rotation = 0;
    QVariantAnimation* m_turn;
};

} // namespace kavori
