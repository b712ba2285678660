/*
 * Turns loose JSON values into a page link or a subtask, or into no value when a required part is
 * missing or malformed. Each reader checks types before it converts, so Qt's silent defaults for
 * mismatched values never reach a result.
 */
#include "TaskRecordParsing.h"

#include "core/kit/Uuid.h"

#include <QJsonObject>
#include <cmath>

namespace kavori {

static bool isLinkIdentifier(const QString& text)
{
    // size() counts UTF-16 units, which equals the character count here because only ASCII gets
    // through the loop.
    if (text.isEmpty() || text.size() > 64)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Spelled-out ranges keep out letters such as "é", which QChar's own letter test would
        // accept.
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<TaskPageLink> parsePageLink(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue noteId = o.value(QLatin1StringView("noteId"));
    const QJsonValue pageId = o.value(QLatin1StringView("pageId"));
    const QJsonValue page = o.value(QLatin1StringView("page"));
    // An absent key reads as an undefined value and fails these tests just like a wrong type.
    if (!noteId.isString() || !pageId.isString() || !page.isDouble())
        return std::nullopt;
    const double number = page.toDouble();
    // 2.5 fails the floor test, 0 and 100001 fail the range. What remains is a whole number that
    // converts to qint64 exactly.
    if (!std::isfinite(number) || std::floor(number) != number || number < 1 || number > 100000)
        return std::nullopt;
    if (!isLinkIdentifier(noteId.toString()) || !isLinkIdentifier(pageId.toString()))
        return std::nullopt;
    return TaskPageLink { noteId.toString(), pageId.toString(), qint64(number) };
}

std::optional<FocusSubtask> parseCloudSubtask(const QJsonValue& element)
{
    if (!element.isObject())
        return std::nullopt;
    const QJsonObject o = element.toObject();
    const QJsonValue title = o.value(QLatin1StringView("title"));
    if (!title.isString() || title.toString().isEmpty())
        return std::nullopt;
    const QJsonValue id = o.value(QLatin1StringView("id"));
    const QJsonValue completed = o.value(QLatin1StringView("completed"));
    // The substitute id is new on every call, so parsing the same step twice gives two different
    // ids.
    return FocusSubtask { id.isString() ? id.toString() : newUuidText(), title.toString(),
        completed.isBool() && completed.toBool() };
}

} // namespace kavori
