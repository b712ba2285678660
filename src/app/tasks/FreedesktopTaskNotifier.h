#pragma once

#include "TaskNotifier.h"

#include <QHash>
#include <QObject>

namespace kavori {

// Task reminders through the desktop's notification service on the session bus. Calls are sent
// without waiting; with no service on the bus nothing is shown and nothing fails.
class FreedesktopTaskNotifier final : public QObject, public TaskNotifier {
    Q_OBJECT
public:
    using QObject::QObject;

    void show(const QString& identifier, const QString& title, const QString& body) override;

    // Servers may read markup in bodies and a task title is user text: it is escaped.
    static QString escapedBody(const QString& body);

private:
    // The service's id of the notification last shown per identifier, so a new one replaces it.
    QHash<QString, quint32> m_shown;
};

} // namespace kavori
