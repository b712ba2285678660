/*
 * Sends reminders to the desktop and keeps the id that comes back, so the next one under the same
 * identifier can replace it.
 */
#include "FreedesktopTaskNotifier.h"

#include "ui/DesktopNotifications.h"

#include <QPointer>

namespace kavori {

FreedesktopTaskNotifier::FreedesktopTaskNotifier(QObject* parent, DesktopNotifications* desktop)
    : QObject(parent)
    , m_desktop(desktop ? *desktop : DesktopNotifications::shared())
{
}

void FreedesktopTaskNotifier::show(const QString& identifier, const QString& title, const QString& body)
{
    // The id passed is 0 while none is known for this identifier.
    m_desktop.notify({ title, body, m_shown.value(identifier, 0), QStringLiteral("reminder") },
        [self = QPointer(this), identifier](quint32 id) {
            // The notifier may be gone when the answer arrives.
            if (!self)
                return;
            self->m_shown.insert(identifier, id);
            Q_EMIT self->shown(identifier);
        });
}

} // namespace kavori
