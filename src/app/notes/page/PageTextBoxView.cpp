/*
 * Draws a text box as a rounded card of bulleted, numbered and plain lines, and turns clicks,
 * double clicks and drags into calls on the actions the host supplied. setContent stores the
 * record and sizes the view. One routine, layoutLines, both measures and paints, so the height and
 * the drawn text follow the same wrapping. A drag moves the widget only while the mouse button is
 * held; on release the widget goes back to where it started and the new position is reported.
 * Hovering runs one fade shared by the border and the two buttons.
 */
#include "app/notes/page/PageTextBoxView.h"

#include "app/notes/page/PageIcons.h"
#include "app/notes/page/PagePalette.h"
#include "app/notes/page/PageRules.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace kavori {

namespace {

constexpr qreal padding = 12;
// Kept free of text at the right whenever the box has an edit or delete action, even while the
// buttons are hidden, so the text does not wrap anew on hover.
constexpr qreal buttonGutter = 36;
constexpr qreal lineGap = 5;
// Space between the wrapped parts of one line; lineGap separates the lines themselves.
constexpr qreal wrapSpacing = 4;
constexpr qreal bulletColumn = 12;
constexpr qreal bulletGap = 8;
constexpr qreal numberColumn = 18;
constexpr qreal numberGap = 6;

QFont bulletFont()
{
    return KavoriFont::ui(14, QFont::Bold);
}

QFont numberFont()
{
    return KavoriFont::ui(13, QFont::DemiBold);
}

} // namespace

PageTextBoxView::PageTextBoxView(QWidget* parent)
    : QWidget(parent)
    , m_hoverFade(new AnimatedValue(0, this))
    , m_edit(KavoriButton::icon(QStringLiteral("pencil"), 22, 10.5, this))
    , m_delete(KavoriButton::icon(QStringLiteral("trash"), 22, 10.5, this))
{
    ensurePageIcons();
    setAttribute(Qt::WA_Hover);
    // Moves now arrive with no button held too, which is why mouseMoveEvent checks m_pressed
    // first.
    setMouseTracking(true);
    plainText::setToolTip(m_edit, tr("Edit text…"));
    plainText::setToolTip(m_delete, tr("Delete text box"));
    m_edit->resize(m_edit->sizeHint());
    m_delete->resize(m_delete->sizeHint());
    m_edit->hide();
    m_delete->hide();
    // Actions are copied before they run: the host replaces them while it handles the call.
    connect(m_edit, &QAbstractButton::clicked, this, [this] {
        if (auto edit = m_actions.onEdit)
            edit();
    });
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (auto remove = m_actions.onDelete)
            remove();
    });
    // Nearly transparent buttons are hidden outright, so they do not take presses meant for the
    // box.
    connect(m_hoverFade, &AnimatedValue::valueChanged, this, [this] {
        m_edit->setFadeOpacity(m_hoverFade->value());
        m_delete->setFadeOpacity(m_hoverFade->value());
        m_edit->setVisible(m_actions.onEdit && m_hoverFade->value() > 0.01);
        m_delete->setVisible(m_actions.onDelete && m_hoverFade->value() > 0.01);
        update();
    });
}

// Sizes the view but does not position it; placing it on the page is left to the caller.
void PageTextBoxView::setContent(
    const TextBox& box, bool slatePaper, const QColor& lineColor, double maxWidth, QSizeF pageSize, Actions actions)
{
    m_box = box;
    m_slate = slatePaper;
    m_lineColor = lineColor;
    m_maxWidth = maxWidth;
    m_pageSize = pageSize;
    // Must be stored before the height is worked out: hasButtons reads the actions, and the gutter
    // narrows the text.
    m_actions = std::move(actions);
    const bool show = m_hoverFade->value() > 0.01;
    m_edit->setVisible(m_actions.onEdit && show);
    m_delete->setVisible(m_actions.onDelete && show);
    const int width = int(std::ceil(m_maxWidth));
    resize(width, heightForWidth(width));
    // Needs the new width, so it follows the resize.
    placeButtons();
    update();
}

// Fills from the right edge. At a width of 180, delete goes to x = 153 and edit to 129; without a
// delete action, edit takes 153.
void PageTextBoxView::placeButtons()
{
    qreal right = width() - 5;
    if (m_actions.onDelete) {
        m_delete->move(int(right - 22), 5);
        right -= 22 + 2;
    }
    if (m_actions.onEdit)
        m_edit->move(int(right - 22), 5);
}

// Coordinates start at the inner top-left corner, so a caller that paints moves the painter there
// first.
qreal PageTextBoxView::layoutLines(QPainter* painter, qreal innerWidth) const
{
    QFont font = KavoriFont::bodyMedium();
    font.setWeight(m_box.isBold.value_or(false) ? QFont::DemiBold : QFont::Normal);
    font.setItalic(m_box.isItalic.value_or(false));
    const bool underline = m_box.isUnderline.value_or(false);
    const QColor ink = pagePalette::objectInk(m_slate);
    const QColor marker = pagePalette::objectAccent(m_slate);

    qreal y = 0;
    bool first = true;
    for (const pageRules::ParsedLine& line : pageRules::parsedLines(m_box.text)) {
        if (!first)
            y += lineGap;
        first = false;
        qreal textX = 0;
        QString label;
        QFont labelFont;
        qreal labelColumn = 0;
        if (line.kind == pageRules::LineKind::bullet) {
            label = QStringLiteral("•");
            labelFont = bulletFont();
            labelColumn = bulletColumn;
            textX = bulletColumn + bulletGap;
        } else if (line.kind == pageRules::LineKind::numbered) {
            label = line.label;
            labelFont = numberFont();
            // A label wider than the column pushes the text along: a label up to 18 wide puts the
            // text at 24, one of 25 puts it at 31.
            labelColumn = std::max(numberColumn, fixedDigitsWidth(labelFont, label));
            textX = labelColumn + numberGap;
        }
        // In a box narrower than its markers and margins this keeps the line width positive.
        const qreal textWidth = std::max<qreal>(innerWidth - textX, 1);

        QTextLayout layout(line.text, font);
        QTextOption option;
        // A word longer than the line is broken inside, so it does not run out of the box.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        if (underline) {
            QTextCharFormat format;
            format.setFontUnderline(true);
            QColor under = ink;
            under.setAlphaF(0.75f);
            format.setUnderlineColor(under);
            layout.setFormats({ QTextLayout::FormatRange { 0, int(line.text.size()), format } });
        }
        layout.beginLayout();
        qreal lineY = 0;
        // The marker is set in another font, so it is aligned by the baseline of the first wrapped
        // line and not by its top.
        qreal firstAscent = QFontMetricsF(font).ascent();
        int count = 0;
        while (true) {
            QTextLine textLine = layout.createLine();
            if (!textLine.isValid())
                break;
            textLine.setLineWidth(textWidth);
            // Spacing goes only between wrapped parts: three of height 18 take 3 × 18 + 2 × 4 =
            // 62.
            if (count > 0)
                lineY += wrapSpacing;
            textLine.setPosition(QPointF(0, lineY));
            if (count == 0)
                firstAscent = textLine.ascent();
            lineY += textLine.height();
            ++count;
        }
        layout.endLayout();
        // An empty line still takes a full font height, so blank lines in the text stay visible as
        // space.
        const qreal blockHeight = std::max(lineY, QFontMetricsF(font).height());

        if (painter) {
            painter->setPen(ink);
            layout.draw(painter, QPointF(textX, y));
            if (!label.isEmpty()) {
                painter->setFont(labelFont);
                painter->setPen(marker);
                const QFontMetricsF fm(labelFont);
                const qreal baseline = y + firstAscent;
                if (line.kind == pageRules::LineKind::bullet) {
                    const qreal w = fm.horizontalAdvance(label);
                    painter->drawText(QPointF((labelColumn - w) / 2, baseline), label);
                } else {
                    const qreal w = fixedDigitsWidth(labelFont, label);
                    // The rectangle's top is the baseline less the label's ascent, and its right
                    // edge is the column's, so short numbers line up on the right.
                    drawFixedDigits(*painter, QRectF(labelColumn - w, baseline - fm.ascent(), w, fm.height()),
                        Qt::AlignRight | Qt::AlignTop, label);
                }
            }
        }
        y += blockHeight;
    }
    return y;
}

// At a width of 180 the text gets 180 − 24 − 36 = 120 with buttons and 156 without. paintEvent
// must subtract the same amounts, or the text would wrap differently from what was measured here.
int PageTextBoxView::heightForWidth(int width) const
{
    const qreal inner = width - 2 * padding - (hasButtons() ? buttonGutter : 0);
    return int(std::ceil(layoutLines(nullptr, inner) + 2 * padding));
}

QSize PageTextBoxView::sizeHint() const
{
    const int width = int(std::ceil(m_maxWidth));
    return { width, heightForWidth(width) };
}

void PageTextBoxView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = painting::roundedRect(card, 10);
    p.fillPath(shape, pagePalette::textBoxFill(m_slate));

    const qreal hover = m_hoverFade->value();
    QPen rest(m_lineColor, 1, Qt::CustomDashLine);
    // Dash lengths count in pen widths, so at width 1 this is 4 on and 3 off.
    rest.setDashPattern({ 4, 3 });
    if (hover < 1) {
        p.setOpacity(1 - hover);
        p.strokePath(shape, rest);
    }
    if (hover > 0) {
        QColor solid = pagePalette::objectInk(m_slate);
        solid.setAlphaF(0.28f);
        p.setOpacity(hover);
        p.strokePath(shape, QPen(solid, 1));
    }
    // Back to full, so the text does not fade with the border.
    p.setOpacity(1);

    const qreal inner = width() - 2 * padding - (hasButtons() ? buttonGutter : 0);
    p.translate(padding, padding);
    layoutLines(&p, inner);
}

void PageTextBoxView::setHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    m_hoverFade->animateTo(hovering ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    update();
}

void PageTextBoxView::enterEvent(QEnterEvent*)
{
    setHovering(true);
}

// Qt sends a parent no leave event when the pointer moves onto its child, so reaching for a button
// does not end the hover.
void PageTextBoxView::leaveEvent(QEvent*)
{
    setHovering(false);
}

void PageTextBoxView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // The base class ignores the press, so it passes on to the parent widget.
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    // Global coordinates, because the view moves under the pointer and local ones would shift with
    // it.
    m_pressGlobal = event->globalPosition();
    m_restPos = pos();
}

void PageTextBoxView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPointF delta = event->globalPosition() - m_pressGlobal;
    // Small shakes of the hand stay a click: (3, 2) is 3.6 points and waits, (3, 3) is 4.2 and
    // starts the drag. Once started, a drag goes on even if the pointer comes back within the
    // threshold.
    if (!m_dragging && std::hypot(delta.x(), delta.y()) < pageRules::dragThreshold)
        return;
    m_dragging = true;
    if (!m_actions.onMove)
        return;
    m_dragOffset = delta;
    // Worked out from the resting place each time, so rounding to whole pixels does not add up.
    move(m_restPos + delta.toPoint());
}

void PageTextBoxView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    // All drag state is cleared before the host is called, so isDragging is already false when it
    // lays the page out again.
    m_pressed = false;
    const bool dragged = m_dragging;
    m_dragging = false;
    // Taken from the release itself, so movement since the last move event still counts.
    const QPointF delta = event->globalPosition() - m_pressGlobal;
    m_dragOffset = {};
    if (!dragged || !m_actions.onMove)
        return;
    // The record still holds the old position, so the view returns there until the host places it
    // again.
    move(m_restPos);
    const QPointF to = pageRules::textBoxDragEnd(m_box.x, m_box.y, delta.x(), delta.y(), m_pageSize);
    // Last: the host may replace this view while it handles the move.
    auto moveTo = m_actions.onMove;
    moveTo(to.x(), to.y());
}

// The default handler would treat the second press as an ordinary one; without it m_pressed stays
// false and a double click cannot begin a drag.
void PageTextBoxView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (auto edit = m_actions.onEdit)
        edit();
}

void PageTextBoxView::fillContextMenu(QMenu& menu)
{
    if (m_actions.onEdit) {
        // A copy, so the entry keeps its action if setContent runs while the menu is open.
        auto edit = m_actions.onEdit;
        menu.addAction(tr("Edit text…"), this, [edit] { edit(); });
    }
    if (m_actions.onDelete) {
        auto remove = m_actions.onDelete;
        menu.addAction(tr("Delete text box"), this, [remove] { remove(); });
    }
}

void PageTextBoxView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    fillContextMenu(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

} // namespace kavori
