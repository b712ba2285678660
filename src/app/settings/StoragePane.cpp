#include "StoragePane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "account/AccountSession.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/PlainText.h"
#include "ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The usage bar: a track with the used share filled, red from 90 % on.
class UsageBar final : public QWidget {
public:
    UsageBar(settingsRules::StorageBar bar, KavoriAccent accent)
        : m_bar(bar)
        , m_accent(accent)
    {
        setFixedHeight(8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kavoriContainerHigh(scheme));
        p.drawRoundedRect(QRectF(rect()), 4, 4);
        const double w = settingsRules::storageFillWidth(m_bar.fraction, width());
        if (w <= 0)
            return;
        p.setBrush(m_bar.warning ? accent::color(KavoriAccent::pomodoro, scheme) : accent::color(m_accent, scheme));
        p.drawRoundedRect(QRectF(0, 0, w, height()), 4, 4);
    }

private:
    settingsRules::StorageBar m_bar;
    KavoriAccent m_accent;
};

} // namespace

void StoragePane::build(QVBoxLayout* column)
{
    SettingsState& st = state();
    const ColorScheme s = scheme();
    const QColor accentColor = accent::color(accent(), s);

    QVBoxLayout* usageBlock = group(column, 12);
    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("Cloud storage"), 13.5, QFont::DemiBold, kavoriInk(s)));
    header->addStretch(1);
    auto* refresh = KavoriButton::secondary(tr("Refresh"), true);
    refresh->setSymbol(QStringLiteral("arrow.clockwise"), 11);
    refresh->setEnabled(!st.loadingStorage);
    refresh->setBusy(st.loadingStorage);
    connect(refresh, &QAbstractButton::clicked, this, [this] {
        QPointer<SettingsState> target(&state());
        [](QPointer<SettingsState> t) -> QCoro::Task<> {
            if (t)
                co_await t->loadStorageUsage();
        }(target);
    });
    header->addWidget(refresh);
    usageBlock->addLayout(header);

    if (st.loadingStorage && !st.storageUsage) {
        usageBlock->addWidget(loadingRow(tr("Calculating cloud storage…"), 8));
        return;
    }
    if (st.storageError && !st.storageUsage) {
        QLabel* error = text(*st.storageError, 12.5, QFont::Normal, accent::color(KavoriAccent::pomodoro, s));
        error->setWordWrap(true);
        usageBlock->addWidget(error);
        return;
    }
    const AccountStorageUsage usage = st.storageUsage.value_or(settingsRules::placeholderUsage());
    auto* cardColumn = new QVBoxLayout;
    cardColumn->setSpacing(10);
    auto* figures = new QHBoxLayout;
    figures->addWidget(
        text(settingsRules::byteText(usage.usedBytes), 20, QFont::DemiBold, kavoriInk(s)), 0, Qt::AlignBaseline);
    if (usage.unlimited) {
        figures->addWidget(text(QStringLiteral("used"), 12.5, QFont::Normal, kavoriInkSoft(s)), 0, Qt::AlignBaseline);
        figures->addStretch(1);
        figures->addWidget(capsule(tr("Unlimited"), 11.5, accentColor, withOpacity(accentColor, 0.14), 10, 3));
    } else {
        figures->addWidget(text(tr("of %1").arg(settingsRules::storageQuotaLabel(usage, st.session().planLabel())),
                               12.5, QFont::Normal, kavoriInkSoft(s)),
            0, Qt::AlignBaseline);
        figures->addStretch(1);
        figures->addWidget(
            text(QStringLiteral("%1%").arg(settingsRules::storagePercent(usage)), 12, QFont::Medium, kavoriInkSoft(s)));
    }
    cardColumn->addLayout(figures);
    if (usage.unlimited) {
        const std::optional<CloudUser>& user = st.session().user();
        const bool admin = user && user->isAdmin.value_or(false);
        cardColumn->addWidget(text(admin ? tr("Your admin account has unlimited Kavori Cloud storage.")
                                         : tr("Unlimited Kavori Cloud storage is active on your account."),
            12, QFont::Normal, kavoriInkSoft(s)));
    } else {
        cardColumn->addWidget(new UsageBar(settingsRules::storageBar(usage), accent()));
    }
    usageBlock->addWidget(card(cardColumn, 12, 14));
    if (!st.storageUsage)
        return;

    QVBoxLayout* breakdown = group(column);
    breakdown->addWidget(sectionHeading(tr("Breakdown")));
    breakdown->addWidget(settingsRow(tr("Notebooks"), tr("Pages, ink strokes, and embedded media"),
        text(settingsRules::byteText(usage.notebooksBytes), 13, QFont::Medium, kavoriInk(s))));
    breakdown->addWidget(rowDivider());
    breakdown->addWidget(settingsRow(tr("Files & attachments"), tr("Imported PDFs and study documents"),
        text(settingsRules::byteText(usage.filesBytes), 13, QFont::Medium, kavoriInk(s))));

    QVBoxLayout* largest = group(column, 8);
    largest->addWidget(sectionHeading(tr("Largest notebooks")));
    if (usage.largestNotebooks.empty()) {
        QLabel* none = text(tr("No notebooks stored in Kavori Cloud yet."), 12.5, QFont::Normal, kavoriInkSoft(s));
        none->setContentsMargins(0, 4, 0, 4);
        largest->addWidget(none);
        return;
    }
    auto* list = new QVBoxLayout;
    list->setSpacing(0);
    for (const StorageNotebookItem& item : usage.largestNotebooks) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 9, 0, 9);
        row->setSpacing(12);
        row->addWidget(text(QStringLiteral("▤"), 12, QFont::Normal, kavoriInkSoft(s)));
        // A long title is cut with "…" so the size beside it stays in view.
        auto* title = new TokenLabel(item.title.isEmpty() ? tr("Untitled") : item.title, 13, QFont::Normal, &kavoriInk);
        title->setElided(true);
        plainText::setToolTip(title, title->text());
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(title, 1);
        row->addWidget(text(settingsRules::byteText(item.bytes), 12.5, QFont::Medium, kavoriInkSoft(s)));
        list->addLayout(row);
        if (item.id != usage.largestNotebooks.back().id)
            list->addWidget(rowDivider());
    }
    largest->addLayout(list);
}

} // namespace kavori
