#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace kavori {

// Canonical text of a UUID: 36 characters, upper-case hexadecimal, with hyphens.
QString uuidText(const QUuid& id);
// Reads the 36-character hyphenated form in either letter case; anything else gives no value.
std::optional<QUuid> parseUuid(QStringView text);
// A fresh random UUID from the system's secure generator.
QUuid newUuid();
// A fresh random UUID as canonical text, for ids that are texts.
inline QString newUuidText()
{
    return uuidText(newUuid());
}

} // namespace kavori
