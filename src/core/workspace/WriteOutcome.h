#pragma once

namespace kavori {

// How a queued write that the service refused ends.
enum class WriteOutcome {
    retryLater, // may pass: stays queued for a later pass
    conflict, // the service holds a newer task: recorded for the user, stays queued
    drop, // refused for good: leaves the queue
};

} // namespace kavori
