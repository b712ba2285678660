/*
 * Draws a push button by hand and animates its reaction to the pointer. A factory resolves the
 * look's parameters into measurements, which the size hint and the painting both read afterwards.
 * Content is measured in one place, and the hint, the spinner's position and the painting depend
 * on that measurement to agree. Hover and press each have an animated value whose changes only
 * request a repaint; the paint then turns them into colour and scale, so neither alters the
 * layout.
 */
#include "KavoriButton.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriFont.h"
#include "KavoriIcons.h"
#include "KavoriSpinner.h"
#include "Painting.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kavori {

ButtonMetrics primaryMetrics(bool compact, std::optional<qreal> minHeight)
{
    // An explicit minimum wins over the compact default but leaves the compact paddings and font
    // alone: compact with 50 gives a height of 50 and still a font size of 12.5.
    const qreal height = minHeight.value_or(compact ? 28 : 40);
    ButtonMetrics m;
    m.weight = QFont::DemiBold;
    m.fontSize = compact ? 12.5 : (height >= 46 ? 14.5 : 14);
    m.paddingH = compact ? 12 : 22;
    m.paddingV = compact ? 5 : 10;
    m.minHeight = height;
    return m;
}

ButtonMetrics secondaryMetrics(bool compact)
{
    ButtonMetrics m;
    m.weight = QFont::Medium;
    m.fontSize = compact ? 12.5 : 14;
    m.paddingH = compact ? 12 : 20;
    m.paddingV = compact ? 5 : 10;
    m.minHeight = compact ? 28 : 40;
    return m;
}

ButtonMetrics quietMetrics(qreal fontSize)
{
    ButtonMetrics m;
    m.weight = QFont::Medium;
    m.fontSize = fontSize;
    m.paddingH = 10;
    m.paddingV = 6;
    return m;
}

ButtonMetrics iconMetrics(qreal size)
{
    ButtonMetrics m;
    m.weight = QFont::Medium;
    m.fontSize = 13;
    m.fixedSide = size;
    m.pressedScale = 0.95;
    return m;
}

KavoriButton::KavoriButton(ButtonStyle style, const ButtonMetrics& metrics, QWidget* parent)
    : QAbstractButton(parent)
    , m_style(style)
    , m_metrics(metrics)
    , m_hover(new AnimatedValue(0, this))
    , m_press(new AnimatedValue(1, this))
{
    setAttribute(Qt::WA_Hover);
    // Focus comes by Tab and not by click, so pressing with the mouse does not bring up the focus
    // ring.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto repaint = [this] { update(); };
    connect(m_hover, &AnimatedValue::valueChanged, this, repaint);
    connect(m_press, &AnimatedValue::valueChanged, this, repaint);
    connect(&Appearance::shared(), &Appearance::changed, this, repaint);
    // QAbstractButton also emits released when the pointer is dragged off the held button, so the
    // shrink does not stick.
    connect(this, &QAbstractButton::pressed, this, [this] {
        m_press->animateTo(m_metrics.pressedScale, KavoriMotion::press(), Appearance::shared().reduceMotion());
    });
    connect(this, &QAbstractButton::released, this,
        [this] { m_press->animateTo(1, KavoriMotion::press(), Appearance::shared().reduceMotion()); });
}

KavoriButton* KavoriButton::primary(
    const QString& text, KavoriAccent accent, bool compact, std::optional<qreal> minHeight, QWidget* parent)
{
    auto* b = new KavoriButton(ButtonStyle::primary, primaryMetrics(compact, minHeight), parent);
    b->m_accent = accent;
    b->setText(text);
    return b;
}

KavoriButton* KavoriButton::secondary(const QString& text, bool compact, QWidget* parent)
{
    auto* b = new KavoriButton(ButtonStyle::secondary, secondaryMetrics(compact), parent);
    b->setText(text);
    return b;
}

KavoriButton* KavoriButton::quiet(const QString& text, qreal fontSize, QWidget* parent)
{
    auto* b = new KavoriButton(ButtonStyle::quiet, quietMetrics(fontSize), parent);
    b->setText(text);
    return b;
}

KavoriButton* KavoriButton::icon(const QString& symbol, qreal size, qreal symbolSize, QWidget* parent)
{
    auto* b = new KavoriButton(ButtonStyle::icon, iconMetrics(size), parent);
    b->setSymbol(symbol, symbolSize);
    // Fixed in both directions, since a layout that widened the button would stretch the circle
    // into an ellipse.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

qreal KavoriButton::currentScale() const
{
    // The press target is set under reduce motion too, so the drawn scale has to be held at 1
    // here.
    return Appearance::shared().reduceMotion() ? 1.0 : m_press->value();
}

void KavoriButton::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    update();
}

void KavoriButton::setSymbol(const QString& symbol, qreal symbolSize)
{
    m_symbol = symbol;
    m_symbolSize = symbolSize;
    updateGeometry();
    update();
}

void KavoriButton::setTrailingNumber(const QString& number)
{
    if (m_trailingNumber == number)
        return;
    m_trailingNumber = number;
    updateGeometry();
    update();
}

// Gives whole pixels: 13 becomes 14.3 and so 14, 12 becomes 13.2 and so 13.
qreal KavoriButton::symbolSide() const
{
    // Symbols are drawn a little larger than the text's cap height, like a glyph of the font.
    return std::round(m_symbolSize * 1.1);
}

void KavoriButton::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    // The spinner is made on first use and then kept, hidden while idle; its size comes from the
    // symbol size at that moment.
    if (busy && !m_spinner) {
        m_spinner = new KavoriSpinner(int(symbolSide()), this);
        m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (m_spinner) {
        // m_busy is already set, so the measured content includes the spinner's slot.
        placeSpinner();
        m_spinner->setVisible(busy);
    }
    // With a symbol the hint is unchanged, since the spinner uses the same side; a button with
    // text alone asks for that side plus 6 more while busy.
    updateGeometry();
    update();
}

void KavoriButton::placeSpinner()
{
    if (!m_spinner)
        return;
    // This is the same centred content box as in paintEvent, which leaves the first slot empty for
    // the spinner. A 100 × 40 button with content 60 wide and a side of 14 puts it at x 20, y 13,
    // or at x 66 right to left.
    QRectF box(QPointF(), contentSize());
    box.moveCenter(QRectF(rect()).center());
    const qreal side = symbolSide();
    const qreal left = layoutDirection() == Qt::RightToLeft ? box.right() - side : box.left();
    m_spinner->move(QPointF(left, box.center().y() - side / 2).toPoint());
}

void KavoriButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    placeSpinner();
}

void KavoriButton::setFadeOpacity(qreal opacity)
{
    m_fadeOpacity = opacity;
    update();
}

QFont KavoriButton::labelFont() const
{
    // A checked quiet button stands for the current place (a breadcrumb's last folder).
    const bool current = m_style == ButtonStyle::quiet && isChecked();
    return KavoriFont::ui(m_metrics.fontSize, current ? QFont::DemiBold : m_metrics.weight);
}

// Measures symbol, text and number together, without padding. Gaps of 6 go only beside a text: a
// side of 14, a text of 50 and a number of 16 make 14 + 6 + 50 + 6 + 16 = 92. It must use the font
// the painting uses, or the text would be cut or sit off centre.
QSizeF KavoriButton::contentSize() const
{
    const QFontMetricsF fm(labelFont());
    qreal width = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
    qreal height = fm.height();
    if (!m_trailingNumber.isEmpty())
        width += (text().isEmpty() ? 0 : 6) + fixedDigitsWidth(labelFont(), m_trailingNumber);
    if (!m_symbol.isEmpty() || m_busy) {
        const qreal side = symbolSide();
        width += side + (text().isEmpty() ? 0 : 6);
        height = std::max(height, side);
    }
    return { width, height };
}

QSize KavoriButton::sizeHint() const
{
    if (m_metrics.fixedSide > 0) {
        const int side = int(std::ceil(m_metrics.fixedSide));
        return { side, side };
    }
    const QSizeF content = contentSize();
    const qreal width = content.width() + 2 * m_metrics.paddingH;
    // Content of 92 × 17 in a default primary button gives a width of 92 + 44 = 136 and a height
    // of max(17 + 20, 40) = 40.
    const qreal height = std::max(content.height() + 2 * m_metrics.paddingV, m_metrics.minHeight);
    // A capsule never narrower than it is tall.
    return QSizeF(std::max(width, height), height).toSize().expandedTo(QSize(1, 1));
}

void KavoriButton::paintEvent(QPaintEvent*)
{
    const Appearance& appearance = Appearance::shared();
    const ColorScheme scheme = appearance.scheme();
    const bool enabled = isEnabled();
    const qreal hover = m_hover->value();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Fade and dimming multiply: a disabled button faded to half is drawn at 0.225.
    p.setOpacity(m_fadeOpacity * (enabled ? 1.0 : 0.45));
    const qreal scale = currentScale();
    const QPointF centre = QRectF(rect()).center();
    // The origin moves to the centre first; otherwise the button would shrink towards its top left
    // corner.
    p.translate(centre);
    p.scale(scale, scale);
    p.translate(-centre);

    const QRectF bounds = rect();
    QColor label = kavoriInk(scheme);
    switch (m_style) {
    case ButtonStyle::primary: {
        // Hover shifts fill and label by the same signed amount, positive in the dark scheme and
        // negative in the light one; a disabled button gets no shift.
        const qreal shift = enabled ? hover * (scheme == ColorScheme::dark ? 0.04 : -0.03) : 0;
        p.fillPath(painting::capsule(bounds), painting::brightened(accent::color(m_accent, scheme), shift));
        label = painting::brightened(onAccent(scheme), shift);
        break;
    }
    case ButtonStyle::secondary: {
        const QPainterPath shape = painting::capsule(bounds);
        p.fillPath(shape, kavoriContainerHigh(scheme));
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(painting::capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
        if (enabled && hover > 0)
            p.fillPath(shape, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * hover));
        break;
    }
    case ButtonStyle::quiet:
    case ButtonStyle::icon: {
        const QPainterPath shape = m_style == ButtonStyle::icon ? [&] {
            QPainterPath circle;
            circle.addEllipse(bounds);
            return circle;
        }() : painting::capsule(bounds);
        if (enabled && hover > 0)
            p.fillPath(shape, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * hover));
        // The label colour follows the pointer even when disabled.
        const QColor soft = kavoriInkSoft(scheme);
        const QColor ink = kavoriInk(scheme);
        // The share of the way from soft to full ink; a checked quiet button is at the end whether
        // hovered or not.
        const float toInk = m_style == ButtonStyle::quiet && isChecked() ? 1.0f : float(hover);
        label = QColor::fromRgbF(soft.redF() + (ink.redF() - soft.redF()) * toInk,
            soft.greenF() + (ink.greenF() - soft.greenF()) * toInk,
            soft.blueF() + (ink.blueF() - soft.blueF()) * toInk);
        break;
    }
    }

    const QSizeF content = contentSize();
    QRectF box(QPointF(), content);
    box.moveCenter(bounds.center());
    // Laid out from the leading edge: right to left the symbol stands at the right and the count
    // at the left, clear of the title.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Turns a left to right slot into its place on screen by mirroring it within the content box.
    // In a box from 20 to 112, the slot at 20 with width 14 lands at 112 - 0 - 14 = 98.
    const auto visual = [&](qreal from, qreal w) {
        return QRectF(rightToLeft ? box.right() - (from - box.left()) - w : from, bounds.top(), w, bounds.height());
    };
    qreal x = box.left();
    if (!m_symbol.isEmpty() || m_busy) {
        // While busy the spinner child stands in the symbol's place.
        const qreal side = symbolSide();
        if (!m_busy)
            icons::paint(
                p, QRectF(visual(x, side).left(), bounds.center().y() - side / 2, side, side), m_symbol, label);
        x += side + 6;
    }
    const qreal numberWidth = m_trailingNumber.isEmpty() ? 0 : fixedDigitsWidth(labelFont(), m_trailingNumber);
    if (!text().isEmpty()) {
        p.setFont(labelFont());
        p.setPen(label);
        // The text gets what the symbol and number leave: with x at 40, the right edge at 112 and
        // a number of 16, that is 112 - 40 - 22 = 50.
        const qreal textWidth = box.right() - x - (m_trailingNumber.isEmpty() ? 0 : 6 + numberWidth);
        p.drawText(
            visual(x, std::max<qreal>(0, textWidth)), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
    if (!m_trailingNumber.isEmpty()) {
        p.setFont(labelFont());
        p.setPen(label);
        // The number's opacity is scaled from the current one rather than set outright, so fading
        // and dimming still apply to it.
        const qreal opacity = p.opacity();
        p.setOpacity(opacity * 0.75);
        drawFixedDigits(
            p, visual(box.right() - numberWidth, numberWidth), Qt::AlignLeft | Qt::AlignVCenter, m_trailingNumber);
        p.setOpacity(opacity);
    }
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        // A visible focus ring for keyboard users. On a button filled with the accent, a ring in
        // the accent would vanish: it takes the label's colour, a little inside the edge.
        p.setOpacity(1);
        p.setBrush(Qt::NoBrush);
        if (m_style == ButtonStyle::primary) {
            p.setPen(QPen(withOpacity(label, 0.9), 1.5));
            p.drawPath(painting::capsule(bounds.adjusted(2.5, 2.5, -2.5, -2.5)));
        } else {
            p.setPen(QPen(withOpacity(accent::color(m_accent, scheme), 0.7), 1.5));
            if (m_style == ButtonStyle::icon)
                p.drawEllipse(bounds.adjusted(1, 1, -1, -1));
            else
                p.drawPath(painting::capsule(bounds.adjusted(1, 1, -1, -1)));
        }
    }
}

void KavoriButton::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void KavoriButton::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void KavoriButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void KavoriButton::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hover->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
}

// Presses count only inside the button's shape, so the corners around a capsule or circle do not
// react. The unscaled bounds are used, so a button that shrinks under the pointer does not lose a
// press near its edge.
bool KavoriButton::hitButton(const QPoint& pos) const
{
    const QRectF bounds = rect();
    if (m_style == ButtonStyle::icon) {
        QPainterPath circle;
        circle.addEllipse(bounds);
        return circle.contains(pos);
    }
    return painting::capsule(bounds).contains(pos);
}

} // namespace kavori
