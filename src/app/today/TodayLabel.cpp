#include "TodayLabel.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <cmath>

namespace kavori {

namespace {

// The mark that keeps an ellipsis at the end where its line was cut: the direction of the last
// letter before it. Alone at the end, the ellipsis would take the layout's direction instead and
// stand across the line (a Latin title in an Arabic row at its far left).
QString cutEndMark(const QString& line)
{
    for (qsizetype i = line.size(); i-- > 0;) {
        switch (line.at(i).direction()) {
        case QChar::DirL:
            return QStringLiteral("\u200E"); // left-to-right mark
        case QChar::DirR:
        case QChar::DirAL:
            return QStringLiteral("\u200F"); // right-to-left mark
        default:
            break;
        }
    }
    return QString();
}

} // namespace

TodayLabel::TodayLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_font(font)
    , m_color(std::move(color))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void TodayLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_shownWidth = -1;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void TodayLabel::setColor(ColorToken color)
{
    m_color = std::move(color);
    update();
}

void TodayLabel::setTextFont(const QFont& font)
{
    m_font = font;
    m_shownWidth = -1;
    updateGeometry();
    update();
}

void TodayLabel::setWordWrap(bool wrap)
{
    m_wrap = wrap;
    QSizePolicy policy(QSizePolicy::Preferred, wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
}

void TodayLabel::setStrikeOut(bool strike)
{
    if (m_font.strikeOut() == strike)
        return;
    m_font.setStrikeOut(strike);
    m_shownWidth = -1;
    update();
}

void TodayLabel::setFixedDigits(bool fixed)
{
    m_fixedDigits = fixed;
    updateGeometry();
    update();
}

void TodayLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TodayLabel::setGround(ColorToken ground)
{
    m_ground = std::move(ground);
    update();
}

const QString& TodayLabel::shownLine(qreal width) const
{
    if (width != m_shownWidth) {
        m_shown = QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, width);
        if (m_shown != m_text)
            m_shown += cutEndMark(m_shown);
        m_shownWidth = width;
    }
    return m_shown;
}

QSize TodayLabel::sizeHint() const
{
    const QFontMetricsF fm(m_font);
    const qreal width = m_fixedDigits ? fixedDigitsWidth(m_font, m_text) : fm.horizontalAdvance(m_text);
    if (m_wrap) {
        // Narrow enough to fit a rail card, so the height hint is never short of the text.
        const int w = int(std::min<qreal>(std::ceil(width), 240));
        return { w, heightForWidth(w) };
    }
    return { int(std::ceil(width)) + 1, int(std::ceil(fm.height())) };
}

QSize TodayLabel::minimumSizeHint() const
{
    const QFontMetricsF fm(m_font);
    if (m_wrap)
        return { 40, int(std::ceil(fm.height())) };
    // A single line may be cut down to its ellipsis.
    return { int(std::ceil(std::min(fm.horizontalAdvance(m_text), fm.horizontalAdvance(QStringLiteral("W…"))))),
        int(std::ceil(fm.height())) };
}

int TodayLabel::heightForWidth(int width) const
{
    const QFontMetricsF fm(m_font);
    if (!m_wrap)
        return int(std::ceil(fm.height()));
    const QRectF bounds = fm.boundingRect(QRectF(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, m_text);
    return int(std::ceil(std::max(bounds.height(), fm.height())));
}

bool TodayLabel::isCut() const
{
    if (m_wrap || (m_fixedDigits && fixedDigitsWidth(m_font, m_text) <= width() + 0.5))
        return false;
    return shownLine(width()) != m_text;
}

bool TodayLabel::event(QEvent* event)
{
    // A line cut with an ellipsis shows itself whole under the pointer, unless the label was
    // given a help text of its own.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isCut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_text, this, rect());
        return true;
    }
    return QWidget::event(event);
}

void TodayLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_font);
    p.setPen(m_color(Appearance::shared().scheme()));
    const QRectF r = rect();
    const auto drawText = [&](int flags, const QString& text) {
        if (m_ground)
            painting::paintTextOnGround(p, r, r, flags, text, m_ground(Appearance::shared().scheme()));
        else
            p.drawText(r, flags, text);
    };
    // Leading is the layout's side, whatever script the text is in: a Latin title in an Arabic
    // row stands by its check circle at the right, not across the row at the left.
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), m_alignment);
    if (m_wrap) {
        drawText(
            int(aligned & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute)) | Qt::AlignTop | Qt::TextWordWrap, m_text);
        return;
    }
    if (m_fixedDigits && fixedDigitsWidth(m_font, m_text) <= r.width() + 0.5) {
        drawFixedDigits(p, r, aligned, m_text);
        return;
    }
    drawText(int(aligned) | Qt::TextSingleLine, shownLine(r.width()));
}

} // namespace kavori
