/*
 * Gives each Today card its stored text, translated title and icon name from one table, and moves
 * cards through JSON by the stored text. Lookups by card index the table and lookups by text walk
 * the list of all cards. The JSON reader builds on the text lookup and reports a wrong type and an
 * unknown card separately.
 */
#include "TodayCardKind.h"

#include <QCoreApplication>

namespace kavori {

namespace todaycard {

namespace {

// raw and icon are read as Latin-1, so they must stay within that range. title holds the English
// source text, which also serves as the translation key.
struct CardText {
    const char* raw;
    const char* title;
    const char* icon;
};

// Indexed by the enumeration's value.
constexpr CardText cardTexts[] = {
    { "upNext", QT_TRANSLATE_NOOP("TodayCardKind", "Up next"), "play.circle" },
    { "thisWeek", QT_TRANSLATE_NOOP("TodayCardKind", "This week"), "chart.bar" },
    { "comingUp", QT_TRANSLATE_NOOP("TodayCardKind", "Coming up"), "calendar" },
    { "habits", QT_TRANSLATE_NOOP("TodayCardKind", "Habits"), "checkmark.seal" },
    { "countdown", QT_TRANSLATE_NOOP("TodayCardKind", "Exam countdown"), "graduationcap" },
    { "noteToSelf", QT_TRANSLATE_NOOP("TodayCardKind", "Note to self"), "note.text" },
    { "notebook", QT_TRANSLATE_NOOP("TodayCardKind", "Recent notebook"), "book.closed" },
    { "subjects", QT_TRANSLATE_NOOP("TodayCardKind", "Subjects"), "books.vertical" },
    { "brainDump", QT_TRANSLATE_NOOP("TodayCardKind", "Brain dump"), "tray" },
    { "weeklyReview", QT_TRANSLATE_NOOP("TodayCardKind", "Weekly review"), "sparkles" },
};

// card must be a declared enumerator, as its value is the row number: countdown is 4 and finds the
// fifth row.
const CardText& texts(TodayCardKind card)
{
    return cardTexts[static_cast<int>(card)];
}

} // namespace

QString rawValue(TodayCardKind card)
{
    return QString::fromLatin1(texts(card).raw);
}

std::optional<TodayCardKind> fromRawValue(QStringView text)
{
    for (TodayCardKind card : allCases) {
        // Case counts here, so "upnext" finds no card.
        if (text == QLatin1StringView(texts(card).raw))
            return card;
    }
    return std::nullopt;
}

QString title(TodayCardKind card)
{
    // The context has to equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup
    // misses and the English text is returned.
    return QCoreApplication::translate("TodayCardKind", texts(card).title);
}

QString icon(TodayCardKind card)
{
    return QString::fromLatin1(texts(card).icon);
}

} // namespace todaycard

bool readJson(const QJsonValue& v, TodayCardKind& out, json::ReadContext& ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected a string"));
    const std::optional<TodayCardKind> card = todaycard::fromRawValue(v.toString());
    if (!card)
        return ctx.fail(QStringLiteral("unknown Today card"));
    // Reached only with a known card; on failure out keeps its earlier value.
    out = *card;
    return true;
}

void writeJson(json::Writer& w, TodayCardKind card)
{
    w.writeString(QStringView(todaycard::rawValue(card)));
}

} // namespace kavori
