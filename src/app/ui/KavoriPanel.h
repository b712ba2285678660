#pragma once

#include <QWidget>

namespace kavori {

// An opaque panel: the surface fill and a hairline outline with the given corner radius, drawn
// for the current appearance. Its children and layout are the owner's.
class KavoriPanel : public QWidget {
    Q_OBJECT
public:
    explicit KavoriPanel(qreal cornerRadius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_cornerRadius;
};

} // namespace kavori
