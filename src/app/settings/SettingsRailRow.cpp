#include "SettingsRailRow.h"

#include "ui/Appearance.h"
#include "ui/Colors.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace kavori {

namespace {

// The symbols the rail names, drawn with the nearest symbol of the application's own set.
QString drawnSymbol(const QString& name)
{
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

} // namespace

SettingsRailRow::SettingsRailRow(QString icon, QString title, int badgeCount, bool isSelected, QColor accent, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(drawnSymbol(icon))
    , m_badge(badgeCount)
    , m_selected(isSelected)
    , m_accent(accent)
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void SettingsRailRow::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SettingsRailRow::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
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
        return layoutDirection() == Qt::RightToLeft
            ? QRectF(r.width() - logical.right(), logical.top(), logical.width(), logical.height())
            : logical;
    };
    if (m_selected || m_hovering || hasFocus()) {
        const qreal opacity = m_selected ? (dark ? 0.10 : 0.075) : (dark ? 0.06 : 0.045);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(kavoriInk(scheme), opacity));
        p.drawRoundedRect(r, 8, 8);
    }
    const QColor iconColor = m_selected ? m_accent : (m_hovering ? kavoriInk(scheme) : kavoriInkSoft(scheme));
    icons::paint(p, visual(QRectF(10 + 2, (r.height() - 13) / 2, 13, 13)), m_icon, iconColor);
    p.setPen(m_selected || m_hovering ? kavoriInk(scheme) : kavoriInkSoft(scheme));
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
        right = logicalBadge.left() - 4;
        p.setFont(KavoriFont::ui(13, m_selected ? QFont::Medium : QFont::Normal));
        p.setPen(m_selected || m_hovering ? kavoriInk(scheme) : kavoriInkSoft(scheme));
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

void SettingsRailRow::setAccent(const QColor& accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    update();
}

} // namespace kavori
