#pragma once

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>

namespace kavori {

// The application's icon in the desktop's tray (its status area), where the desktop shows one.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void show() = 0;
    // Whether the icon was shown and the desktop shows tray icons: only then can its tooltip be seen.
    virtual bool isShown() const = 0;
    // Where the icon sits on the screen; invalid when the desktop does not say.
    virtual QRect geometry() const = 0;

Q_SIGNALS:
    // The user clicked the icon, with either button.
    void clicked();
};

} // namespace kavori
