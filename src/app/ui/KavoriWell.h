#pragma once

#include "app/ui/Colors.h"

#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kavori {

// A rounded well behind a field, a list or a group of controls: the raised container fill (or
// the surface) with an optional 1-point outline, read from the appearance each time it paints.
// Its children and layout are the owner's. A capsule well rounds its ends by half its height,
// whatever height it is given.
class KavoriWell : public QWidget {
    Q_OBJECT
public:
    enum class Fill { containerHigh, surface };

    explicit KavoriWell(qreal radius, QWidget* parent = nullptr, Fill fill = Fill::containerHigh);
    // A capsule of the raised container fill.
    static KavoriWell* capsule(QWidget* parent = nullptr);

    // An outline always, coloured from the scheme when painted (none: no outline). Fill and
    // outline then sit inside the widget by half the line, so the line falls on whole pixels.
    void setOutline(std::function<QColor(ColorScheme)> outline);
    // The outline colour, but only while `field` (inside the well) has keyboard focus.
    void outlineWhileFocused(QWidget* field);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPainterPath shape(const QRectF& rect) const;

    qreal m_radius;
    bool m_capsule = false;
    Fill m_fill;
    std::function<QColor(ColorScheme)> m_outline;
    QPointer<QWidget> m_focusField;
};

} // namespace kavori
