/*
 * Stores JSON objects as compact text in one SQL table, a row for each pair of account and kind,
 * over the context's own connection. ensureTable must have run first, since read and write both
 * name the table.
 */
#include "UserDocuments.h"

#include "ServiceContext.h"

#include <QJsonDocument>
#include <QSqlQuery>

namespace kavori::service::userdocs {

bool ensureTable(ServiceContext& ctx)
{
    QSqlQuery q;
    return ctx.db().run(q,
        QStringLiteral("CREATE TABLE IF NOT EXISTS user_documents (user_id TEXT NOT NULL REFERENCES users(id) ON "
                       "DELETE CASCADE, kind TEXT NOT NULL, doc TEXT NOT NULL, PRIMARY KEY (user_id, kind))"));
}

std::optional<QJsonObject> read(ServiceContext& ctx, const QString& userId, const QString& kind)
{
    const QVariant doc = ctx.db().scalar(
        QStringLiteral("SELECT doc FROM user_documents WHERE user_id = ? AND kind = ?"), { userId, kind });
    if (!doc.isValid())
        return std::nullopt;
    // Stored text that does not parse to an object comes back as an empty object, while no value
    // means there is no row.
    return QJsonDocument::fromJson(doc.toByteArray()).object();
}

bool write(ServiceContext& ctx, const QString& userId, const QString& kind, const QJsonObject& doc)
{
    QSqlQuery q;
    // The conflict target is the primary key, so a second write for the same pair updates its row
    // instead of failing.
    return ctx.db().run(q,
        QStringLiteral("INSERT INTO user_documents (user_id, kind, doc) VALUES (?, ?, ?) "
                       "ON CONFLICT(user_id, kind) DO UPDATE SET doc = excluded.doc"),
        { userId, kind, QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)) });
}

} // namespace kavori::service::userdocs
