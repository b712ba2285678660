/*
 * Shows how much cloud storage the account uses, how that splits into notebooks and files, and
 * which notebooks are largest. build creates the widgets with empty texts, and refresh fills them
 * from SettingsState, so build has to run first. refresh first settles whether the pane is
 * loading, failed or reported, shows or hides the blocks to match, and leaves early when there is
 * nothing to fill in. The usage bar is drawn by a small widget of its own that repaints when its
 * value changes.
 */
#include "StoragePane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/kit/Digits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The usage bar: a track with the used share filled, red from 90 % on.
class UsageBar final : public QWidget {
public:
    // The fill is kept as a function of the scheme and called in each paint, so a repaint after a
    // scheme change picks up the new colour.
    explicit UsageBar(std::function<QColor(ColorScheme)> fill)
        : m_fill(std::move(fill))
    {
        setFixedHeight(8);
    }

    // True when that changed.
    bool setBar(settingsRules::StorageBar bar)
    {
        // An equal bar costs no repaint, and the false result lets refresh skip noteChange.
        if (m_bar == bar)
            return false;
        m_bar = bar;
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
        // The radius of 4 is half the fixed height of 8, which makes the ends full half circles.
        p.drawRoundedRect(QRectF(rect()), 4, 4);
        // The width is worked out at paint time from the current widget width, so a resized bar
        // stays in proportion. With nothing to fill, only the track painted above remains.
        const double w = settingsRules::storageFillWidth(m_bar.fraction, width());
        if (w <= 0)
            return;
        p.setBrush(m_bar.warning ? accent::color(KavoriAccent::pomodoro, scheme) : m_fill(scheme));
        p.drawRoundedRect(QRectF(0, 0, w, height()), 4, 4);
    }

private:
    std::function<QColor(ColorScheme)> m_fill;
    settingsRules::StorageBar m_bar;
};

} // namespace

void StoragePane::build(QVBoxLayout* column)
{
    QVBoxLayout* usageBlock = group(column, 12);
    m_refresh = reportHeader(usageBlock, tr("Cloud storage"), tr("Refresh"), &SettingsState::loadStorageUsage);
    m_loading = loadingRow(tr("Calculating cloud storage…"), 8);
    usageBlock->addWidget(m_loading);
    m_error = text(QString(), 12.5, QFont::Normal, fixedAccent(KavoriAccent::pomodoro));
    m_error->setWordWrap(true);
    usageBlock->addWidget(m_error);

    auto* cardColumn = new QVBoxLayout;
    cardColumn->setSpacing(10);
    auto* figures = new QHBoxLayout;
    m_used = text(QString(), 20, QFont::DemiBold, ink());
    figures->addWidget(m_used, 0, Qt::AlignBaseline);
    m_usedWord = text(QStringLiteral("used"), 12.5, QFont::Normal, inkSoft());
    figures->addWidget(m_usedWord, 0, Qt::AlignBaseline);
    m_quota = text(QString(), 12.5, QFont::Normal, inkSoft());
    figures->addWidget(m_quota, 0, Qt::AlignBaseline);
    figures->addStretch(1);
    // The capsule's background is the pane's accent at 14 % opacity, looked up through
    // paneAccent() on each call rather than fixed here.
    m_unlimited = capsule(
        tr("Unlimited"), 11.5, paneAccent(), [this](ColorScheme s) { return withOpacity(paneAccent()(s), 0.14); }, 10,
        3);
    figures->addWidget(m_unlimited);
    m_percent = text(QString(), 12, QFont::Medium, inkSoft());
    figures->addWidget(m_percent);
    cardColumn->addLayout(figures);
    m_unlimitedLine = text(QString(), 12, QFont::Normal, inkSoft());
    cardColumn->addWidget(m_unlimitedLine);
    // Held as a plain QWidget because UsageBar is local to this file. refresh casts it back
    // without a check, so nothing but a UsageBar may be stored in m_bar.
    m_bar = new UsageBar(paneAccent());
    cardColumn->addWidget(m_bar);
    m_usage = card(cardColumn, 12, 14);
    usageBlock->addWidget(m_usage);

    auto* breakdown = new QVBoxLayout;
    breakdown->setSpacing(0);
    breakdown->addWidget(sectionHeading(tr("Breakdown")));
    m_notebooksBytes = text(QString(), 13, QFont::Medium, ink());
    breakdown->addWidget(settingsRow(tr("Notebooks"), tr("Pages, ink strokes, and embedded media"), m_notebooksBytes));
    breakdown->addWidget(rowDivider());
    m_filesBytes = text(QString(), 13, QFont::Medium, ink());
    breakdown->addWidget(settingsRow(tr("Files & attachments"), tr("Imported PDFs and study documents"), m_filesBytes));
    // The wrapper widget lets refresh hide the heading and both rows with a single call.
    m_breakdown = new QWidget;
    breakdown->setContentsMargins(0, 0, 0, 0);
    m_breakdown->setLayout(breakdown);
    column->addWidget(m_breakdown);

    auto* largest = new QVBoxLayout;
    largest->setContentsMargins(0, 0, 0, 0);
    largest->setSpacing(8);
    largest->addWidget(sectionHeading(tr("Largest notebooks")));
    m_noNotebooks = text(tr("No notebooks stored in Kavori Cloud yet."), 12.5, QFont::Normal, inkSoft());
    m_noNotebooks->setContentsMargins(0, 4, 0, 4);
    largest->addWidget(m_noNotebooks);
    // The pool gets the layout after the heading and the empty-list label are in it, along with a
    // function that makes the dividers between rows.
    m_notebooks = PooledRows<NotebookRow>(largest, 0, [this] { return rowDivider(); });
    m_largest = new QWidget;
    m_largest->setLayout(largest);
    column->addWidget(m_largest);
}

QWidget* StoragePane::makeNotebookRow(NotebookRow& r)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 9, 0, 9);
    line->setSpacing(12);
    line->addWidget(text(QStringLiteral("▤"), 12, QFont::Normal, inkSoft()));
    // A long title is cut with "…" so the size beside it stays in view.
    r.title = text(QString(), 13, QFont::Normal, ink());
    r.title->setElided(true);
    // Ignored makes the layout disregard the title's own width hint, so a long title cannot widen
    // the row. The stretch of 1 below then hands it whatever the other items leave.
    r.title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(r.title, 1);
    r.size = text(QString(), 12.5, QFont::Medium, inkSoft());
    line->addWidget(r.size);
    return row;
}

void StoragePane::refresh()
{
    SettingsState& st = state();
    setRefreshing(m_refresh, st.loadingStorage);
    // Loading and failure count only while no report is held. During a reload with an earlier
    // report, loadingStorage is true and storageUsage is set, so loading and failed are both false
    // and the old figures stay visible.
    const bool loading = st.loadingStorage && !st.storageUsage;
    const bool failed = !loading && st.storageError && !st.storageUsage;
    setShown(m_loading, loading);
    setShown(m_error, failed);
    setText(m_error, st.storageError.value_or(QString()));
    // Before the first report, the card shows a placeholder; the rest waits for the report.
    setShown(m_usage, !loading && !failed);
    // With no load running, no error and no report, the card is shown but reported is false, so
    // the breakdown and the notebook list stay hidden.
    const bool reported = !loading && !failed && st.storageUsage;
    setShown(m_breakdown, reported);
    setShown(m_largest, reported);
    if (loading || failed)
        return;

    // Works on a copy: the report if there is one, else the placeholder, so the code below needs
    // no check for a missing report.
    const AccountStorageUsage usage = st.storageUsage.value_or(settingsRules::placeholderUsage());
    setText(m_used, settingsRules::byteText(usage.usedBytes));
    // Two sets of widgets share the card. An unlimited account sees the word, the capsule and the
    // line; any other sees the quota, the percentage and the bar.
    setShown(m_usedWord, usage.unlimited);
    setShown(m_unlimited, usage.unlimited);
    setShown(m_quota, !usage.unlimited);
    setShown(m_percent, !usage.unlimited);
    setShown(m_unlimitedLine, usage.unlimited);
    setShown(m_bar, !usage.unlimited);
    if (usage.unlimited) {
        const std::optional<CloudUser>& user = st.session().user();
        // Both the user and the admin flag may be absent, and either absence counts as not being
        // an admin.
        const bool admin = user && user->isAdmin.value_or(false);
        setText(m_unlimitedLine,
            admin ? tr("Your admin account has unlimited Kavori Cloud storage.")
                  : tr("Unlimited Kavori Cloud storage is active on your account."));
    } else {
        setText(m_quota, tr("of %1").arg(settingsRules::storageQuotaLabel(usage, st.session().planLabel())));
        setText(m_percent, text::shownPercent(settingsRules::storagePercent(usage)));
        if (static_cast<UsageBar*>(m_bar)->setBar(settingsRules::storageBar(usage)))
            noteChange();
    }
    if (!reported)
        return;

    setText(m_notebooksBytes, settingsRules::byteText(usage.notebooksBytes));
    setText(m_filesBytes, settingsRules::byteText(usage.filesBytes));
    setShown(m_noNotebooks, usage.largestNotebooks.empty());
    // The rows must be brought to the list's length before the loop below indexes them.
    if (m_notebooks.show(usage.largestNotebooks.size(), [this](NotebookRow& r) { return makeNotebookRow(r); }))
        noteChange();
    for (size_t i = 0; i < usage.largestNotebooks.size(); ++i) {
        const StorageNotebookItem& item = usage.largestNotebooks[i];
        NotebookRow& r = m_notebooks[i];
        // An empty title becomes "Untitled", so a new row, whose text starts empty, differs and
        // gets both its text and its tooltip on the first pass. The two are set together to keep
        // them in step.
        const QString title = item.title.isEmpty() ? tr("Untitled") : item.title;
        if (r.title->text() != title) {
            r.title->setText(title);
            plainText::setToolTip(r.title, title);
            noteChange();
        }
        setText(r.size, settingsRules::byteText(item.bytes));
    }
}

} // namespace kavori
