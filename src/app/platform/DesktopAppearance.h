#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace kavori {

// The colour scheme the desktop prefers; the interface turns it into its own colours.
enum class DesktopScheme { light, dark };

// What the desktop says about appearance: its preferred colour scheme (none when it states no
// preference) and whether the user switched animations off. Answers may arrive late; `changed`
// fires whenever one does.
class DesktopAppearance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::optional<DesktopScheme> colorScheme() const = 0;
    virtual bool reduceMotion() const = 0;

Q_SIGNALS:
    void changed();
};

namespace portal {

// The settings portal's "color-scheme" value: 1 prefers dark, 2 prefers light, 0 or anything
// else states no preference. Nested variants (older portals wrap the value twice) are unwrapped.
std::optional<DesktopScheme> colorSchemeFrom(const QVariant& value);
// Whether one desktop setting switches animations off; none when the key says nothing about it.
std::optional<bool> reduceMotionFrom(const QString& nameSpace, const QString& key, const QVariant& value);

} // namespace portal
} // namespace kavori
