#pragma once

#include "RoundAlerts.h"

#include <QStringList>

namespace kavori::test {

// Records the tones and notifications asked for, one line each.
class RecordingAlerts final : public AlertSounds, public RoundNotifier {
public:
    void playAlert(const QString& name) override { events << QStringLiteral("tone:") + name; }
    void postRoundNotification(const QString& title, const QString& body) override
    {
        events << QStringLiteral("notify:%1|%2").arg(title, body);
    }
    QStringList events;
};

} // namespace kavori::test
