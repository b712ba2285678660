/*
 * Shared drawing helpers and one-time resource setup for the sign-in widgets. The logo and the
 * Discord mark come from bundled images, with a drawn substitute when an image is null. The code
 * entry helpers filter typed text, compute the shake offset and paint one box from the state set
 * on its cell.
 */
#include "SignInPaint.h"

#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriImages.h"
#include "app/ui/KavoriMark.h"
#include "app/ui/Painting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE declares a symbol of the global namespace, so it has to be used in a function
// outside any namespace.
static void initSignInResources()
{
    Q_INIT_RESOURCE(kavori_signin);
}

namespace kavori::signin {

// The static initialiser runs on the first call and never again, so any widget can call this from
// its constructor at little cost.
void ensureResources()
{
    static const bool done = [] {
        KavoriFont::installBundledFonts();
        initSignInResources();
        return true;
    }();
    Q_UNUSED(done);
}

QColor pomodoroRed(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(230, 106, 80) : QColor(184, 59, 44);
}

void paintBundledLogo(QPainter& painter, const QRectF& square, ColorScheme scheme)
{
    const QImage& logo = KavoriImages::logo();
    if (!logo.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = logo.size();
        // Fits the image inside the square without distortion: a 200 by 100 image in a square of
        // 50 becomes 50 by 25, then centred.
        size.scale(square.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(square.center() - QPointF(size.width() / 2, size.height() / 2), size), logo);
        painter.restore();
        return;
    }
    const qreal side = square.width() * 0.85;
    paintKavoriMark(painter, QRectF(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
        KavoriAccent::pomodoro, scheme);
}

void paintDiscordMark(QPainter& painter, const QRectF& rect)
{
    const QImage& discord = KavoriImages::discord();
    if (!discord.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = discord.size();
        size.scale(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size), discord);
        painter.restore();
        return;
    }
    ensureResources();
    icons::paint(painter, rect.adjusted(1, 1, -1, -1), QStringLiteral("bubble.left.and.bubble.right.fill"),
        QColor(88, 101, 242));
}

// Whole numbers give an offset of zero, so raising the value by one plays two full swings of 6 to
// either side and ends at rest. At 0.125 the offset is 6.
qreal shakeOffset(qreal animatableData)
{
    return std::sin(animatableData * M_PI * 4) * 6;
}

// Walks code points rather than UTF-16 units, so a number stored as a surrogate pair counts once.
// Unicode numbers are kept as typed, not just ASCII digits: "12a 34567" gives "123456".
QString codeBoxDigits(const QString& text)
{
    QString kept;
    int count = 0;
    for (const char32_t c : text.toUcs4()) {
        if (count == 6)
            break;
        if (QChar::isNumber(c)) {
            kept += QString::fromUcs4(&c, 1);
            ++count;
        }
    }
    return kept;
}

void CodeBoxCell::paint(QPainter& p, const QRectF& rect, ColorScheme scheme) const
{
    const bool dark = scheme == ColorScheme::dark;
    const QPainterPath shape = painting::roundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 12);
    p.fillPath(shape, withOpacity(kavoriContainerHigh(scheme), dark ? 0.9 : 0.6));
    // Presence drives both size and fade: at 0.5 the character is drawn at 0.925 size and half
    // opacity. Opacity is capped at 1 for values above it, and multiplied so that a fade set by
    // the caller still holds.
    if (character && characterPresence > 0) {
        p.save();
        const qreal scale = 0.85 + 0.15 * characterPresence;
        p.translate(rect.center());
        p.scale(scale, scale);
        p.translate(-rect.center());
        p.setOpacity(p.opacity() * std::min<qreal>(characterPresence, 1));
        p.setFont(KavoriFont::ui(21, QFont::DemiBold));
        p.setPen(kavoriInk(scheme));
        drawFixedDigits(p, rect, Qt::AlignCenter, *character);
        p.restore();
    }
    // A box whose character is fading out is already the current one.
    if (isCurrent) {
        const QRectF caret(rect.center().x() - 1, rect.center().y() - 11, 2, 22);
        p.fillPath(painting::roundedRect(caret, 1), withOpacity(accent, caretOpacity));
    }
    // An error outranks the current box, so a refused code shows red even where the caret stands.
    QPen pen;
    if (hasError)
        pen = QPen(withOpacity(pomodoroRed(scheme), 0.85), 1.5);
    else if (isCurrent)
        pen = QPen(accent, 1.5);
    else
        pen = QPen(kavoriOutline(scheme), 1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

} // namespace kavori::signin
