/*
 * Lets the user settle sync conflicts, see the sync state and the number of waiting edits, and
 * export the account data as JSON. build creates the widgets and wires their actions to the
 * workspace, the session and the settings state. refresh then copies the current state into those
 * widgets, so it relies on build having run. The constructor ties syncChanged to scheduleRefresh.
 * The badge takes its label from refresh, but it asks for its dot colour each time it paints.
 */
#include "SyncDataPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/SyncConflictBanner.h"
#include "core/account/AccountSession.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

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

// The sync state's capsule: a coloured dot and a short label.
class Badge final : public QWidget {
public:
    explicit Badge(std::function<QColor(ColorScheme)> dot)
        : m_dot(std::move(dot))
    {
        setFixedHeight(22);
    }

    // True when that changed.
    bool setLabel(const QString& label)
    {
        // The label alone decides the result. A new dot colour under the same label is not noticed
        // here, so refresh tracks the dot separately.
        if (m_label == label)
            return false;
        m_label = label;
        // The sum is the dot (6), the gap after it (6), 10 on each side (20) and 4 spare. A label
        // 60 wide gives a badge 96 wide. The text is measured in the widget's font, so the font
        // must be set before the first label.
        setFixedWidth(QFontMetrics(font()).horizontalAdvance(m_label) + 6 + 6 + 20 + 4);
        setAccessibleName(m_label);
        update();
        return true;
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
        p.setBrush(m_dot(scheme));
        // The dot is centred vertically: at height 22 it spans 8 to 14. It ends at x = 16, and the
        // text starts 6 further on, at 22.
        p.drawEllipse(QRectF(10, height() / 2.0 - 3, 6, 6));
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(QRectF(22, 0, width() - 22, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    }

private:
    std::function<QColor(ColorScheme)> m_dot;
    QString m_label;
};

} // namespace

SyncDataPane::SyncDataPane(SettingsState& state, KavoriAccent accent, QWidget* parent)
    : SettingsPane(state, accent, parent)
{
    // The badge and its line show the sync state and the live stream.
    connect(&state, &SettingsState::syncChanged, this, &SyncDataPane::scheduleRefresh);
}

void SyncDataPane::build(QVBoxLayout* column)
{
    SettingsState& st = state();
    AccountSession& session = st.session();
    Workspace& ws = st.workspace();

    // Keeping the local version is settled in the workspace, while taking the other version goes
    // through the session. The functions hold references to both objects, which must therefore
    // outlive the banner.
    ConflictActions actions;
    actions.resolveKeepMine = [&ws](const QUuid& id) { ws.resolveConflictKeepMine(id); };
    actions.syncAll = [&session]() { return session.syncAll(); };
    actions.resolveKeepTheirs = [&session](const QUuid& id) { return session.resolveConflictKeepTheirs(id); };
    m_conflicts = new SyncConflictBanner(actions, accent());
    column->addWidget(m_conflicts);

    QVBoxLayout* cloud = group(column);
    cloud->addWidget(sectionHeading(tr("Kavori Cloud")));
    // The dot: green when synced, the accent while syncing, soft otherwise.
    auto* badge = new Badge([this](ColorScheme s) {
        // Reads the state at paint time instead of capturing it, so a repaint is enough to change
        // the colour. The inkSoft case leaves the switch for the shared return below.
        switch (settingsRules::syncBadgeDot(state().session().syncState())) {
        case settingsRules::SyncDot::green:
            return accent::color(KavoriAccent::matcha, s);
        case settingsRules::SyncDot::accent:
            return accent::color(accent(), s);
        case settingsRules::SyncDot::inkSoft:
            break;
        }
        return kavoriInkSoft(s);
    });
    badge->setFont(KavoriFont::ui(12, QFont::Medium));
    m_badge = badge;
    // Passing the address of m_statusDetail lets the row hand back its detail label, which refresh
    // writes to later.
    cloud->addWidget(settingsRow(tr("Sync status"), QString(), badge, &m_statusDetail));
    cloud->addWidget(rowDivider());
    m_queue = capsule(
        QString(), 12.5, inkSoft(), [](ColorScheme s) { return kavoriContainerHigh(s); }, 10, 3);
    cloud->addWidget(settingsRow(tr("Offline write queue"), tr("Local edits waiting to sync"), m_queue));

    QVBoxLayout* exportGroup = group(column);
    exportGroup->addWidget(sectionHeading(tr("Export")));
    m_export = KavoriButton::secondary(tr("Export JSON…"), true);
    connect(m_export, &QAbstractButton::clicked, this, [this] {
        // The documents folder when there is one, else home: never the working folder, where a
        // dialog lands for a path that does not exist.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        const QString path = QFileDialog::getSaveFileName(this, tr("Export account data"),
            folder + QLatin1Char('/') + state().suggestedExportName(), tr("JSON (*.json)"));
        // The path is empty when the dialog is cancelled, and then nothing is exported.
        if (!path.isEmpty())
            state().exportAccountJSON(path);
    });
    exportGroup->addWidget(settingsRow(tr("Export account data"),
        tr("Download tasks, focus history, habits, exams, and notebooks as JSON"), m_export));
    m_exportStatus = text(QString(), 11.5, QFont::Normal, inkSoft());
    m_exportStatus->setWordWrap(true);
    m_exportStatus->setContentsMargins(0, 6, 0, 0);
    exportGroup->addWidget(m_exportStatus);

    // The banner received its accent as a value when it was created, so a restyle has to pass the
    // current one again.
    whenRestyled(this, [this] { m_conflicts->setAccent(accent()); });
}

void SyncDataPane::refresh()
{
    SettingsState& st = state();
    AccountSession& session = st.session();
    Workspace& ws = st.workspace();

    // The banner is given a list only when it differs from the one last shown, so refreshes for
    // other reasons leave it alone.
    if (ws.conflicts() != m_shownConflicts) {
        m_shownConflicts = ws.conflicts();
        m_conflicts->setConflicts(m_shownConflicts);
        noteChange();
    }
    setShown(m_conflicts, !m_shownConflicts.empty());

    const SyncState& sync = session.syncState();
    if (static_cast<Badge*>(m_badge)->setLabel(settingsRules::syncBadgeLabel(sync, session.streamConnected())))
        noteChange();
    // The dot's colour follows the state when painted.
    const int dot = int(settingsRules::syncBadgeDot(sync));
    // The stored value is the dot plus one because a property that was never set reads as 0. A
    // first dot of value 0 is stored as 1, so the first refresh still counts as a change.
    if (m_badge->property("dot").toInt() != dot + 1) {
        m_badge->setProperty("dot", dot + 1);
        m_badge->update();
        noteChange();
    }
    setText(m_statusDetail, settingsRules::syncStatusDetail(sync, session.streamConnected()));
    setText(m_queue, text::shownNumber(qint64(ws.data().pending.size())));

    setText(m_export, st.isExportingJSON ? tr("Exporting…") : tr("Export JSON…"));
    setEnabled(m_export, !st.isExportingJSON);
    // Visibility follows whether a status is present, not whether it has text; a missing one hides
    // the line and clears it.
    setShown(m_exportStatus, bool(st.exportStatus));
    setText(m_exportStatus, st.exportStatus.value_or(QString()));
}

} // namespace kavori
