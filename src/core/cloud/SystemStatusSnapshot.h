#pragma once

#include <QJsonValue>
#include <QString>
#include <vector>

namespace kavori {

// One monitored part of the service.
struct ServiceStatusItem {
    QString id;
    QString name;
    QString status;
    bool operator==(const ServiceStatusItem&) const = default;
};

// One open incident.
struct StatusIncidentItem {
    QString id;
    QString title;
    QString impact;
    QString latestUpdate;
    bool operator==(const StatusIncidentItem&) const = default;
};

// The service's status page: the overall word, its parts and its open incidents, in its order.
struct SystemStatusSnapshot {
    QString overall = QStringLiteral("operational");
    std::vector<ServiceStatusItem> services;
    std::vector<StatusIncidentItem> incidents;
    bool operator==(const SystemStatusSnapshot&) const = default;

    // Reads the status page; anything but an object gives "operational" with no parts or incidents.
    static SystemStatusSnapshot fromJson(const QJsonValue& answer);
};

} // namespace kavori
