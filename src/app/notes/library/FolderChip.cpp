#include "FolderChip.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace kavori {

namespace {

int drawn = 0;

QCache<QString, QPixmap>& pictures()
{
    // Enough for a few screens of folders at 2x.
    static QCache<QString, QPixmap> cache(4 * 1024 * 1024);
    return cache;
}

} // namespace

int FolderChip::picturesDrawn()
{
    return drawn;
}

FolderChip::FolderChip(const QString& name, int depth, QWidget* parent)
    : QAbstractButton(parent)
    , m_depth(depth)
{
    setText(name); // painted by hand, so "&" is a character
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(name);
}

void FolderChip::setFolder(const QString& name, int depth)
{
    if (name == text() && depth == m_depth)
        return;
    m_depth = depth;
    setText(name);
    setAccessibleName(name);
    updateGeometry();
    update();
}

void FolderChip::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    // The selected name is set in a heavier weight, so the chip's width changes with it.
    updateGeometry();
    update();
}

QFont FolderChip::labelFont() const
{
    return KavoriFont::ui(13, m_selected ? QFont::DemiBold : QFont::Medium);
}

QSize FolderChip::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const qreal leading = m_depth >= 1 ? 11 : 14;
    const qreal arrow = m_depth >= 1 ? 10 + 5 : 0;
    return QSize(int(std::ceil(leading + arrow + metrics.horizontalAdvance(text()) + 14)),
        int(std::ceil(metrics.height() + 14)));
}

void FolderChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal dpr = p.device()->devicePixelRatioF();
    // At a fractional density, or drawn scaled, a picture would not fall on the same device
    // pixels as the chip drawn in place: it is drawn in place there.
    if (dpr != std::floor(dpr) || p.transform().type() > QTransform::TxTranslate) {
        paintChip(p);
        return;
    }
    const ColorScheme scheme = Appearance::shared().scheme();
    const QString key = QStringLiteral("%1|%2x%3@%4|%5%6%7%8")
                            .arg(text())
                            .arg(width())
                            .arg(height())
                            .arg(dpr)
                            .arg(int(scheme))
                            .arg(int(m_selected))
                            .arg(int(m_depth >= 1))
                            .arg(int(hasFocus()));
    if (const QPixmap* kept = pictures().object(key)) {
        p.drawPixmap(0, 0, *kept);
        return;
    }
    // The chip sits on the screen's paper, so the picture starts from it: blending onto the
    // same colour gives the very pixels the chip drawn in place had.
    QPixmap picture(size() * int(dpr));
    picture.setDevicePixelRatio(dpr);
    picture.fill(kavoriPaper(scheme));
    {
        QPainter q(&picture);
        paintChip(q);
    }
    ++drawn;
    p.drawPixmap(0, 0, picture);
    const qint64 bytes = qint64(picture.width()) * picture.height() * 4;
    pictures().insert(key, new QPixmap(picture), int(bytes));
}

void FolderChip::paintChip(QPainter& p) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = painting::capsule(r);
    p.fillPath(shape,
        m_selected ? withOpacity(kavoriInk(scheme), scheme == ColorScheme::dark ? 0.10 : 0.075)
                   : kavoriContainerHigh(scheme));
    if (m_depth >= 1) {
        p.setPen(QPen(withOpacity(kavoriOutline(scheme), 0.7), 0.75));
        p.drawPath(painting::capsule(r.adjusted(0.4, 0.4, -0.4, -0.4)));
    }
    if (hasFocus()) {
        p.setPen(QPen(kavoriInkSoft(scheme), 1.5));
        p.drawPath(shape);
    }
    qreal x = m_depth >= 1 ? 11 : 14;
    if (m_depth >= 1) {
        icons::paint(p, QRectF(x, height() / 2.0 - 5, 10, 10), QStringLiteral("arrow.turn.down.right"),
            withOpacity(kavoriInkSoft(scheme), 0.75));
        x += 15;
    }
    p.setFont(labelFont());
    p.setPen(m_selected ? kavoriInk(scheme) : kavoriInkSoft(scheme));
    p.drawText(QRectF(x, 0, width() - x - 14, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace kavori
