#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// One row of live activity: a focus or break timer, or a notebook being written in.
struct AdminLiveEntry {
    QString id;
    QString kind; // "timer" or "writing"
    QString label;
    QString detail;

    bool operator==(const AdminLiveEntry&) const = default;
};

// One of the most recent users the service lists for administrators.
struct AdminUserSummary {
    QString id;
    QString name;
    QString email;
    qint64 sessions = 0;
    qint64 focusMinutes = 0;
    QString plan; // "Free", "Plus" or "Pro"
    std::optional<QString> lastSeen;

    bool operator==(const AdminUserSummary&) const = default;

    // Reads one element of the service's "users" list; a missing id becomes a fresh UUID.
    static AdminUserSummary fromJson(const QJsonObject& object);
};

// The administrator dashboard's figures, folded from the four admin reads.
struct AdminSnapshot {
    qint64 activeToday = 0;
    qint64 totalUsers = 0;
    qint64 sessionsToday = 0;
    qint64 openFeedback = 0;
    qint64 openErrors = 0;
    // The service's health check: none when the check could not be read, so an unread check is
    // never shown as healthy.
    std::optional<bool> systemHealthy;
    std::vector<AdminLiveEntry> liveEntries;
    std::vector<AdminUserSummary> recentUsers;

    bool operator==(const AdminSnapshot&) const = default;

    // Each step folds one reply into the snapshot; a reply that is not an object leaves the
    // step's defaults.
    void readToday(const QJsonValue& reply);
    void readLive(const QJsonValue& reply);
    void readUsers(const QJsonValue& reply);
    void readHealth(const QJsonValue& reply);

    // The most users the dashboard keeps.
    static constexpr int recentUserLimit = 15;
};

} // namespace kavori
