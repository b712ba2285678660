#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kavori::service {

class ServiceContext;

// One JSON document per account and kind ("hub", "preferences", "today-exam", "runtime"): the
// small records that are replaced whole. The table is made when the first group installs.
namespace userdocs {

bool ensureTable(ServiceContext& ctx);
std::optional<QJsonObject> read(ServiceContext& ctx, const QString& userId, const QString& kind);
bool write(ServiceContext& ctx, const QString& userId, const QString& kind, const QJsonObject& doc);

} // namespace userdocs

} // namespace kavori::service
