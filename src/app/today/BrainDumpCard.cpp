#include "BrainDumpCard.h"

#include "TodayLabel.h"
#include "TodayPieces.h"
#include "kit/Text.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/PlainText.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kavori {

BrainDumpCard::BrainDumpCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Brain dump"), parent)
{
    setObjectName(QStringLiteral("card:brainDump"));
    QWidget* entry = todaypieces::well(10, kavoriContainerHigh, nullptr, this);
    auto* entryRow = new QHBoxLayout(entry);
    entryRow->setContentsMargins(10, 8, 10, 8);
    entryRow->setSpacing(8);
    m_field = todaypieces::bareField(tr("Park a thought for later…"), 13.5, entry);
    m_field->setObjectName(QStringLiteral("brainDumpField"));
    entryRow->addWidget(m_field, 1);
    m_park = KavoriButton::secondary(tr("Park"), true, entry);
    entryRow->addWidget(m_park);
    contentLayout()->addWidget(entry);
    connect(m_field, &QLineEdit::returnPressed, this, &BrainDumpCard::addThought);
    connect(m_park, &QAbstractButton::clicked, this, &BrainDumpCard::addThought);
    connect(m_field, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_park->setVisible(!text::trimmed(text).isEmpty()); });
    m_park->hide();
    refresh();
}

void BrainDumpCard::addThought()
{
    const QString thought = text::trimmed(m_field->text());
    if (thought.isEmpty())
        return;
    workspace().parkThought(thought);
    m_field->clear();
}

void BrainDumpCard::refresh()
{
    const std::vector<ParkingLotItem>& lot = workspace().data().parkingLot;
    setTrailing(lot.empty() ? QString() : tr("%n parked", nullptr, int(lot.size())));
    Shown now { lookNow() };
    now.newest.assign(lot.begin(), lot.begin() + std::ptrdiff_t(std::min<size_t>(lot.size(), 3)));
    if (showsAlready(m_shown, std::move(now)))
        return;
    if (m_rows) {
        // The clicked promote or dismiss button may be in the old rows: they go after the click.
        contentLayout()->removeWidget(m_rows);
        m_rows->hide();
        m_rows->deleteLater();
        m_rows = nullptr;
    }
    const std::vector<ParkingLotItem>& newest = m_shown->newest;
    if (newest.empty())
        return;
    m_rows = new QWidget(this);
    auto* column = new QVBoxLayout(m_rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const ParkingLotItem& item : newest) {
        auto* row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("parkedRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto* text = new TodayLabel(item.text, KavoriFont::ui(13, QFont::Normal), kavoriInk, row);
        text->setObjectName(QStringLiteral("parkedText"));
        line->addWidget(text, 1);
        KavoriButton* promote = KavoriButton::icon(QStringLiteral("arrow.up.right"), 22, 10.5, row);
        promote->setObjectName(QStringLiteral("promote"));
        promote->setToolTip(tr("Move to Today tasks"));
        promote->setAccessibleName(tr("Move to Today tasks"));
        KavoriButton* dismiss = KavoriButton::icon(QStringLiteral("xmark"), 22, 10, row);
        dismiss->setObjectName(QStringLiteral("dismiss"));
        dismiss->setToolTip(tr("Dismiss"));
        dismiss->setAccessibleName(tr("Dismiss"));
        const QUuid id = item.id;
        connect(promote, &QAbstractButton::clicked, this, [this, id] { workspace().promoteParkedThought(id); });
        connect(dismiss, &QAbstractButton::clicked, this, [this, id] { workspace().removeParkedThought(id); });
        line->addWidget(promote);
        line->addWidget(dismiss);
        column->addWidget(row);
    }
    contentLayout()->addWidget(m_rows);
    m_rows->show();
}

} // namespace kavori
