#pragma once

#include "PooledRows.h"
#include "SettingsPane.h"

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
    // What one service's line and one incident's card set while the report changes.
    struct ServiceRow {
        QWidget* dot = nullptr;
        QLabel* name = nullptr;
        TokenLabel* status = nullptr;
    };
    struct IncidentCard {
        QLabel* title = nullptr;
        QLabel* impact = nullptr;
        QLabel* update = nullptr;
    };
    QWidget* makeServiceRow(ServiceRow& r);
    QWidget* makeIncidentCard(IncidentCard& c);

    KavoriButton* m_refresh = nullptr;
    QWidget* m_loading = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_report = nullptr;
    int m_overallLevel = 0;
    QWidget* m_overallDot = nullptr;
    QLabel* m_overallTitle = nullptr;
    QLabel* m_overallWord = nullptr;
    QLabel* m_noServices = nullptr;
    PooledRows<ServiceRow> m_services;
    QLabel* m_noIncidents = nullptr;
    PooledRows<IncidentCard> m_incidents;
};

} // namespace kavori
