#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace kavori {

// What the updater tells the user, put in words each time it is shown: a language chosen after
// the message was made reaches it too.
class UpdateMessage {
public:
    UpdateMessage() = default;
    explicit UpdateMessage(std::function<QString()> words)
        : m_words(std::move(words))
    {
    }
    // Text that reads the same in every language: the system's own words, or a test's.
    static UpdateMessage plain(QString text)
    {
        return UpdateMessage([text = std::move(text)] { return text; });
    }

    QString text() const { return m_words ? m_words() : QString(); }

    // Equal when they read the same now.
    bool operator==(const UpdateMessage& other) const { return text() == other.text(); }

private:
    std::function<QString()> m_words;
};

} // namespace kavori
