#pragma once

#include "core/kit/CloudFailure.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <variant>

namespace kavori {

// The user closed the sign-in without finishing it; shown as no message at all.
struct WebAuthCancelled {
    bool operator==(const WebAuthCancelled&) const = default;
};

// How one browser sign-in ended: the callback address, a cancellation or a failure to show.
using WebAuthResult = std::variant<QUrl, WebAuthCancelled, CloudFailure>;

// Runs one browser sign-in with an outside identity provider and hands back the address with
// which the provider sent the user back to the application (scheme "kavori"). At most one runs
// at a time per instance.
class WebAuth : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static QString busyMessage();

    // Opens url and waits for the callback of this attempt: a "kavori" address naming
    // expectedState. providerName only appears in failure messages.
    virtual QCoro::Task<WebAuthResult> authorize(QUrl url, QString providerName, QString expectedState) = 0;
    // A callback address that reached the application. Taken only while an attempt waits and
    // only when it names that attempt's state; false when it was not taken.
    virtual bool deliverCallback(const QUrl& url) = 0;
    virtual bool isInFlight() const = 0;
};

} // namespace kavori
