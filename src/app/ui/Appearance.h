#pragma once

#include "Colors.h"
#include "workspace/ThemeMode.h"

#include <QObject>
#include <QPointer>

namespace kavori {

class DesktopAppearance;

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
};

} // namespace kavori
