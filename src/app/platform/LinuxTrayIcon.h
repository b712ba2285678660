#pragma once

#include "TrayIcon.h"

class QSystemTrayIcon;

namespace kavori {

// The tray icon through Qt's system tray: a StatusNotifierItem on the session bus where the
// desktop's panel hosts them, else the X11 system tray.
class LinuxTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit LinuxTrayIcon(QObject* parent = nullptr);
    ~LinuxTrayIcon() override;

    // Whether the desktop shows tray icons at all.
    static bool desktopShowsTray();

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void show() override;
    bool isShown() const override;
    QRect geometry() const override;

private:
    QSystemTrayIcon* m_tray;
};

} // namespace kavori
