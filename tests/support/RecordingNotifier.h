#pragma once

#include "platform/DesktopNotifier.h"

#include <vector>

namespace kavori::test {

// Records the notifications the desktop was asked to show, in order.
struct RecordingNotifier final : DesktopNotifier {
    struct Shown {
        QString identifier;
        QString title;
        QString body;

        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

    void show(const QString& identifier, const QString& title, const QString& body) override
    {
        shown.push_back({ identifier, title, body });
    }
};

} // namespace kavori::test
