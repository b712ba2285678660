/*
 * Wraps a QSystemTrayIcon, passing icon, tooltip and visibility on to it and turning its
 * activations into the clicked signal. The wrapped icon is a child of this object and is deleted
 * with it.
 */
#include "LinuxTrayIcon.h"

#include <QSystemTrayIcon>

namespace kavori {

LinuxTrayIcon::LinuxTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , m_tray(new QSystemTrayIcon(this))
{
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Both the main click and the context-menu request count as a click; double and middle
        // clicks are ignored.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
            Q_EMIT clicked();
    });
}

LinuxTrayIcon::~LinuxTrayIcon() = default;

bool LinuxTrayIcon::desktopShowsTray()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void LinuxTrayIcon::setIcon(const QIcon& icon)
{
    m_tray->setIcon(icon);
}

void LinuxTrayIcon::setToolTip(const QString& text)
{
    m_tray->setToolTip(text);
}

void LinuxTrayIcon::show()
{
    m_tray->show();
}

bool LinuxTrayIcon::isShown() const
{
    // isVisible stays true after show even where no tray exists, so both are asked.
    return m_tray->isVisible() && desktopShowsTray();
}

QRect LinuxTrayIcon::geometry() const
{
    return m_tray->geometry();
}

} // namespace kavori
