#pragma once

#include "core/notes/TextBox.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <functional>

class QMenu;
class QPainter;

namespace kavori {

class AnimatedValue;
class KavoriButton;

// One typed text box on a page: its lines (bullets, numbers, plain) in a light rounded card.
// It never changes the record; editing, deleting and moving leave through its actions, and the
// box shows its new place when the canvas hands it the updated record.
class PageTextBoxView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onEdit;
        std::function<void()> onDelete;
        std::function<void(double x, double y)> onMove;
    };

    explicit PageTextBoxView(QWidget* parent = nullptr);

    // maxWidth is the box's exact width; pageSize only turns a drag into page fractions.
    void setContent(const TextBox& box, bool slatePaper, const QColor& lineColor, double maxWidth, QSizeF pageSize,
        Actions actions);
    const TextBox& box() const { return m_box; }

    bool isHovering() const { return m_hovering; }
    // Being dragged to another place: the pointer, not the page, places it until it is dropped.
    bool isDragging() const { return m_dragging; }
    QPointF dragOffset() const { return m_dragOffset; }
    // The entries the context menu offers, in order (none without actions).
    void fillContextMenu(QMenu& menu);
    KavoriButton* editButton() const { return m_edit; }
    KavoriButton* deleteButton() const { return m_delete; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool hasButtons() const { return bool(m_actions.onEdit) || bool(m_actions.onDelete); }
    // Lays the lines out in the inner width; paints them too when a painter is given. Returns
    // the content height.
    qreal layoutLines(QPainter* painter, qreal innerWidth) const;
    void setHovering(bool hovering);
    void placeButtons();

    TextBox m_box;
    bool m_slate = false;
    QColor m_lineColor;
    double m_maxWidth = 180;
    QSizeF m_pageSize;
    Actions m_actions;

    bool m_hovering = false;
    AnimatedValue* m_hoverFade;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressGlobal;
    QPoint m_restPos;
    QPointF m_dragOffset;
    KavoriButton* m_edit;
    KavoriButton* m_delete;
};

} // namespace kavori
