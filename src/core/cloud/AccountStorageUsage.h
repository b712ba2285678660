#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace kavori {

// One notebook among the account's largest.
struct StorageNotebookItem {
    QString id;
    QString title;
    qint64 bytes = 0;
    bool operator==(const StorageNotebookItem&) const = default;
};

// The account's cloud storage figures, all in bytes.
struct AccountStorageUsage {
    // The quota assumed when the service names none.
    static constexpr qint64 defaultLimitBytes = 5368709120LL;

    qint64 usedBytes = 0;
    std::optional<qint64> limitBytes; // absent: no fixed quota
    bool unlimited = false;
    qint64 notebooksBytes = 0;
    qint64 filesBytes = 0;
    std::vector<StorageNotebookItem> largestNotebooks;

    // The share of the quota in use, 0 to 1; 0 without a usable quota.
    double fractionUsed() const
    {
        if (unlimited || !limitBytes || *limitBytes <= 0)
            return 0;
        return qBound(0.0, double(usedBytes) / double(*limitBytes), 1.0);
    }

    bool operator==(const AccountStorageUsage&) const = default;
};

} // namespace kavori
