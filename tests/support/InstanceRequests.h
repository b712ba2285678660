#pragma once

// Requests a later start hands over, built for the tests' tables.
#include "core/platform/InstanceRequest.h"

#include <QMetaType>
#include <QUrl>
#include <optional>

Q_DECLARE_METATYPE(kavori::InstanceRequest)

namespace kavori::test {

inline InstanceRequest urlRequest(const QString& url)
{
    InstanceRequest r;
    r.kind = InstanceRequest::Kind::url;
    r.url = QUrl(url);
    return r;
}

inline InstanceRequest actionRequest(InstanceRequest::Kind kind, std::optional<qint64> minutes = {}, QString title = {})
{
    InstanceRequest r;
    r.kind = kind;
    r.minutes = minutes;
    r.title = std::move(title);
    return r;
}

} // namespace kavori::test
