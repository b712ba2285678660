/*
 * Turns a scheme, a name or a piece of text into a colour, keeping no state between calls, so the
 * functions can be called in any order. The palette functions each hand a light and a dark value
 * to one chooser. Opacity is clamped in one place before it reaches a colour's alpha. Names and
 * hex text that can't be matched end in a fixed colour, so callers get no error to handle.
 */
#include "Colors.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace kavori {
namespace {

QColor pick(ColorScheme scheme, QRgb light, QRgb dark)
{
    // fromRgb ignores the alpha bits, so the result is opaque; a scheme other than dark takes the
    // light value.
    return QColor::fromRgb(scheme == ColorScheme::dark ? dark : light);
}

bool isAlphanumeric(char32_t c)
{
    // Letters, marks and numbers, so a trailing combining accent stays with its letter.
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

} // namespace

QColor kavoriPaper(ColorScheme s)
{
    return pick(s, qRgb(248, 246, 240), qRgb(26, 24, 22));
}
QColor kavoriInk(ColorScheme s)
{
    return pick(s, qRgb(44, 42, 40), qRgb(242, 239, 233));
}
QColor kavoriInkSoft(ColorScheme s)
{
    return pick(s, qRgb(107, 103, 98), qRgb(181, 176, 166));
}
QColor kavoriSurface(ColorScheme s)
{
    return pick(s, qRgb(253, 252, 248), qRgb(30, 28, 26));
}
QColor kavoriOutline(ColorScheme s)
{
    return pick(s, qRgb(228, 223, 213), qRgb(59, 54, 50));
}
QColor kavoriContainerHigh(ColorScheme s)
{
    return pick(s, qRgb(235, 230, 221), qRgb(40, 37, 34));
}
QColor kavoriContainerRaised(ColorScheme s)
{
    return pick(s, qRgb(253, 252, 248), qRgb(52, 48, 44));
}
QColor kavoriSidebar(ColorScheme s)
{
    return pick(s, qRgb(243, 240, 232), qRgb(30, 28, 26));
}
QColor kavoriBreak(ColorScheme s)
{
    return pick(s, qRgb(79, 138, 69), qRgb(140, 196, 127));
}
QColor kavoriStage(ColorScheme s)
{
    return pick(s, qRgb(243, 239, 230), qRgb(21, 19, 17));
}

QColor onAccent(ColorScheme s)
{
    return pick(s, qRgb(255, 255, 255), qRgb(33, 26, 24));
}

qreal unitOpacity(qreal opacity)
{
    // Negated so that NaN, for which each comparison is false, lands here too; -0.0003 also gives
    // 0.
    if (!(opacity > 0))
        return 0;
    return opacity < 1 ? opacity : 1;
}

QColor withOpacity(QColor color, qreal opacity)
{
    // Replaces the alpha the colour had instead of multiplying it, on the by-value copy.
    color.setAlphaF(float(unitOpacity(opacity)));
    return color;
}

QColor notebookCover(QStringView name)
{
    const auto frac = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    if (name == u"blue" || name == u"ocean")
        return frac(0.29, 0.40, 0.47);
    if (name == u"olive" || name == u"matcha")
        return frac(0.37, 0.41, 0.32);
    if (name == u"sand")
        return frac(0.75, 0.65, 0.48);
    if (name == u"lilac" || name == u"lavender")
        return frac(0.40, 0.39, 0.50);
    if (name == u"white")
        return frac(1, 1, 1);
    if (name == u"slate")
        return frac(0.14, 0.14, 0.14);
    if (name == u"cream")
        return frac(0.98, 0.96, 0.91);
    return frac(0.73, 0.41, 0.33);
}

QColor colorFromHexString(QStringView text)
{
    const QString all = text.toString();
    // Whole code points, so a character outside the BMP is tested once, not as two surrogates.
    const QList<uint> points = all.toUcs4();
    qsizetype first = 0;
    qsizetype last = points.size();
    // Text with nothing alphanumeric leaves first equal to last, hence an empty string and the
    // fallback colour below.
    while (first < last && !isAlphanumeric(points[first]))
        ++first;
    while (last > first && !isAlphanumeric(points[last - 1]))
        --last;
    const QString trimmed
        = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + first), last - first);

    // Length in user-perceived characters, so "e + combining accent" counts once.
    qsizetype characters = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    while (finder.toNextBoundary() != -1)
        ++characters;
    if (characters != 6)
        return QColor::fromRgb(44, 42, 40);

    QStringView digits = trimmed;
    // The prefix has already counted towards the six: "0x12AB" leaves four digits and gives (0,
    // 18, 171).
    if (digits.startsWith(u"0x", Qt::CaseInsensitive))
        digits = digits.mid(2);
    quint32 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        int d = -1;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        // Keeps what was read so far: "12G456" stops at 0x12 and gives (0, 0, 18).
        if (d < 0)
            break;
        // At most six digits get here, so the value fits in 24 bits; "#4F8A45" gives (79, 138,
        // 69).
        value = value * 16 + quint32(d);
    }
    return QColor::fromRgb(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

} // namespace kavori
