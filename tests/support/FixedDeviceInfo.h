#pragma once

#include "core/platform/DeviceInfo.h"

namespace kavori::test {

// A machine whose every reading the test sets; by default a MacBook Pro named "desk".
struct FixedDeviceInfo final : DeviceInfo {
    QString model = QStringLiteral("MacBookPro18,3");
    QString brand = QStringLiteral("Apple M1 Pro");
    QString name = QStringLiteral("desk");
    QString system = QStringLiteral("macOS 14.5");

    QString modelIdentifier() const override { return model; }
    QString processorBrand() const override { return brand; }
    QString computerName() const override { return name; }
    QString systemText() const override { return system; }
};

} // namespace kavori::test
