/*
 * Posts notifications through DesktopNotifications and remembers the id returned for each
 * identifier, so the next post with that identifier can replace the earlier one. The service
 * object is either borrowed from outside or owned in m_own, and post uses it through m_desktop in
 * both cases.
 */
#include "FreedesktopNotifier.h"

#include "DesktopNotifications.h"

#include <QPointer>

namespace kavori {

FreedesktopNotifier::FreedesktopNotifier(QObject* parent, DesktopNotifications* desktop)
    : QObject(parent)
    , m_desktop(desktop ? *desktop : DesktopNotifications::shared())
{
}

// m_own is declared before m_desktop, so the object exists by the time the reference binds to it.
// Swapping the two members would dereference an empty pointer.
FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_own(std::make_unique<DesktopNotifications>(std::move(bus)))
    , m_desktop(*m_own)
{
}

FreedesktopNotifier::~FreedesktopNotifier() = default;

void FreedesktopNotifier::post(const QString& identifier, const QString& title, const QString& body, Shown onShown)
{
    const bool reminder = !identifier.isEmpty();
    m_desktop.notify(
        { title, body, reminder ? m_shown.value(identifier, 0) : 0, reminder ? QStringLiteral("reminder") : QString() },
        [self = QPointer(this), identifier, reminder, onShown = std::move(onShown)](quint32 id) {
            // The answer can come after this notifier is destroyed; then neither the signal nor
            // the callback runs.
            if (!self)
                return;
            if (reminder)
                self->m_shown.insert(identifier, id);
            Q_EMIT self->shown(identifier);
            if (onShown)
                onShown();
        });
}

} // namespace kavori
