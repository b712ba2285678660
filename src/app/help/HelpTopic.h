#pragma once

#include <QString>

namespace kavori {

// One help topic, identified by its id within the list shown.
struct HelpTopic {
    QString id;
    QString title;
    QString summary; // may be empty
    QString body; // may be empty; may hold several lines

    bool operator==(const HelpTopic&) const = default;
};

} // namespace kavori
