/*
 * Writes, reads and makes UUIDs; the parser checks the text's shape character by character before
 * Qt sees it, so Qt's looser forms are refused.
 */
#include "Uuid.h"

#include <QRandomGenerator>
#include <cctype>

namespace kavori {

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseUuid(QStringView text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        // A code unit past ASCII is tested as 0, since isxdigit is undefined beyond unsigned char
        // values.
        const QChar c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-'))
                return std::nullopt;
        } else if (!isxdigit(c.unicode() < 128 ? c.unicode() : 0)) {
            return std::nullopt;
        }
    }
    return QUuid::fromString(text);
}

QUuid newUuid()
{
    // Aligned because it is filled as four 32-bit words.
    alignas(quint32) quint8 bytes[16];
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes), reinterpret_cast<quint32*>(bytes + 16));
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // RFC 4122 variant
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

} // namespace kavori
