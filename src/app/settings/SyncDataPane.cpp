#include "SyncDataPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "account/AccountSession.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/SyncConflictBanner.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace kavori {

namespace {

class Badge final : public QWidget {
public:
    Badge(QColor dot, QString label)
        : m_dot(dot)
        , m_label(std::move(label))
    {
        setFixedHeight(22);
        setFixedWidth(QFontMetrics(font()).horizontalAdvance(m_label) + 6 + 6 + 20 + 4);
        setAccessibleName(m_label);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kavoriContainerHigh(scheme));
        p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.setBrush(m_dot);
        p.drawEllipse(QRectF(10, height() / 2.0 - 3, 6, 6));
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(QRectF(22, 0, width() - 22, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    }

private:
    QColor m_dot;
    QString m_label;
};

} // namespace

SyncDataPane::SyncDataPane(SettingsState& state, KavoriAccent accent, QWidget* parent)
    : SettingsPane(state, accent, parent)
{
    // The badge and its line show the sync state and the live stream.
    connect(&state, &SettingsState::syncChanged, this, &SyncDataPane::scheduleRebuild);
}

void SyncDataPane::build(QVBoxLayout* column)
{
    SettingsState& st = state();
    AccountSession& session = st.session();
    Workspace& ws = st.workspace();
    const ColorScheme s = scheme();

    if (!ws.conflicts().empty()) {
        ConflictActions actions;
        actions.resolveKeepMine = [&ws](const QUuid& id) { ws.resolveConflictKeepMine(id); };
        actions.syncAll = [&session]() { return session.syncAll(); };
        actions.resolveKeepTheirs = [&session](const QUuid& id) { return session.resolveConflictKeepTheirs(id); };
        auto* banner = new SyncConflictBanner(actions, accent());
        banner->setConflicts(ws.conflicts());
        column->addWidget(banner);
    }

    QVBoxLayout* cloud = group(column);
    cloud->addWidget(sectionHeading(tr("Kavori Cloud")));
    const SyncState& sync = session.syncState();
    QColor dot = kavoriInkSoft(s);
    switch (settingsRules::syncBadgeDot(sync)) {
    case settingsRules::SyncDot::green:
        dot = accent::color(KavoriAccent::matcha, s);
        break;
    case settingsRules::SyncDot::accent:
        dot = accent::color(accent(), s);
        break;
    case settingsRules::SyncDot::inkSoft:
        break;
    }
    auto* badge = new Badge(dot, settingsRules::syncBadgeLabel(sync, session.streamConnected()));
    badge->setFont(KavoriFont::ui(12, QFont::Medium));
    cloud->addWidget(
        settingsRow(tr("Sync status"), settingsRules::syncStatusDetail(sync, session.streamConnected()), badge));
    cloud->addWidget(rowDivider());
    cloud->addWidget(settingsRow(tr("Offline write queue"), tr("Local edits waiting to sync"),
        capsule(QString::number(ws.data().pending.size()), 12.5, kavoriInkSoft(s), kavoriContainerHigh(s), 10, 3)));

    QVBoxLayout* exportGroup = group(column);
    exportGroup->addWidget(sectionHeading(tr("Export")));
    auto* exportButton = KavoriButton::secondary(st.isExportingJSON ? tr("Exporting…") : tr("Export JSON…"), true);
    exportButton->setEnabled(!st.isExportingJSON);
    connect(exportButton, &QAbstractButton::clicked, this, [this] {
        // The documents folder when there is one, else home: never the working folder, where a
        // dialog lands for a path that does not exist.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        const QString path = QFileDialog::getSaveFileName(this, tr("Export account data"),
            folder + QLatin1Char('/') + state().suggestedExportName(), tr("JSON (*.json)"));
        if (!path.isEmpty())
            state().exportAccountJSON(path);
    });
    exportGroup->addWidget(settingsRow(tr("Export account data"),
        tr("Download tasks, focus history, habits, exams, and notebooks as JSON"), exportButton));
    if (st.exportStatus) {
        QLabel* status = text(*st.exportStatus, 11.5, QFont::Normal, kavoriInkSoft(s));
        status->setWordWrap(true);
        status->setContentsMargins(0, 6, 0, 0);
        exportGroup->addWidget(status);
    }
}

} // namespace kavori
