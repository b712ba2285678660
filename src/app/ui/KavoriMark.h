#pragma once

#include "KavoriAccent.h"

#include <QWidget>

class QPainter;

namespace kavori {

// The logo mark drawn from shapes: a slightly flattened fruit in the accent with a green leaf.
void paintKavoriMark(QPainter& painter, const QRectF& square, KavoriAccent accent, ColorScheme scheme);

class KavoriMark : public QWidget {
    Q_OBJECT
public:
    KavoriMark(KavoriAccent accent, qreal size, QWidget* parent = nullptr);

    void setAccent(KavoriAccent accent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KavoriAccent m_accent;
    qreal m_size;
};

} // namespace kavori
