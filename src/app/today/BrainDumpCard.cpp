/*
 * Takes typed thoughts into the workspace's parking lot and lists the first three entries of that
 * lot, each with a promote and a dismiss button. The field and the buttons only ask the workspace
 * to change; what the rows say comes from refresh(), which gathers a Shown value and touches the
 * rows only when it differs from m_shown. Rows stand for positions rather than thoughts, so a
 * click looks up the id at its position in m_shown.
 */
#include "BrainDumpCard.h"

#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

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
    // Parking a thought clears the field, which fires this again and hides the button.
    connect(m_field, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_park->setVisible(!text::trimmed(text).isEmpty()); });
    // The field starts empty without a textChanged, so the first hide is done by hand.
    m_park->hide();
    m_list = new QWidget(this);
    auto* column = new QVBoxLayout(m_list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    contentLayout()->addWidget(m_list);
    // Comes last because refresh() uses m_list and its layout.
    refresh();
}

void BrainDumpCard::addThought()
{
    const QString thought = text::trimmed(m_field->text());
    // Return gets here even when the button is hidden, so a field of blanks alone must be turned
    // away; its text is left as typed.
    if (thought.isEmpty())
        return;
    workspace().parkThought(thought);
    m_field->clear();
}

void BrainDumpCard::refresh()
{
    const std::vector<ParkingLotItem>& lot = workspace().data().parkingLot;
    // Counts the whole lot, not the rows: five parked thoughts read as five above three rows. It
    // is set before the comparison below because a lot that loses its fifth entry leaves the first
    // three unchanged.
    setTrailing(lot.empty() ? QString() : tr("%n parked", nullptr, int(lot.size())));
    Shown now { lookNow() };
    // Taking from the front gives the newest only while the lot is kept newest first. The min
    // keeps the end of the range inside a lot of fewer than three.
    now.newest.assign(lot.begin(), lot.begin() + std::ptrdiff_t(std::min<size_t>(lot.size(), 3)));
    if (showsAlready(m_shown, std::move(now)))
        return;
    const std::vector<ParkingLotItem>& newest = m_shown->newest;
    m_list->setVisible(!newest.empty());
    // The last row goes, whichever thought left: when the first of three thoughts is dismissed and
    // none follows, row 2 is removed and rows 0 and 1 take the remaining texts.
    while (m_parked.size() > newest.size()) {
        // Later: its promote or dismiss button may be the one whose click led here.
        QWidget* gone = m_parked.back().row;
        m_list->layout()->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
        m_parked.pop_back();
    }
    while (m_parked.size() < newest.size()) {
        // A row can keep this index for life because rows are added and removed only at the end.
        const size_t index = m_parked.size();
        auto* row = new QWidget(m_list);
        row->setObjectName(QStringLiteral("parkedRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto* text = new TodayLabel(QString(), KavoriFont::ui(13, QFont::Normal), kavoriInk, row);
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
        // A row acts on the thought it shows at the moment of the click.
        connect(promote, &QAbstractButton::clicked, this, [this, index] {
            if (m_shown && index < m_shown->newest.size())
                workspace().promoteParkedThought(m_shown->newest[index].id);
        });
        connect(dismiss, &QAbstractButton::clicked, this, [this, index] {
            if (m_shown && index < m_shown->newest.size())
                workspace().removeParkedThought(m_shown->newest[index].id);
        });
        line->addWidget(promote);
        line->addWidget(dismiss);
        m_list->layout()->addWidget(row);
        row->show();
        m_parked.push_back({ row, text });
    }
    for (size_t i = 0; i < newest.size(); ++i)
        m_parked[i].text->setText(newest[i].text);
}

} // namespace kavori
