/*
 * Makes the labels and empty states and paints the symbols and rings of the Progress widgets,
 * taking the colour scheme from the shared Appearance at each call. No colour is kept here, so
 * after a change of scheme a caller has to ask again and recolour or repaint. emptyState builds
 * its two labels through label and leaves their colours to the caller, who sets them with
 * setColor.
 */
#include "ProgressPaint.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QVBoxLayout>
#include <cmath>

namespace kavori::progressui {

ColorScheme scheme()
{
    return Appearance::shared().scheme();
}

QColor accentColor(KavoriAccent accent)
{
    return accent::color(accent, scheme());
}

QLabel* label(const QFont& font, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

QWidget* emptyState(const QString& titleText, const QString& bodyText, QLabel*& title, QLabel*& text, QWidget* parent)
{
    auto* state = new QWidget(parent);
    state->setMinimumHeight(150);
    auto* column = new QVBoxLayout(state);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    title = label(KavoriFont::bodyMedium(), state);
    title->setText(titleText);
    text = label(KavoriFont::caption(), state);
    text->setWordWrap(true);
    text->setText(bodyText);
    column->addWidget(title);
    column->addWidget(text);
    column->addStretch();
    return state;
}

void setColor(QLabel* label, const QColor& color)
{
    // Working on a copy of the label's palette keeps its other roles as they are.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

qreal textWidth(const QFont& font, const QString& text)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

void paintSymbol(QPainter& painter, const QPointF& centre, qreal size, const QString& name, const QColor& color)
{
    icons::paint(painter, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), name, color);
}

void paintRing(QPainter& painter, const QRectF& rect, qreal lineWidth, double fraction, const QColor& track,
    const QColor& arc, bool roundTrack)
{
    // A pen straddles its path, so the path moves in by half the line width: a ring 100 wide with
    // a line of 10 follows a path 90 wide and stays within rect.
    const QRectF r = rect.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(track, lineWidth, Qt::SolidLine, roundTrack ? Qt::RoundCap : Qt::FlatCap));
    painter.drawEllipse(r);
    // At zero the arc is left out, since its round caps could still leave a dot on the track.
    if (fraction > 0) {
        // A fraction of 0.25 gives a span of -1440, a quarter turn clockwise; above 1 it is held
        // to one full turn.
        painter.setPen(QPen(arc, lineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt measures angles counter-clockwise from 3 o'clock in sixteenths of a degree.
        painter.drawArc(r, 90 * 16, -int(std::lround(std::min(fraction, 1.0) * 360 * 16)));
    }
    painter.restore();
}

} // namespace kavori::progressui
