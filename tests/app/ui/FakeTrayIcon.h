#pragma once

#include "app/platform/TrayIcon.h"

namespace kavori::test {

// A tray icon without a desktop: it keeps what it was given, a switch says whether the desktop
// shows trays, and click() is the user's click.
class FakeTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    using TrayIcon::TrayIcon;

    bool desktopShowsTray = true;
    QIcon icon;
    QString toolTip;
    bool shown = false;

    // How many times the icon was sent: each is a new picture for the desktop's tray to draw.
    int iconsSent = 0;

    void setIcon(const QIcon& i) override
    {
        icon = i;
        ++iconsSent;
    }
    void setToolTip(const QString& text) override { toolTip = text; }
    void show() override { shown = true; }
    bool isShown() const override { return shown && desktopShowsTray; }
    QRect geometry() const override { return {}; }

    void click() { Q_EMIT clicked(); }
};

} // namespace kavori::test
