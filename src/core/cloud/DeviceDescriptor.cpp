/*
 * Composes the texts that describe this computer and the application version. currentLabel asks
 * DeviceInfo for the raw facts, lets friendlyModel turn the identifier into a product name, and
 * appends the chip and the system.
 */
#include "DeviceDescriptor.h"

#include "core/kit/Text.h"
#include "core/platform/DeviceInfo.h"

#include <QCoreApplication>

namespace kavori::DeviceDescriptor {

QString currentAppVersion(const QString& declaredVersion)
{
    const QString version = text::trimmed(declaredVersion);
    return version.isEmpty() ? QString(fallbackVersion) : version;
}

QString currentAppVersion()
{
    return currentAppVersion(QCoreApplication::applicationVersion());
}

QString friendlyModel(const QString& raw, const QString& computerName)
{
    const QString id = raw.toLower();
    // The "mac16," identifiers carry no family name, so these two are compared whole; a prefix
    // test would also take in other models.
    if (id.startsWith(u"macmini") || id == u"mac16,10" || id == u"mac16,11")
        return QStringLiteral("Mac mini");
    if (id.startsWith(u"macbookpro"))
        return QStringLiteral("MacBook Pro");
    if (id.startsWith(u"macbookair"))
        return QStringLiteral("MacBook Air");
    if (id.startsWith(u"imac"))
        return QStringLiteral("iMac");
    if (id.startsWith(u"macstudio"))
        return QStringLiteral("Mac Studio");
    if (id.startsWith(u"macpro"))
        return QStringLiteral("Mac Pro");
    const QString name = text::trimmed(computerName);
    return name.isEmpty() ? QCoreApplication::translate("DeviceDescriptor", "Computer") : name;
}

QString currentLabel(const DeviceInfo& device)
{
    QString label = friendlyModel(device.modelIdentifier(), device.computerName());
    const QString brand = device.processorBrand();
    // "Apple M2" loses its first six characters and adds "M2", as in "MacBook Air M2 · …". Any
    // other brand leaves the label without a chip.
    if (brand.startsWith(u"Apple ")) {
        const QString chip = text::trimmed(brand.mid(6));
        if (!chip.isEmpty())
            label += u' ' + chip;
    }
    return label + QStringLiteral(" · ") + device.systemText();
}

} // namespace kavori::DeviceDescriptor
