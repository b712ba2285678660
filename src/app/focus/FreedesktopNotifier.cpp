#include "FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace kavori {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus)
    : m_bus(std::move(bus))
    , m_context(std::make_unique<QObject>())
{
}

FreedesktopNotifier::~FreedesktopNotifier() = default;

QString FreedesktopNotifier::escapedBody(const QString& body)
{
    return body.toHtmlEscaped();
}

QString FreedesktopNotifier::bodyFor(const QString& body, bool serverReadsMarkup)
{
    return serverReadsMarkup ? escapedBody(body) : body;
}

QString FreedesktopNotifier::iconName()
{
    return QStringLiteral("org.kavori.app");
}

void FreedesktopNotifier::postRoundNotification(const QString& title, const QString& body)
{
    if (!m_bus.isConnected())
        return;
    if (m_bodyMarkup) {
        send(title, body);
        return;
    }
    m_waiting.emplace_back(title, body);
    if (m_asking)
        return;
    m_asking = true;
    const QDBusMessage ask
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), m_context.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context.get(), [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        m_asking = false;
        if (reply.isError()) {
            // No server (or a broken one): these notifications go nowhere; ask again next time.
            m_waiting.clear();
            return;
        }
        m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        for (const auto& [title, body] : std::exchange(m_waiting, {}))
            send(title, body);
    });
}

void FreedesktopNotifier::send(const QString& title, const QString& body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints { { QStringLiteral("desktop-entry"), iconName() } };
    // A zero replaces-id gives every round a notification of its own.
    call << QStringLiteral("Kavori") << quint32(0) << iconName() << title << bodyFor(body, m_bodyMarkup.value_or(true))
         << QStringList() << hints << qint32(-1);
    m_bus.send(call);
}

} // namespace kavori
