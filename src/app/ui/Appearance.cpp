/*
 * Decides whether widgets draw light or dark and whether they may animate, and signals when either
 * may have moved. scheme() tries its sources in order: a live desktop scope, the theme preference,
 * the desktop's stated scheme, then the application palette. A window given to followDesktopScheme
 * gets a filter that holds a scope open around its paints. The scope counts on whichever instance
 * shared() returns, so that instance must stay the same while one lives.
 */
#include "Appearance.h"

#include "app/platform/DesktopAppearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace kavori {
namespace {

QPointer<Appearance> installed;

// Paints of the watched window (its own update requests and its native window's exposes) run
// with the shared appearance answering the desktop's scheme.
class DesktopSchemeFilter final : public QObject {
public:
    explicit DesktopSchemeFilter(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        watchNativeWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // windowHandle() is null until the native window exists, and a new one can replace it, so
        // both events look again.
        if (watched == m_window && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
            watchNativeWindow();
        // A paint event arriving while another is being delivered passes through: the outer one
        // already holds the scope.
        if ((event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose) || m_inside)
            return false;
        // Delivered here, inside the scope, instead of after the filter returns.
        m_inside = true;
        {
            Appearance::DesktopSchemeScope scope;
            // Calling event() directly goes round the event filters; sendEvent would bring the
            // event back here.
            watched->event(event);
        }
        m_inside = false;
        // Stops Qt from delivering the event a second time.
        return true;
    }

private:
    void watchNativeWindow()
    {
        QWindow* native = m_window->windowHandle();
        if (native && native != m_native) {
            native->installEventFilter(this);
            m_native = native;
        }
    }

    QWidget* m_window;
    QPointer<QWindow> m_native;
    bool m_inside = false;
};

} // namespace

Appearance::Appearance(DesktopAppearance* desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    if (desktop)
        connect(desktop, &DesktopAppearance::changed, this, &Appearance::changed);
    // Read at construction, so this must be built before the app's palette is installed. A window
    // colour of #202020 has a lightness of about 0.13 and counts as dark.
    if (qApp)
        m_paletteWasDark = QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    if (qApp)
        qApp->installEventFilter(this);
}

ColorScheme Appearance::scheme() const
{
    if (m_desktopScope > 0)
        return desktopScheme();
    if (m_themeMode == ThemeMode::light)
        return ColorScheme::light;
    if (m_themeMode == ThemeMode::dark)
        return ColorScheme::dark;
    if (m_desktop) {
        if (const auto scheme = schemeOf(m_desktop->colorScheme()))
            return *scheme;
    }
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

ColorScheme Appearance::desktopScheme() const
{
    if (m_desktop) {
        if (const auto scheme = schemeOf(m_desktop->colorScheme()))
            return *scheme;
    }
    // The desktop states nothing: its palette as it was before the app's theme was applied.
    return m_paletteWasDark ? ColorScheme::dark : ColorScheme::light;
}

std::optional<ColorScheme> Appearance::schemeOf(std::optional<DesktopScheme> preference)
{
    if (!preference)
        return std::nullopt;
    return *preference == DesktopScheme::dark ? ColorScheme::dark : ColorScheme::light;
}

void Appearance::followDesktopScheme(QWidget* window)
{
    static const char* const followed = "kavoriFollowsDesktopScheme";
    if (!window || window->property(followed).toBool())
        return;
    window->setProperty(followed, true);
    // The window owns its filter as parent; the property set above keeps a second call from adding
    // another.
    new DesktopSchemeFilter(window);
}

Appearance::DesktopSchemeScope::DesktopSchemeScope()
{
    // A count rather than a flag, so scopes can nest: 0, 1, 2, then back to 1 still answers the
    // desktop's scheme.
    ++shared().m_desktopScope;
}

Appearance::DesktopSchemeScope::~DesktopSchemeScope()
{
    --shared().m_desktopScope;
}

bool Appearance::reduceMotion() const
{
    return m_desktop && m_desktop->reduceMotion();
}

void Appearance::setThemeMode(ThemeMode mode)
{
    if (mode == m_themeMode)
        return;
    // Stored before the signal, because listeners ask scheme() straight away.
    m_themeMode = mode;
    Q_EMIT changed();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    // Under a fixed light or dark theme the palette has no say in scheme(), so its changes go
    // unreported.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && m_themeMode == ThemeMode::system)
        Q_EMIT changed();
    return QObject::eventFilter(watched, event);
}

Appearance& Appearance::shared()
{
    if (installed)
        return *installed;
    // Owned by the application object; once that is gone the pointer reads null and a later call
    // makes a new one.
    static QPointer<Appearance> fallback;
    if (!fallback)
        fallback = new Appearance(nullptr, qApp);
    return *fallback;
}

void Appearance::setShared(Appearance* appearance)
{
    // Held weakly and not owned: when the instance is destroyed, shared() goes back to the
    // fallback.
    installed = appearance;
}

} // namespace kavori
