/*
 * Paints one list row, with its symbol, title and optional count badge, as a button. Pointer enter
 * and leave only give an AnimatedValue a new target; each change of that value asks for a repaint,
 * and paintEvent reads it for the wash and the ink. The setters return early when nothing changed,
 * so a refresh may call them freely. The column sizes are written out in both neededWidth and
 * paintEvent and have to change together.
 */
#include "SettingsRailRow.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kavori {

namespace {

// The symbols the rail names, drawn with the nearest symbol of the application's own set.
QString drawnSymbol(const QString& name)
{
    // The set's own symbol wins: "bell" becomes "tray" only while the set has no "bell". A name
    // found in neither place passes through unchanged.
    if (icons::has(name))
        return name;
    static const QHash<QString, QString> nearest {
        { QStringLiteral("person.circle"), QStringLiteral("person.crop.circle") },
        { QStringLiteral("lock.shield"), QStringLiteral("shield.lefthalf.filled") },
        { QStringLiteral("bell"), QStringLiteral("tray") },
        { QStringLiteral("paintbrush"), QStringLiteral("sun.max") },
        { QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("arrow.clockwise") },
        { QStringLiteral("externaldrive"), QStringLiteral("tray") },
        { QStringLiteral("waveform.path.ecg"), QStringLiteral("chart.bar") },
        { QStringLiteral("macwindow"), QStringLiteral("rectangle.inset.filled") },
    };
    return nearest.value(name, name);
}

// From a towards b by t (0…1), alpha included.
QColor blend(const QColor& a, const QColor& b, qreal t)
{
    // Each channel moves in a straight line, so alpha 0.4 towards 1.0 at t = 0.5 gives 0.7; t
    // isn't clamped here.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

SettingsRailRow::SettingsRailRow(
    QString icon, QString title, int badgeCount, bool isSelected, QColor accent, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(drawnSymbol(icon))
    , m_badge(badgeCount)
    , m_selected(isSelected)
    , m_accent(accent)
    , m_hover(new AnimatedValue(0, this))
{
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab reaches the row but a click doesn't focus it, so a clicked row isn't left with the full
    // wash that paintEvent gives to focus.
    setFocusPolicy(Qt::TabFocus);
}

qreal SettingsRailRow::hoverAmount() const
{
    return m_hover->value();
}

void SettingsRailRow::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    // isHovering() flips at once while hoverAmount() follows the animation. Reduced motion is read
    // at each crossing, so a changed setting counts from the next one.
    m_hover->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::enterEvent(event);
}

void SettingsRailRow::leaveEvent(QEvent* event)
{
    m_hovering = false;
    m_hover->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::leaveEvent(event);
}

// Measured in the medium weight whether selected or not, so selecting a row never changes the
// result. A title 80.3 wide needs 46 + 80.3, rounded up to 127, as a lost fraction could elide it;
// a badge text 7 wide adds 7 + 12 + 4.
int SettingsRailRow::neededWidth() const
{
    // As paintEvent lays the row out: the symbol's column, the title, the badge and 10 at the end.
    qreal width = 10 + 17 + 9 + QFontMetricsF(KavoriFont::ui(13, QFont::Medium)).horizontalAdvance(text()) + 10;
    if (m_badge >= 1)
        width += QFontMetricsF(KavoriFont::ui(10.5, QFont::DemiBold)).horizontalAdvance(badgeText()) + 12 + 4;
    return int(std::ceil(width));
}

void SettingsRailRow::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const bool dark = scheme == ColorScheme::dark;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    // Laid out from the leading edge: mirrored where the layout runs right to left.
    const auto visual = [this, &r](const QRectF& logical) {
        // In a row 184 wide, the symbol's 12…25 becomes 159…172.
        return layoutDirection() == Qt::RightToLeft
            ? QRectF(r.width() - logical.right(), logical.top(), logical.width(), logical.height())
            : logical;
    };
    // The hover wash and the hover ink come and go with the hover ease-out.
    const qreal hover = hasFocus() ? 1.0 : m_hover->value();
    if (m_selected || hover > 0) {
        // Only the unselected wash scales with hover: half way in on dark it is 0.03, while a
        // selected row stays at 0.10.
        const qreal opacity = m_selected ? (dark ? 0.10 : 0.075) : (dark ? 0.06 : 0.045) * hover;
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(kavoriInk(scheme), opacity));
        p.drawRoundedRect(r, 8, 8);
    }
    const QColor labelColor
        = m_selected ? kavoriInk(scheme) : blend(kavoriInkSoft(scheme), kavoriInk(scheme), m_hover->value());
    const QColor iconColor = m_selected ? m_accent : labelColor;
    icons::paint(p, visual(QRectF(10 + 2, (r.height() - 13) / 2, 13, 13)), m_icon, iconColor);
    p.setPen(labelColor);
    p.setFont(KavoriFont::ui(13, m_selected ? QFont::Medium : QFont::Normal));
    qreal right = r.width() - 10;
    if (m_badge >= 1) {
        QFont badgeFont = KavoriFont::ui(10.5, QFont::DemiBold);
        const QString label = badgeText();
        const qreal w = QFontMetricsF(badgeFont).horizontalAdvance(label) + 12;
        const QRectF logicalBadge(right - w, (r.height() - 16) / 2, w, 16);
        const QRectF badge = visual(logicalBadge);
        p.setPen(Qt::NoPen);
        p.setBrush(m_accent);
        p.drawRoundedRect(badge, 8, 8);
        p.setPen(dark ? QColor(33, 26, 24) : QColor(Qt::white));
        p.setFont(badgeFont);
        p.drawText(badge, Qt::AlignCenter, label);
        // The title gives way to the badge: at width 184 a badge 19 wide starts at 155, so the
        // title ends at 151. The unmirrored rectangle is used because titleRect is mirrored later
        // by itself.
        right = logicalBadge.left() - 4;
        // The badge changed font and pen; the title below is both elided and drawn with the
        // painter's current font.
        p.setFont(KavoriFont::ui(13, m_selected ? QFont::Medium : QFont::Normal));
        p.setPen(labelColor);
    }
    const QRectF titleRect(10 + 17 + 9, 0, right - (10 + 17 + 9), r.height());
    p.drawText(visual(titleRect), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(p.font()).elidedText(text(), Qt::ElideRight, titleRect.width()));
}

void SettingsRailRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void SettingsRailRow::setBadgeCount(int count)
{
    if (m_badge == count)
        return;
    m_badge = count;
    update();
}

void SettingsRailRow::setTitle(const QString& title)
{
    if (title == text())
        return;
    setText(title);
    // The accessible name is set apart from the text, so both have to follow a new title.
    setAccessibleName(title);
    update();
}

void SettingsRailRow::setAccent(const QColor& accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    update();
}

} // namespace kavori
