/*
 * Shows a message with a symbol and an outline that both depend on whether it reports an error.
 * The state lives in the banner; the symbol is a child widget that reads it back through pointers
 * each time it paints, so each setter must repaint the symbol as well as the banner. The text
 * colour is different: it is set on the label and has to be renewed by recolor(). The close button
 * only emits dismissed(), and hiding the banner is left to whoever listens.
 */
#include "FreezeBanner.h"

#include "ProgressPaint.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace kavori {

namespace {

// The banner's symbol, drawn in the colour of the outcome.
class BannerSymbol : public QWidget {
public:
    // Holds pointers rather than copies, so later changes in the banner show at the next repaint.
    // Both must outlive the symbol's painting, which holds because the banner is also its parent.
    BannerSymbol(const FreezeBanner* banner, const KavoriAccent* accent, QWidget* parent)
        : QWidget(parent)
        , m_banner(banner)
        , m_accent(accent)
    {
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Only the error look uses the accent; the snowflake has the break colour whatever the
        // accent is.
        const bool error = m_banner->isError();
        progressui::paintSymbol(p, QPointF(8, 8), 13,
            error ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("snowflake"),
            error ? progressui::accentColor(*m_accent) : kavoriBreak(progressui::scheme()));
    }

private:
    const FreezeBanner* m_banner;
    const KavoriAccent* m_accent;
};

} // namespace

FreezeBanner::FreezeBanner(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    m_symbol = new BannerSymbol(this, &m_accent, this);
    m_text = progressui::label(KavoriFont::bodyMedium(), this);
    m_text->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("freezeFeedback"));
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 24, 11, this);
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    row->addWidget(m_symbol, 0, Qt::AlignVCenter);
    // The stretch of 1 gives the text all the spare width, which pushes the close button to the
    // far edge and lets long messages wrap in between.
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    connect(m_close, &QAbstractButton::clicked, this, &FreezeBanner::dismissed);
    // Takes the width offered but grows no taller than its size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Must come after m_text is created, since recolor() works on it.
    recolor();
}

QString FreezeBanner::text() const
{
    return m_text->text();
}

// The error flag changes the outline and the symbol, so both widgets are scheduled for a repaint
// along with the new text.
void FreezeBanner::setFeedback(const QString& text, bool isError)
{
    m_text->setText(text);
    m_isError = isError;
    recolor();
    update();
    m_symbol->update();
}

void FreezeBanner::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    update();
    m_symbol->update();
}

void FreezeBanner::changeEvent(QEvent* event)
{
    // The painted parts fetch the colour scheme each time they draw, but the label keeps the
    // colour it was given and would stay in the old scheme without this.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        recolor();
    QWidget::changeEvent(event);
}

void FreezeBanner::recolor()
{
    progressui::setColor(m_text, kavoriInk(progressui::scheme()));
}

void FreezeBanner::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
    p.fillPath(shape, kavoriSurface(s));
    // An error tints the outline with the accent at 0.45 opacity; otherwise it is the plain
    // outline colour.
    p.setPen(QPen(m_isError ? withOpacity(progressui::accentColor(m_accent), 0.45) : kavoriOutline(s), 1));
    p.drawPath(shape);
}

} // namespace kavori
