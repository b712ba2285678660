#pragma once

#include "app/platform/DesktopAppearance.h"
#include "app/ui/Appearance.h"

namespace kavori {

// A desktop whose colour preference and animation setting a test sets by hand.
class FakeDesktopAppearance : public DesktopAppearance {
    Q_OBJECT
public:
    using DesktopAppearance::DesktopAppearance;

    std::optional<DesktopScheme> colorScheme() const override { return m_scheme; }
    bool reduceMotion() const override { return m_reduceMotion; }

    void set(std::optional<ColorScheme> scheme, bool reduceMotion)
    {
        m_scheme = scheme ? std::optional(*scheme == ColorScheme::dark ? DesktopScheme::dark : DesktopScheme::light)
                          : std::nullopt;
        m_reduceMotion = reduceMotion;
        Q_EMIT changed();
    }

private:
    std::optional<DesktopScheme> m_scheme;
    bool m_reduceMotion = false;
};

// The desktop's reduce-motion setting for one test, shared with every widget; put back however
// the test ends.
struct MotionSettingScope {
    FakeDesktopAppearance desktop;
    Appearance appearance { &desktop };
    explicit MotionSettingScope(bool reduce, std::optional<ColorScheme> scheme = std::nullopt)
    {
        desktop.set(scheme, reduce);
        Appearance::setShared(&appearance);
    }
    ~MotionSettingScope() { Appearance::setShared(nullptr); }
};

} // namespace kavori
