#pragma once

#include <QWidget>

namespace kavori {

// The 1-point hairline between list rows, indented from the leading edge.
class KavoriInsetDivider : public QWidget {
    Q_OBJECT
public:
    explicit KavoriInsetDivider(qreal inset, QWidget* parent = nullptr);

    QSize sizeHint() const override { return { int(m_inset) + 1, 1 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_inset;
};

} // namespace kavori
