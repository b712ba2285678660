/*
 * Sends notifications as asynchronous D-Bus calls, so the caller is not blocked on a reply. The
 * first ones wait in a queue while the server is asked what it supports; its answer decides
 * whether bodies are escaped, and the queue is then sent in order. Later notifications go out
 * directly, using the remembered answer.
 */
#include "DesktopNotifications.h"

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

DesktopNotifications::DesktopNotifications(std::optional<QDBusConnection> bus)
    : m_bus(std::move(bus))
    , m_context(std::make_unique<QObject>())
{
}

DesktopNotifications::~DesktopNotifications() = default;

QDBusConnection DesktopNotifications::bus() const
{
    return m_bus ? *m_bus : QDBusConnection::sessionBus();
}

DesktopNotifications& DesktopNotifications::shared()
{
    static DesktopNotifications notifications;
    return notifications;
}

QString DesktopNotifications::escapedBody(const QString& body)
{
    return body.toHtmlEscaped();
}

QString DesktopNotifications::bodyFor(const QString& body, bool serverReadsMarkup)
{
    return serverReadsMarkup ? escapedBody(body) : body;
}

QString DesktopNotifications::iconName()
{
    return QStringLiteral("org.kavori.app");
}

void DesktopNotifications::notify(Notice notice, Shown shown)
{
    QDBusConnection bus = this->bus();
    if (!bus.isConnected())
        return;
    // Tests whether an answer is known, not whether it was yes: a stored false also sends at once.
    if (m_bodyMarkup) {
        send(notice, shown);
        return;
    }
    m_waiting.emplace_back(std::move(notice), std::move(shown));
    // One question serves the whole queue; later notices join it until the reply arrives.
    if (m_asking)
        return;
    m_asking = true;
    const QDBusMessage ask
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    // The watcher belongs to the context object, so destroying this sender also drops the pending
    // reply and its lambda, which captures this.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), m_context.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context.get(), [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        // Cleared on failure too, otherwise no later notification could ask again.
        m_asking = false;
        if (reply.isError()) {
            // No server (or a broken one): these notifications go nowhere; ask again next time.
            m_waiting.clear();
            return;
        }
        m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        // The queue is emptied as it is taken, so no notice is sent twice.
        for (const auto& [notice, shown] : std::exchange(m_waiting, {}))
            send(notice, shown);
    });
}

void DesktopNotifications::send(const Notice& notice, const Shown& shown)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints { { QStringLiteral("desktop-entry"), iconName() } };
    if (!notice.category.isEmpty())
        hints.insert(QStringLiteral("category"), notice.category);
    // Arguments follow the order and types of the Notify method. The fallback of true is only a
    // precaution, as both callers send after the answer is stored; the final -1 leaves the display
    // time to the server.
    call << QStringLiteral("Kavori") << notice.replaces << iconName() << notice.title
         << bodyFor(notice.body, m_bodyMarkup.value_or(true)) << QStringList() << hints << qint32(-1);
    QDBusConnection bus = this->bus();
    // Without a callback nobody needs the id, so no reply is tracked.
    if (!shown) {
        bus.send(call);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), m_context.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context.get(), [shown](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<quint32> reply = *w;
        // On an error the callback is not called at all, so a caller must not count on hearing
        // back.
        if (!reply.isError())
            shown(reply.value());
    });
}

} // namespace kavori
