/*
 * Paints a list of focus rounds in a single widget, in rows of equal height and one of two looks.
 * setRows stores the rows, describes them for assistive tools and has the layout ask for the new
 * height; paintEvent then places each row by its index. rowHeight serves both the size hints and
 * the painting, so its sums must match the offsets used in paintEvent.
 */
#include "SessionListView.h"

#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "core/kit/Digits.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace kavori {

namespace {

const QFont& recentTimeFont()
{
    return KavoriFont::cached(11, QFont::Normal);
}
const QFont& dayTimeFont()
{
    return KavoriFont::cached(11.5, QFont::Normal);
}

QString minutesText(qint64 minutes)
{
    // A free function has no tr of its own, so the class's translation context is written out.
    return QCoreApplication::translate("kavori::SessionListView", "%1 min").arg(text::shownNumber(minutes));
}

} // namespace

SessionListView::SessionListView(Look look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
{
    // The height is tied to the size hint, which grows with the rows, while the width takes what
    // the layout offers.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SessionListView::setRows(std::vector<progress::SessionRow> rows)
{
    // Equal rows spare the new layout and the repaint; a caller that only has new colours to show
    // must call update itself.
    if (rows == m_rows)
        return;
    m_rows = std::move(rows);
    QStringList names;
    for (const auto& r : m_rows)
        names.append(r.label + QStringLiteral(", ") + r.time + QStringLiteral(", ") + minutesText(r.minutes));
    setAccessibleDescription(names.join(QStringLiteral("; ")));
    updateGeometry();
    update();
}

void SessionListView::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    update();
}

qreal SessionListView::rowHeight() const
{
    const qreal body = QFontMetricsF(KavoriFont::bodyMedium()).height();
    if (m_look == Look::recent)
        return 8 + body + 2 + QFontMetricsF(recentTimeFont()).height() + 8;
    return 7 + body + 7;
}

QSize SessionListView::sizeHint() const
{
    // Rounded up once for the whole list and not for each row: three rows of 48.5 give 146,
    // matching the unrounded steps in paintEvent.
    return QSize(240, int(std::ceil(rowHeight() * qreal(m_rows.size()))));
}

QSize SessionListView::minimumSizeHint() const
{
    return QSize(120, sizeHint().height());
}

void SessionListView::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = rowHeight();
    const QFont& body = KavoriFont::bodyMedium();
    const QFont& caption = KavoriFont::caption();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const progress::SessionRow& row = m_rows[i];
        const QRectF r(0, h * qreal(i), width(), h);
        // The line lies at the top of each row but the first, so none stands above or below the
        // list.
        if (i > 0)
            p.fillRect(QRectF(0, r.top(), width(), 1), withOpacity(kavoriOutline(s), 0.6));
        const QString minutes = minutesText(row.minutes);
        if (m_look == Look::recent) {
            p.setFont(caption);
            p.setPen(kavoriInkSoft(s));
            const qreal mw = fixedDigitsWidth(caption, minutes);
            drawFixedDigits(p, QRectF(r.right() - mw, r.top(), mw, h), Qt::AlignRight | Qt::AlignVCenter, minutes);
            // The minutes are measured first and the label and time get the rest: in a row 300
            // wide with minutes 40 wide they end at 250, and a longer label is elided.
            const qreal textRight = r.right() - mw - 10;
            const qreal bodyH = QFontMetricsF(body).height();
            p.setFont(body);
            p.setPen(kavoriInk(s));
            p.drawText(QRectF(0, r.top() + 8, textRight, bodyH), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(body).elidedText(row.label, Qt::ElideRight, textRight));
            p.setFont(recentTimeFont());
            p.setPen(kavoriInkSoft(s));
            p.drawText(QRectF(0, r.top() + 8 + bodyH + 2, textRight, QFontMetricsF(recentTimeFont()).height()),
                Qt::AlignLeft | Qt::AlignVCenter, row.time);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(progressui::accentColor(m_accent));
            p.drawEllipse(QRectF(0, r.center().y() - 3, 6, 6));
            p.setFont(caption);
            p.setPen(kavoriInk(s));
            // The minimum of 46 lets the times end at the same place in each row whose minutes fit
            // within it.
            const qreal mw = std::max<qreal>(46, fixedDigitsWidth(caption, minutes));
            drawFixedDigits(p, QRectF(r.right() - mw, r.top(), mw, h), Qt::AlignRight | Qt::AlignVCenter, minutes);
            p.setFont(dayTimeFont());
            p.setPen(kavoriInkSoft(s));
            const qreal tw = fixedDigitsWidth(dayTimeFont(), row.time);
            const qreal timeLeft = r.right() - mw - 10 - tw;
            drawFixedDigits(p, QRectF(timeLeft, r.top(), tw, h), Qt::AlignLeft | Qt::AlignVCenter, row.time);
            const qreal labelLeft = 6 + 10;
            // In a row 300 wide with minutes at 46 and a time of 70, the time starts at 174 and
            // the label gets 174 - 10 - 16 = 148. A very narrow widget would make this negative,
            // hence the floor of 0.
            const qreal labelWidth = std::max<qreal>(0, timeLeft - 10 - labelLeft);
            p.setFont(body);
            p.setPen(kavoriInk(s));
            p.drawText(QRectF(labelLeft, r.top(), labelWidth, h), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(body).elidedText(row.label, Qt::ElideRight, labelWidth));
        }
    }
}

} // namespace kavori
