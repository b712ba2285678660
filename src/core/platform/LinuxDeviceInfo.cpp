/*
 * Answers each question about the machine by reading its source afresh and trimming the text;
 * nothing is cached. A missing source gives an empty text, except that systemText falls back to
 * "Linux". The root given to the constructor is put before each path read.
 */
#include "LinuxDeviceInfo.h"

#include "core/kit/Text.h"

#include <QFile>
#include <QSysInfo>

namespace kavori {

namespace {

// The limit bounds what is read from /proc/cpuinfo, which grows with the number of cores;
// processorBrand needs just its first "model name" line.
QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// NAME="Foo Linux" gives Foo Linux: the quotes go only as a matching pair, and the size test keeps
// a lone quote from counting as both ends. The first line with the key wins.
QString osReleaseValue(const QByteArray& osRelease, QByteArrayView key)
{
    for (const QByteArray& line : osRelease.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0 || line.left(eq).trimmed() != key)
            continue;
        QByteArray value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return text::trimmed(QString::fromUtf8(value));
    }
    return {};
}

} // namespace

LinuxDeviceInfo::LinuxDeviceInfo(QString root)
    : m_root(std::move(root))
{
}

QString LinuxDeviceInfo::modelIdentifier() const
{
    return text::trimmed(QString::fromUtf8(readSmallFile(m_root + QStringLiteral("/sys/class/dmi/id/product_name"))));
}

QString LinuxDeviceInfo::processorBrand() const
{
    const QByteArray cpuinfo = readSmallFile(m_root + QStringLiteral("/proc/cpuinfo"));
    for (const QByteArray& line : cpuinfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return text::trimmed(QString::fromUtf8(line.mid(colon + 1)));
    }
    return {};
}

QString LinuxDeviceInfo::computerName() const
{
    // With a root set, the name comes from the file under it, so the real machine's name doesn't
    // show through.
    if (!m_root.isEmpty())
        return text::trimmed(QString::fromUtf8(readSmallFile(m_root + QStringLiteral("/etc/hostname"))));
    return text::trimmed(QSysInfo::machineHostName());
}

QString LinuxDeviceInfo::systemText() const
{
    QByteArray osRelease = readSmallFile(m_root + QStringLiteral("/etc/os-release"));
    if (osRelease.isEmpty())
        osRelease = readSmallFile(m_root + QStringLiteral("/usr/lib/os-release"));
    const QString name = osReleaseValue(osRelease, "NAME");
    const QString version = osReleaseValue(osRelease, "VERSION_ID");
    if (name.isEmpty())
        return QStringLiteral("Linux");
    return version.isEmpty() ? name : name + u' ' + version;
}

} // namespace kavori
