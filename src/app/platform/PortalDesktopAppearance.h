#pragma once

#include "DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace kavori {

// The desktop's appearance as the freedesktop settings portal reports it on the session bus.
// Reads are asynchronous so start-up never waits for D-Bus; until they answer (or when there is
// no portal) the desktop states no colour preference and animations stay on.
class PortalDesktopAppearance : public DesktopAppearance {
    Q_OBJECT
public:
    explicit PortalDesktopAppearance(QObject* parent = nullptr);
    PortalDesktopAppearance(QDBusConnection bus, QObject* parent);

    std::optional<DesktopScheme> colorScheme() const override { return m_scheme; }
    bool reduceMotion() const override { return m_reduceMotion; }

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);

private:
    void read(const QString& nameSpace, const QString& key);
    void take(const QString& nameSpace, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    std::optional<DesktopScheme> m_scheme;
    bool m_reduceMotion = false;
};

} // namespace kavori
