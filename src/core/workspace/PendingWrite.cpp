/*
 * Converts the kind of a queued write to and from its text, and carries that text through JSON.
 * Reading checks the value's type first and the text second, with a separate failure message for
 * each.
 */
#include "PendingWrite.h"

namespace kavori {

QString rawValue(PendingWriteKind kind)
{
    switch (kind) {
    case PendingWriteKind::createTask:
        return QStringLiteral("createTask");
    case PendingWriteKind::updateTask:
        return QStringLiteral("updateTask");
    case PendingWriteKind::deleteTask:
        return QStringLiteral("deleteTask");
    case PendingWriteKind::saveSession:
        return QStringLiteral("saveSession");
    }
    return {};
}

std::optional<PendingWriteKind> pendingWriteKindFromRaw(QStringView text)
{
    // A new kind must be added to this list as well as to the switch above; otherwise it can be
    // written but not read back.
    for (PendingWriteKind kind : { PendingWriteKind::createTask, PendingWriteKind::updateTask,
             PendingWriteKind::deleteTask, PendingWriteKind::saveSession }) {
        if (text == rawValue(kind))
            return kind;
    }
    return std::nullopt;
}

bool readJson(const QJsonValue& v, PendingWriteKind& out, json::ReadContext& ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected a write kind"));
    const std::optional<PendingWriteKind> kind = pendingWriteKindFromRaw(v.toString());
    if (!kind)
        return ctx.fail(QStringLiteral("unknown write kind"));
    // Assigned only after a match, so a failed read leaves the caller's value as it was.
    out = *kind;
    return true;
}

void writeJson(json::Writer& w, PendingWriteKind kind)
{
    // The temporary string lives until the call returns, which keeps the view valid.
    w.writeString(QStringView(rawValue(kind)));
}

} // namespace kavori
