#pragma once

#include <QString>

namespace kavori {

// What the client reads of the machine to name it in the User-Agent and the device list.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The hardware model identifier, e.g. MacBookPro18,3; empty when unknown.
    virtual QString modelIdentifier() const = 0;
    // The processor's brand text, e.g. "Apple M3 Pro"; empty when unknown.
    virtual QString processorBrand() const = 0;
    // The name the system shows for this computer; empty when it has none.
    virtual QString computerName() const = 0;
    // The running system and its version, e.g. "Debian GNU/Linux 12" or "Fedora Linux 40".
    virtual QString systemText() const = 0;
};

} // namespace kavori
