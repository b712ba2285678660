/*
 * Cuts a shorter date pattern out of a locale's long one. fromLongDate() splits the pattern into
 * fields and the text between them, marks the fields asked for, then joins those with separators
 * taken from the source. Its result is again a pattern, still to be filled with a date, whereas
 * dateThenTime() joins two finished strings.
 */
#include "LocaleDates.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace kavori::localeDates {

QString fromLongDate(const QLocale& locale, bool weekday, bool day, bool month, bool year, bool wideMonth)
{
    // Neighbouring literal text is merged into one token, so a separator is followed by a field or
    // by the end; keep matters for fields alone.
    struct Token {
        QString text;
        bool field = false;
        bool keep = false;
    };
    const QString source = locale.dateFormat(QLocale::LongFormat);
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source.at(i);
        if (c == u'\'') { // a quoted literal, kept as written with the separators around it
            const qsizetype end = source.indexOf(u'\'', i + 1);
            // The quotes are copied too, as the result is itself a pattern. An unclosed quote
            // takes the rest of the source.
            const qsizetype stop = end < 0 ? source.size() : end + 1;
            if (tokens.empty() || tokens.back().field)
                tokens.push_back({ QString(), false, false });
            tokens.back().text += source.mid(i, stop - i);
            i = stop;
        } else if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype j = i;
            while (j < source.size() && source.at(j) == c)
                ++j;
            QString field = source.mid(i, j - i);
            bool keep = false;
            if (c == u'd')
                keep = field.size() >= 3 ? weekday : day;
            else if (c == u'M') {
                keep = month;
                if (field.size() >= 3)
                    field = wideMonth ? QStringLiteral("MMMM") : QStringLiteral("MMM");
            } else {
                keep = year;
            }
            tokens.push_back({ field, true, keep });
            i = j;
        } else {
            if (tokens.empty() || tokens.back().field)
                tokens.push_back({ QString(), false, false });
            tokens.back().text += c;
            ++i;
        }
    }
    QString out;
    int lastKept = -1;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (!tokens[size_t(i)].field || !tokens[size_t(i)].keep)
            continue;
        if (lastKept >= 0) {
            // The separator that followed the previous kept field, else the one before this one.
            const Token& after = tokens[size_t(lastKept + 1)];
            out += !after.field
                ? after.text
                : (i > 0 && !tokens[size_t(i - 1)].field ? tokens[size_t(i - 1)].text : QStringLiteral(" "));
        }
        out += tokens[size_t(i)].text;
        lastKept = i;
    }
    // A closing mark that belongs to the last field ("日" after the day in Japanese) stays; a
    // separator or a quoted word that led to a field left out ("'de' yyyy") goes.
    if (lastKept >= 0 && lastKept + 1 < int(tokens.size()) && !tokens[size_t(lastKept + 1)].field) {
        const QString tail = tokens[size_t(lastKept + 1)].text.trimmed();
        // An empty tail counts as a separator too, since all_of is true for no characters.
        const bool separatorOnly = std::all_of(tail.begin(), tail.end(),
            [](QChar c) { return c.isSpace() || c == u',' || c == u'،' || c == u'.' || c == u'-' || c == u'/'; });
        if (!separatorOnly && !tail.contains(u'\'') && !tail.contains(u' '))
            out += tail;
    }
    return out;
}

QString longDateWithoutYear(const QLocale& locale)
{
    return fromLongDate(locale, true, true, true, false, true);
}

QString dateThenTime(const QString& date, const QString& time)
{
    // Giving arg() both strings at once fills the places in one pass, so a percent sequence inside
    // the date is not taken for a place.
    return QCoreApplication::translate("LocaleDates", "%1, %2", "a date, then its time of day").arg(date, time);
}

} // namespace kavori::localeDates
