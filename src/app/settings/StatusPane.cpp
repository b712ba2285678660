/*
 * Shows the service status report held by SettingsState. build() lays out the fixed widgets once
 * with empty texts, and refresh() then picks between the loading row, the error and the report and
 * fills in the values. Service rows and incident cards come from pools that call makeServiceRow()
 * and makeIncidentCard() when they need another one. m_overallLevel links the two halves:
 * refresh() stores it, and the colour functions made in build() read it.
 */
#include "StatusPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

// A status light, in the colour of its level when painted.
class StatusDot final : public QWidget {
public:
    explicit StatusDot(int size) { setFixedSize(size, size); }

    // True when that changed.
    bool setLevel(settingsRules::StatusLevel level)
    {
        // An unchanged level skips the repaint, and the false result lets refresh() leave out
        // noteChange().
        if (m_level == level)
            return false;
        m_level = level;
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The colour is looked up while painting, so a new colour scheme needs only a repaint, not
        // another setLevel().
        p.setBrush(settingsRules::statusColor(m_level, Appearance::shared().scheme()));
        p.drawEllipse(rect());
    }

private:
    settingsRules::StatusLevel m_level = settingsRules::StatusLevel::green;
};

} // namespace

void StatusPane::build(QVBoxLayout* column)
{
    using namespace settingsRules;
    m_refresh = reportHeader(column, tr("System status"), tr("Refresh"), &SettingsState::loadSystemStatus);
    m_loading = loadingRow(tr("Checking Kavori Cloud services…"), 0);
    column->addWidget(m_loading);
    m_error = text(QString(), 12.5, QFont::Normal, [](ColorScheme s) { return statusColor(StatusLevel::red, s); });
    m_error->setWordWrap(true);
    column->addWidget(m_error);

    auto* report = new QVBoxLayout;
    report->setContentsMargins(0, 0, 0, 0);
    report->setSpacing(22);
    auto* overallRow = new QHBoxLayout;
    overallRow->setSpacing(10);
    m_overallDot = new StatusDot(9);
    overallRow->addWidget(m_overallDot);
    m_overallTitle = text(QString(), 13.5, QFont::DemiBold, ink());
    overallRow->addWidget(m_overallTitle);
    overallRow->addStretch(1);
    // Captures this and reads m_overallLevel each time it is called, so one function serves every
    // level. The capsule's background is the same colour at 0.14 opacity.
    const Tone overall = [this](ColorScheme s) { return statusColor(StatusLevel(m_overallLevel), s); };
    m_overallWord = capsule(
        QString(), 11.5, overall, [overall](ColorScheme s) { return withOpacity(overall(s), 0.14); }, 10, 3);
    overallRow->addWidget(m_overallWord);
    report->addWidget(card(overallRow, 12, 14));

    auto* services = new QVBoxLayout;
    services->setSpacing(0);
    services->addWidget(sectionHeading(tr("Services")));
    m_noServices = text(tr("No service details reported."), 12.5, QFont::Normal, inkSoft());
    m_noServices->setContentsMargins(0, 6, 0, 6);
    services->addWidget(m_noServices);
    m_services = PooledRows<ServiceRow>(services, 0, [this] { return rowDivider(); });
    report->addLayout(services);

    auto* incidents = new QVBoxLayout;
    incidents->setSpacing(8);
    incidents->addWidget(sectionHeading(tr("Active incidents")));
    m_noIncidents = text(tr("No active incidents right now."), 12.5, QFont::Normal, inkSoft());
    incidents->addWidget(m_noIncidents);
    m_incidents = PooledRows<IncidentCard>(incidents, 8);
    report->addLayout(incidents);
    // The whole report sits in one widget so that refresh() can show or hide it with a single
    // call.
    m_report = new QWidget;
    m_report->setLayout(report);
    column->addWidget(m_report);
}

// Makes only the empty row; name, level and status colour are set by refresh() on every pass,
// because a pooled row may stand for another service next time.
QWidget* StatusPane::makeServiceRow(ServiceRow& r)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 10, 0, 10);
    line->setSpacing(10);
    r.dot = new StatusDot(8);
    line->addWidget(r.dot);
    r.name = text(QString(), 13, QFont::Normal, ink());
    line->addWidget(r.name, 1);
    r.status = text(QString(), 12, QFont::Medium, inkSoft());
    line->addWidget(r.status);
    return row;
}

QWidget* StatusPane::makeIncidentCard(IncidentCard& c)
{
    using namespace settingsRules;
    auto* box = new QVBoxLayout;
    box->setSpacing(4);
    auto* first = new QHBoxLayout;
    c.title = text(QString(), 13, QFont::DemiBold, ink());
    first->addWidget(c.title, 1);
    // The impact capsule is amber whatever the impact is; only its word changes.
    const Tone amber = [](ColorScheme s) { return statusColor(StatusLevel::amber, s); };
    c.impact = capsule(
        QString(), 11, amber, [amber](ColorScheme s) { return withOpacity(amber(s), 0.14); }, 8, 2);
    first->addWidget(c.impact);
    box->addLayout(first);
    c.update = text(QString(), 12, QFont::Normal, inkSoft());
    c.update->setWordWrap(true);
    box->addWidget(c.update);
    return card(box, 10, 12);
}

void StatusPane::refresh()
{
    using namespace settingsRules;
    SettingsState& st = state();
    setRefreshing(m_refresh, st.loadingStatus);
    // A snapshot already held outranks both states. On the first load only the loading row shows;
    // on a later reload, even one that fails, the earlier report stays on screen and the error
    // stays hidden.
    const bool loading = st.loadingStatus && !st.systemStatus;
    const bool failed = !loading && st.statusError && !st.systemStatus;
    setShown(m_loading, loading);
    setShown(m_error, failed);
    setText(m_error, st.statusError.value_or(QString()));
    setShown(m_report, !loading && !failed);
    if (loading || failed)
        return;

    // With no snapshot, no load running and no error, an empty report is drawn, so both "none"
    // lines show.
    const SystemStatusSnapshot report = st.systemStatus.value_or(SystemStatusSnapshot {});
    const StatusLevel overall = statusLevel(report.overall);
    // The cast holds because build() put a StatusDot there.
    if (static_cast<StatusDot*>(m_overallDot)->setLevel(overall))
        noteChange();
    setText(m_overallTitle, overallStatusTitle(report.overall));
    setText(m_overallWord, capitalizedWords(report.overall));
    if (m_overallLevel != int(overall)) {
        // The level must be stored before restyle(), since the overall colour function reads it.
        m_overallLevel = int(overall);
        restyle();
    }

    setShown(m_noServices, report.services.empty());
    // The pool has to be sized to the report before the loop indexes into it.
    if (m_services.show(report.services.size(), [this](ServiceRow& r) { return makeServiceRow(r); }))
        noteChange();
    for (size_t i = 0; i < report.services.size(); ++i) {
        const ServiceStatusItem& item = report.services[i];
        ServiceRow& r = m_services[i];
        const StatusLevel level = statusLevel(item.status);
        if (static_cast<StatusDot*>(r.dot)->setLevel(level))
            noteChange();
        setText(r.name, item.name);
        setText(r.status, capitalizedWords(item.status));
        // Compared before setColor() replaces the old colour; afterwards the difference could not
        // be seen. The new function captures this row's level by value, as the loop variable is
        // gone when it is called later.
        if (r.status->currentColor() != statusColor(level, scheme()))
            noteChange();
        r.status->setColor([level](ColorScheme s) { return statusColor(level, s); });
    }

    setShown(m_noIncidents, report.incidents.empty());
    if (m_incidents.show(report.incidents.size(), [this](IncidentCard& c) { return makeIncidentCard(c); }))
        noteChange();
    for (size_t i = 0; i < report.incidents.size(); ++i) {
        const StatusIncidentItem& incident = report.incidents[i];
        IncidentCard& c = m_incidents[i];
        setText(c.title, incident.title);
        setText(c.impact, capitalizedWords(incident.impact));
        // A hidden label takes no room in the layout, so an incident without an update leaves no
        // blank line.
        setShown(c.update, !incident.latestUpdate.isEmpty());
        setText(c.update, incident.latestUpdate);
    }
}

} // namespace kavori
