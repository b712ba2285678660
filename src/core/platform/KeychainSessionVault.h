#pragma once

#include "cloud/SessionVault.h"

#include <QString>
#include <chrono>

namespace kavori {

// The saved session kept in the desktop's keyring rather than in a file. A keyring may wait for
// its unlock prompt (or for ever, with no one to show it), so such a vault never holds its caller
// long: a read waits a short while at most and answers late through the late-read handler, and
// writes are accepted at once and stored in order.
class KeychainSessionVault : public SessionVault {
public:
    // An unlocked keyring answers well within it, even one the bus starts for the read.
    static constexpr std::chrono::milliseconds answerWait { 500 };
    // How long the app's end waits for the last writes: time to answer an unlock prompt that is
    // up, without the app lingering long after its window has gone.
    static constexpr std::chrono::milliseconds writesAtEndWait { 10000 };

    // The three failures, in the desktop's words.
    static QString unlockMessage();
    static QString saveMessage();
    static QString removeMessage();
};

} // namespace kavori
