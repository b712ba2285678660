#pragma once

#include "SettingsPane.h"

#include <vector>

namespace kavori {

class KavoriButton;

// The service's own status report: overall, its parts and open incidents.
class StatusPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    // One service's line and one incident's card, kept and set again while the report changes.
    struct ServiceRow {
        QWidget* divider = nullptr;
        QWidget* row = nullptr;
        QWidget* dot = nullptr;
        QLabel* name = nullptr;
        TokenLabel* status = nullptr;
    };
    struct IncidentCard {
        QWidget* card = nullptr;
        QLabel* title = nullptr;
        QLabel* impact = nullptr;
        QLabel* update = nullptr;
    };
    ServiceRow& serviceRow(size_t index);
    IncidentCard& incidentCard(size_t index);

    KavoriButton* m_refresh = nullptr;
    QWidget* m_loading = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_report = nullptr;
    int m_overallLevel = 0;
    QWidget* m_overallDot = nullptr;
    QLabel* m_overallTitle = nullptr;
    QLabel* m_overallWord = nullptr;
    QLabel* m_noServices = nullptr;
    QVBoxLayout* m_serviceRows = nullptr;
    std::vector<ServiceRow> m_services;
    QLabel* m_noIncidents = nullptr;
    QVBoxLayout* m_incidentCards = nullptr;
    std::vector<IncidentCard> m_incidents;
};

} // namespace kavori
