/*
 * Turns alert sounds and desktop notifications into text lines in one list, so a test can compare
 * their content and their order together.
 */
#pragma once

#include "app/focus/RoundAlerts.h"
#include "app/platform/DesktopNotifier.h"

#include <QStringList>

namespace kavori::test {

// Records the tones and notifications asked for, one line each.
class RecordingAlerts final : public AlertSounds, public DesktopNotifier {
public:
    void playAlert(const QString& name) override { events << QStringLiteral("tone:") + name; }
    QStringList events;

protected:
    void post(const QString& identifier, const QString& title, const QString& body, Shown) override
    {
        // Title A and body B give "notify:A|B", and with identifier x "notify[x]:A|B".
        events << (identifier.isEmpty() ? QStringLiteral("notify:%1|%2").arg(title, body)
                                        : QStringLiteral("notify[%1]:%2|%3").arg(identifier, title, body));
    }
};

} // namespace kavori::test
