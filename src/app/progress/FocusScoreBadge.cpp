#include "FocusScoreBadge.h"

#include "ProgressPaint.h"
#include "ui/KavoriFont.h"
#include "ui/Painting.h"

#include <QPainter>
#include <algorithm>

namespace kavori {

namespace {

const QFont& scoreFont()
{
    static const QFont f = KavoriFont::ui(13, QFont::DemiBold);
    return f;
}
const QFont& outOfFont()
{
    static const QFont f = KavoriFont::ui(11.5, QFont::Medium);
    return f;
}
const QFont& captionFont()
{
    static const QFont f = KavoriFont::ui(12, QFont::Normal);
    return f;
}

QString outOf()
{
    return QStringLiteral("/ 100");
}

} // namespace

FocusScoreBadge::FocusScoreBadge(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FocusScoreBadge::setScore(qint64 score)
{
    score = std::clamp<qint64>(score, 0, 100);
    if (score == m_score)
        return;
    m_score = score;
    setAccessibleName(tr("Focus score %1 of 100").arg(score));
    updateGeometry();
    update();
}

void FocusScoreBadge::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    update();
}

QSize FocusScoreBadge::sizeHint() const
{
    const qreal w = 13 + 18 + 8 + fixedDigitsWidth(scoreFont(), QString::number(m_score)) + 3
        + progressui::textWidth(outOfFont(), outOf()) + 8 + progressui::textWidth(captionFont(), tr("Focus score")) + 13;
    return QSize(int(std::ceil(w)), 7 + 20 + 7);
}

void FocusScoreBadge::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillPath(painting::capsule(shape), kavoriSurface(s));
    p.setPen(QPen(kavoriOutline(s), 1));
    p.drawPath(painting::capsule(shape));

    const qreal midY = height() / 2.0;
    qreal x = 13;
    progressui::paintRing(p, QRectF(x, midY - 9, 18, 18), 2.2, double(m_score) / 100.0, kavoriOutline(s),
        progressui::accentColor(m_accent), false);
    x += 18 + 8;
    const QString score = QString::number(m_score);
    p.setFont(scoreFont());
    p.setPen(kavoriInk(s));
    const qreal scoreWidth = fixedDigitsWidth(scoreFont(), score);
    drawFixedDigits(p, QRectF(x, 0, scoreWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, score);
    x += scoreWidth + 3;
    p.setFont(outOfFont());
    p.setPen(kavoriInkSoft(s));
    const qreal outOfWidth = progressui::textWidth(outOfFont(), outOf());
    p.drawText(QRectF(x, 0, outOfWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, outOf());
    x += outOfWidth + 8;
    p.setFont(captionFont());
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, tr("Focus score"));
}

} // namespace kavori
