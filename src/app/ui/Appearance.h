#pragma once

#include "Colors.h"
#include "app/platform/DesktopAppearance.h"
#include "core/workspace/ThemeMode.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace kavori {

// The appearance every widget draws with, like an environment value: the colour scheme comes
// from the theme preference, else the desktop's stated preference, else the lightness of the
// application palette; reduce motion comes from the desktop. `changed` fires when either moves.
class Appearance : public QObject {
    Q_OBJECT
public:
    // Without a desktop the scheme follows the preference and the palette, and motion stays on.
    explicit Appearance(DesktopAppearance* desktop = nullptr, QObject* parent = nullptr);

    ColorScheme scheme() const;
    bool reduceMotion() const;
    // The scheme of the desktop itself, whatever the app's theme preference: what windows that
    // sit among the desktop's own (the tray panels) draw with.
    ColorScheme desktopScheme() const;
    // Makes a top-level window draw in the desktop's scheme: while it paints, scheme() answers
    // desktopScheme(), so every widget in it follows without being told.
    static void followDesktopScheme(QWidget* window);
    // While one lives, scheme() answers desktopScheme().
    class DesktopSchemeScope {
    public:
        DesktopSchemeScope();
        ~DesktopSchemeScope();
        DesktopSchemeScope(const DesktopSchemeScope&) = delete;
        DesktopSchemeScope& operator=(const DesktopSchemeScope&) = delete;
    };

    // The desktop's preference in the colours' terms; none when it states none.
    static std::optional<ColorScheme> schemeOf(std::optional<DesktopScheme> preference);

    ThemeMode themeMode() const { return m_themeMode; }
    void setThemeMode(ThemeMode mode);

    // The application-wide instance the shell installs; a palette-only one until it does.
    static Appearance& shared();
    static void setShared(Appearance* appearance);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<DesktopAppearance> m_desktop;
    ThemeMode m_themeMode = ThemeMode::system;
    // The application palette's lightness before the app's theme replaced it.
    bool m_paletteWasDark = false;
    int m_desktopScope = 0; // painting a window that follows the desktop
};

} // namespace kavori
