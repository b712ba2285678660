#pragma once

#include "DeviceInfo.h"

namespace kavori {

// Reads the machine as Linux shows it: the DMI product name, the model name of /proc/cpuinfo
// and /etc/os-release. Unreadable sources give empty texts.
class LinuxDeviceInfo final : public DeviceInfo {
public:
    // root prefixes every system path, so tests can point it at a folder of fixtures.
    explicit LinuxDeviceInfo(QString root = {});

    QString modelIdentifier() const override;
    QString processorBrand() const override;
    QString computerName() const override;
    QString systemText() const override;

private:
    QString m_root;
};

} // namespace kavori
