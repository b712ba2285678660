#pragma once

#include <QJsonValue>
#include <QString>
#include <vector>

namespace kavori {

// One checked service in the status report.
struct ServiceStatusItem {
    QString id;
    QString name;
    QString status;
    bool operator==(const ServiceStatusItem&) const = default;
};

// One open incident in the status report.
struct StatusIncidentItem {
    QString id;
    QString title;
    QString impact;
    QString latestUpdate;
    bool operator==(const StatusIncidentItem&) const = default;
};

// The account service's status report ("/api/status").
struct SystemStatusSnapshot {
    QString overall = QStringLiteral("operational");
    std::vector<ServiceStatusItem> services;
    std::vector<StatusIncidentItem> incidents;
    bool operator==(const SystemStatusSnapshot&) const = default;

    // Reads the reply; anything but an object gives "operational" with no services or incidents.
    static SystemStatusSnapshot fromJson(const QJsonValue& reply);
};

} // namespace kavori
