/*
 * Translates raw desktop setting values into a colour scheme or a reduced-motion answer, peeling
 * off D-Bus variant wrappers first and returning none for whatever it cannot interpret.
 */
#include "DesktopAppearance.h"

#include <QDBusVariant>

namespace kavori::portal {
namespace {

QVariant unwrap(QVariant value)
{
    // Loops because wrappers can be nested; a plain value passes through unchanged.
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

std::optional<DesktopScheme> colorSchemeFrom(const QVariant& value)
{
    bool ok = false;
    const uint scheme = unwrap(value).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (scheme == 1)
        return DesktopScheme::dark;
    if (scheme == 2)
        return DesktopScheme::light;
    return std::nullopt;
}

std::optional<bool> reduceMotionFrom(const QString& nameSpace, const QString& key, const QVariant& value)
{
    const QVariant v = unwrap(value);
    bool ok = false;
    if (nameSpace == u"org.gnome.desktop.interface" && key == u"enable-animations") {
        // Checked strictly, since toBool would also convert numbers and strings.
        if (v.metaType() != QMetaType::fromType<bool>())
            return std::nullopt;
        return !v.toBool();
    }
    if (nameSpace == u"org.kde.kdeglobals.KDE" && key == u"AnimationDurationFactor") {
        const double factor = v.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // A factor of 0 means no animation; 0.5 only shortens it and gives false.
        return factor <= 0;
    }
    return std::nullopt;
}

} // namespace kavori::portal
