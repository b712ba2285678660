#include "StatusPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "ui/KavoriButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

class StatusDot final : public QWidget {
public:
    StatusDot(QColor color, int size)
        : m_color(color)
    {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(rect());
    }

private:
    QColor m_color;
};

} // namespace

void StatusPane::build(QVBoxLayout* column)
{
    using namespace settingsRules;
    SettingsState& st = state();
    const ColorScheme s = scheme();

    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("System status"), 13.5, QFont::DemiBold, kavoriInk(s)));
    header->addStretch(1);
    auto* refresh = KavoriButton::secondary(tr("Refresh"), true);
    refresh->setSymbol(QStringLiteral("arrow.clockwise"), 11);
    refresh->setEnabled(!st.loadingStatus);
    refresh->setBusy(st.loadingStatus);
    connect(refresh, &QAbstractButton::clicked, this, [this] {
        QPointer<SettingsState> target(&state());
        [](QPointer<SettingsState> t) -> QCoro::Task<> {
            if (t)
                co_await t->loadSystemStatus();
        }(target);
    });
    header->addWidget(refresh);
    column->addLayout(header);

    if (st.loadingStatus && !st.systemStatus) {
        column->addWidget(loadingRow(tr("Checking Kavori Cloud services…"), 0));
        return;
    }
    if (st.statusError && !st.systemStatus) {
        QLabel* error = text(*st.statusError, 12.5, QFont::Normal, statusColor(StatusLevel::red, s));
        error->setWordWrap(true);
        column->addWidget(error);
        return;
    }
    const SystemStatusSnapshot report = st.systemStatus.value_or(SystemStatusSnapshot {});
    const QColor overall = statusColor(statusLevel(report.overall), s);
    auto* overallRow = new QHBoxLayout;
    overallRow->setSpacing(10);
    overallRow->addWidget(new StatusDot(overall, 9));
    overallRow->addWidget(text(overallStatusTitle(report.overall), 13.5, QFont::DemiBold, kavoriInk(s)));
    overallRow->addStretch(1);
    overallRow->addWidget(capsule(capitalizedWords(report.overall), 11.5, overall, withOpacity(overall, 0.14), 10, 3));
    column->addWidget(card(overallRow, 12, 14));

    QVBoxLayout* services = group(column);
    services->addWidget(sectionHeading(tr("Services")));
    if (report.services.empty()) {
        QLabel* none = text(tr("No service details reported."), 12.5, QFont::Normal, kavoriInkSoft(s));
        none->setContentsMargins(0, 6, 0, 6);
        services->addWidget(none);
    }
    for (const ServiceStatusItem& item : report.services) {
        const QColor c = statusColor(statusLevel(item.status), s);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 10, 0, 10);
        row->setSpacing(10);
        row->addWidget(new StatusDot(c, 8));
        row->addWidget(text(item.name, 13, QFont::Normal, kavoriInk(s)), 1);
        row->addWidget(text(capitalizedWords(item.status), 12, QFont::Medium, c));
        services->addLayout(row);
        if (item.id != report.services.back().id)
            services->addWidget(rowDivider());
    }

    QVBoxLayout* incidents = group(column, 8);
    incidents->addWidget(sectionHeading(tr("Active incidents")));
    if (report.incidents.empty())
        incidents->addWidget(text(tr("No active incidents right now."), 12.5, QFont::Normal, kavoriInkSoft(s)));
    const QColor amber = statusColor(StatusLevel::amber, s);
    for (const StatusIncidentItem& incident : report.incidents) {
        auto* box = new QVBoxLayout;
        box->setSpacing(4);
        auto* first = new QHBoxLayout;
        first->addWidget(text(incident.title, 13, QFont::DemiBold, kavoriInk(s)), 1);
        first->addWidget(capsule(capitalizedWords(incident.impact), 11, amber, withOpacity(amber, 0.14), 8, 2));
        box->addLayout(first);
        if (!incident.latestUpdate.isEmpty()) {
            QLabel* update = text(incident.latestUpdate, 12, QFont::Normal, kavoriInkSoft(s));
            update->setWordWrap(true);
            box->addWidget(update);
        }
        incidents->addWidget(card(box, 10, 12));
    }
}

} // namespace kavori
