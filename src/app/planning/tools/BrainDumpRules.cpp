#include "BrainDumpRules.h"

#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

namespace kavori::brainDump {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList splitThoughts(const QString& text)
{
    // A CR LF pair and any run of breaks both just end a piece; empty pieces are dropped, so
    // the pair needs no case of its own.
    QStringList items;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isLineBreak(text.at(i)))
            continue;
        const QString piece = text::trimmed(text.mid(start, i - start));
        if (!piece.isEmpty())
            items << piece;
        start = i + 1;
    }
    return items;
}

bool canPrepare(const QString& text)
{
    return !text::trimmed(text).isEmpty();
}

QString laterDueKey(Instant now, const DayCalendar& calendar)
{
    return calendar.dayKey(calendar.addingDays(now, 2).value_or(now));
}

std::optional<FocusTask> send(
    Workspace& workspace, const QString& item, SendTo to, Instant now, const DayCalendar& calendar)
{
    const QString due = to == SendTo::today ? calendar.dayKey(now) : laterDueKey(now, calendar);
    return workspace.addTask(item, due);
}

} // namespace kavori::brainDump
