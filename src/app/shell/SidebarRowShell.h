#pragma once

#include "app/ui/Colors.h"

#include <QAbstractButton>

namespace kavori {

class AnimatedValue;

// The shell shared by the sidebar's and the account menu's rows: a flat button of fixed height
// on a rounded background that shows the selection wash, or the hover wash while the pointer is
// over it. Subclasses paint the content inside the horizontal padding.
class SidebarRowShell : public QAbstractButton {
    Q_OBJECT
public:
    SidebarRowShell(qreal padding, qreal height, qreal radius, QWidget* parent = nullptr);

    bool isHovering() const { return m_hovering; }
    bool isSelectedRow() const { return m_selected; }
    void setSelectedRow(bool selected);
    // Rows on the sidebar paint its colour under themselves and are opaque, so a row's repaint
    // (a ticking badge, a hover wash) stops at the row instead of repainting the sidebar behind.
    void setOnSidebar(bool onSidebar);
    // While the sidebar moves (drawn through its motion, see-through) no row may pass for opaque:
    // the window would then leave the pixels under it as they were, showing through the fade.
    void setSeeThrough(bool seeThrough);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The rectangle inside the padding; content is laid out left to right with 10 pt spacing.
    virtual void paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme) = 0;
    virtual qreal contentMinimumWidth() const { return 0; }
    // The colour of primary text and symbols: ink while hovering or selected, else soft.
    QColor foreground(ColorScheme scheme) const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // A rectangle laid out from the leading edge, where it shows: mirrored in a right-to-left layout.
    QRectF visual(const QRectF& logical) const;
    // The rectangle paintContent() is given.
    QRectF contentRect() const { return QRectF(rect()).adjusted(m_padding, 0, -m_padding, 0); }
    // Whether a rectangle touches what the paint under way redraws: content outside it (the
    // symbol and title while only a badge ticks) is neither laid out nor drawn.
    bool exposed(const QRectF& r) const { return m_exposed.intersects(r.toAlignedRect().adjusted(-1, -1, 1, 1)); }
    // What the paint under way redraws.
    const QRect& exposedArea() const { return m_exposed; }

    static constexpr qreal spacing = 10;
    static constexpr qreal symbolFrame = 18;

private:
    void setHovering(bool hovering);

    qreal m_padding;
    qreal m_height;
    qreal m_radius;
    bool m_selected = false;
    bool m_hovering = false;
    bool m_onSidebar = false;
    bool m_seeThrough = false;
    AnimatedValue* m_hover;
    QRect m_exposed;
};

} // namespace kavori
