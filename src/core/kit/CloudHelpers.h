#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <QUuid>
#include <optional>

// Small pure helpers shared by the service client, the sync engine and the workspace.
namespace kavori {

// A priority in the service's form: trimmed and lower-cased "high" or "low", else "medium".
QString serverPriority(const std::optional<QString>& priority);
// The UUID that a service id always maps to: SHA-256 of "kavori:" + id, first 16 bytes,
// version 5 and RFC 4122 variant bits set.
QUuid stableCloudUUID(const QString& id);
// An instant as the service's date text: RFC 3339 in UTC with milliseconds, e.g. 2024-05-01T08:30:00.250Z.
QString cloudDate(Instant instant);
// The service's date text: a full RFC 3339 date-time with or without fractional seconds, zone
// "Z" or a numeric offset with colon. A bare date or anything else gives no value.
std::optional<Instant> parseCloudDate(QStringView text);
// A service record id: exactly 24 ASCII hexadecimal digits.
bool isObjectID(QStringView text);

} // namespace kavori
