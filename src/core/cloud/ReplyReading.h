#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <cmath>
#include <optional>

// Reading the service's replies by hand, key by key: a value of another JSON type than the one
// asked for counts as absent, and the caller supplies the default.
namespace kavori::reply {

inline QJsonValue at(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1StringView(key));
}

inline std::optional<QString> text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = at(o, key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

inline std::optional<QString> nonEmptyText(const QJsonObject& o, const char* key)
{
    std::optional<QString> t = text(o, key);
    return t && !t->isEmpty() ? t : std::nullopt;
}

inline std::optional<bool> flag(const QJsonObject& o, const char* key)
{
    const QJsonValue v = at(o, key);
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

inline std::optional<double> number(const QJsonObject& o, const char* key)
{
    const QJsonValue v = at(o, key);
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

// A number that is exactly an integer; a fraction counts as absent.
inline std::optional<qint64> wholeNumber(const QJsonObject& o, const char* key)
{
    const std::optional<double> n = number(o, key);
    if (!n || !std::isfinite(*n) || std::trunc(*n) != *n || std::fabs(*n) >= 9.2e18)
        return std::nullopt;
    return qint64(*n);
}

inline std::optional<QJsonObject> object(const QJsonObject& o, const char* key)
{
    const QJsonValue v = at(o, key);
    return v.isObject() ? std::optional<QJsonObject>(v.toObject()) : std::nullopt;
}

// An array whose elements are all objects; anything else counts as absent.
inline std::optional<QJsonArray> listOfObjects(const QJsonValue& v)
{
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray array = v.toArray();
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return array;
}

} // namespace kavori::reply
