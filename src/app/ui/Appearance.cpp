#include "Appearance.h"

#include "DesktopAppearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace kavori {
namespace {

QPointer<Appearance> installed;

} // namespace

Appearance::Appearance(DesktopAppearance* desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    if (desktop)
        connect(desktop, &DesktopAppearance::changed, this, &Appearance::changed);
    if (qApp)
        qApp->installEventFilter(this);
}

ColorScheme Appearance::scheme() const
{
    if (m_themeMode == ThemeMode::light)
        return ColorScheme::light;
    if (m_themeMode == ThemeMode::dark)
        return ColorScheme::dark;
    if (m_desktop) {
        if (const auto scheme = m_desktop->colorScheme())
            return *scheme;
    }
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

bool Appearance::reduceMotion() const
{
    return m_desktop && m_desktop->reduceMotion();
}

void Appearance::setThemeMode(ThemeMode mode)
{
    if (mode == m_themeMode)
        return;
    m_themeMode = mode;
    Q_EMIT changed();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && m_themeMode == ThemeMode::system)
        Q_EMIT changed();
    return QObject::eventFilter(watched, event);
}

Appearance& Appearance::shared()
{
    if (installed)
        return *installed;
    static QPointer<Appearance> fallback;
    if (!fallback)
        fallback = new Appearance(nullptr, qApp);
    return *fallback;
}

void Appearance::setShared(Appearance* appearance)
{
    installed = appearance;
}

} // namespace kavori
