#pragma once

#include "app/platform/DesktopNotifier.h"

#include <utility>
#include <vector>

namespace kavori::test {

// Records the notifications the desktop was asked to show, in order; answerShown() plays the
// desktop's answer that it showed them.
struct RecordingNotifier final : DesktopNotifier {
    struct Shown {
        QString identifier;
        QString title;
        QString body;

        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

    // Tells every waiting caller that the desktop showed its notification; the number told.
    int answerShown()
    {
        const std::vector<DesktopNotifier::Shown> waiting = std::exchange(m_waiting, {});
        for (const DesktopNotifier::Shown& heard : waiting)
            heard();
        return int(waiting.size());
    }

protected:
    void post(
        const QString& identifier, const QString& title, const QString& body, DesktopNotifier::Shown heard) override
    {
        shown.push_back({ identifier, title, body });
        if (heard)
            m_waiting.push_back(std::move(heard));
    }

private:
    std::vector<DesktopNotifier::Shown> m_waiting;
};

} // namespace kavori::test
