#include "KavoriComboBox.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriIcons.h"
#include "Painting.h"

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace kavori {

namespace {

constexpr qreal radius = 8;
constexpr int paddingH = 12;
constexpr int chevronSide = 12;
constexpr int chevronGap = 8;
// As tall as the compact buttons that sit beside it in a row.
constexpr int minHeight = 28;

} // namespace

KavoriComboBox::KavoriComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_hover(new AnimatedValue(0, this))
{
    setAttribute(Qt::WA_Hover);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize KavoriComboBox::sizeHint() const
{
    const QFontMetrics fm(font());
    int widest = fm.horizontalAdvance(QLatin1Char('x')) * std::max(minimumContentsLength(), 4);
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
    return { paddingH + widest + chevronGap + chevronSide + paddingH, std::max(fm.height() + 10, minHeight) };
}

QSize KavoriComboBox::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return { paddingH + fm.horizontalAdvance(QLatin1Char('x')) * 4 + chevronGap + chevronSide + paddingH,
        std::max(fm.height() + 10, minHeight) };
}

void KavoriComboBox::showPopup()
{
    view()->installEventFilter(this); // once: installing again only moves it first
    QComboBox::showPopup();
}

bool KavoriComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the open list closes the list, and is taken as the list's own key: otherwise the
    // list closes first and the key then goes on as a shortcut, which closes the sheet or panel
    // the box sits in.
    if (watched == view() && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        hidePopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void KavoriComboBox::paintEvent(QPaintEvent* event)
{
    // An editable box holds a line edit the platform style places; it keeps the style's frame.
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    const ColorScheme scheme = Appearance::shared().scheme();
    const bool enabled = isEnabled();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(enabled ? 1.0 : 0.45);

    const QRectF bounds = rect();
    const QPainterPath well = painting::roundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius);
    p.fillPath(well, kavoriContainerHigh(scheme));
    const qreal hover = m_hover->value();
    if (enabled && hover > 0)
        p.fillPath(well, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * hover));
    if (hasFocus()) {
        // Keyboard users must see where they are: the accent the theme highlights with.
        p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 1.5));
        p.drawPath(painting::roundedRect(bounds.adjusted(0.75, 0.75, -0.75, -0.75), radius - 0.25));
    } else {
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(well);
    }

    // Laid out left to right, then mirrored for right-to-left languages.
    const QRect inner = rect().adjusted(paddingH, 0, -paddingH, 0);
    const QRect chevron(
        inner.right() + 1 - chevronSide, inner.center().y() - chevronSide / 2 + 1, chevronSide, chevronSide);
    const QRect label(inner.left(), inner.top(), inner.width() - chevronSide - chevronGap, inner.height());
    icons::paint(p, QStyle::visualRect(layoutDirection(), rect(), chevron), QStringLiteral("chevron.down"),
        kavoriInkSoft(scheme));
    p.setPen(kavoriInk(scheme));
    p.setFont(font());
    const QString text = fontMetrics().elidedText(currentText(), Qt::ElideRight, label.width());
    p.drawText(QStyle::visualRect(layoutDirection(), rect(), label),
        Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, text);
}

void KavoriComboBox::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QComboBox::enterEvent(event);
}

void KavoriComboBox::leaveEvent(QEvent* event)
{
    setHovered(false);
    QComboBox::leaveEvent(event);
}

void KavoriComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QComboBox::changeEvent(event);
}

void KavoriComboBox::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hover->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
}

} // namespace kavori
