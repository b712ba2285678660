#include "TodayCardKind.h"

namespace kavori {

namespace todaycard {

namespace {

struct CardText {
    const char* raw;
    const char* title;
    const char* icon;
};

// Indexed by the enumeration's value.
constexpr CardText cardTexts[] = {
    { "upNext", "Up next", "play.circle" },
    { "thisWeek", "This week", "chart.bar" },
    { "comingUp", "Coming up", "calendar" },
    { "habits", "Habits", "checkmark.seal" },
    { "countdown", "Exam countdown", "graduationcap" },
    { "noteToSelf", "Note to self", "note.text" },
    { "notebook", "Recent notebook", "book.closed" },
    { "subjects", "Subjects", "books.vertical" },
    { "brainDump", "Brain dump", "tray" },
    { "weeklyReview", "Weekly review", "sparkles" },
};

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
        if (text == QLatin1StringView(texts(card).raw))
            return card;
    }
    return std::nullopt;
}

QString title(TodayCardKind card)
{
    return QString::fromLatin1(texts(card).title);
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
    out = *card;
    return true;
}

void writeJson(json::Writer& w, TodayCardKind card)
{
    w.writeString(QStringView(todaycard::rawValue(card)));
}

} // namespace kavori
