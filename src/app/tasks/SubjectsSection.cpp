/*
 * Shows the workspace's subjects as cards in a grid whose column count follows the width, or a
 * hint card when there are none. refresh() works out the contents afresh, keeps the cards whose
 * content is still equal and replaces the others. buildAhead() fills the same m_cards list through
 * a chain of zero timers while the section is hidden, and refresh() ends that chain by clearing
 * m_ahead. placeCards() sets the column count that both ways of building use.
 */
#include "SubjectsSection.h"

#include "SubjectCard.h"
#include "SubjectCardContent.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

SubjectsSection::SubjectsSection(Workspace& workspace, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_accent(accent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->addWidget(new TokenLabel(tr("Subjects & exams"), 13, QFont::DemiBold, kavoriInkSoft, this));
    header->addStretch(1);
    m_addExam = KavoriButton::secondary(tr("Add exam…"), true, this);
    m_addExam->setSymbol(QStringLiteral("plus"), 11);
    header->addWidget(m_addExam);
    column->addLayout(header);
    m_empty = new KavoriCard(this);
    auto* hint = new TokenLabel(
        tr("Tasks with a #Subject or upcoming exams appear here."), 14, QFont::Normal, kavoriInkSoft, m_empty);
    hint->setWordWrap(true);
    m_empty->addWidget(hint);
    column->addWidget(m_empty);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(16);
    column->addLayout(m_grid);
    column->addStretch(1);
    connect(m_addExam, &QAbstractButton::clicked, this, [this] { Q_EMIT addExamRequested(QString()); });
}

int SubjectsSection::columnsFor(int width)
{
    // The last column needs no gap after it, so one gap is added to the width before dividing: 536
    // gives 552 / 276 = 2 columns, 535 gives 1. A width of zero still gives one column, as the
    // divisions by m_columns need.
    return std::max(1, (width + 16) / (260 + 16));
}

bool SubjectsSection::showsEmptyCard() const
{
    return !m_empty->isHidden();
}

SubjectCard* SubjectsSection::makeCard(SubjectCardContent content)
{
    auto* card = new SubjectCard(std::move(content), m_accent, this);
    connect(card, &SubjectCard::addExamRequested, this, &SubjectsSection::addExamRequested);
    connect(card, &SubjectCard::focusRequested, this, &SubjectsSection::focusRequested);
    connect(card, &SubjectCard::deleteExamRequested, this, [this](const QUuid& id) {
        // Queued so that the workspace changes only after the card's own signal handling has
        // returned; a refresh() may then drop that very card.
        QMetaObject::invokeMethod(
            this, [this, id] { m_workspace.deleteExam(id); }, Qt::QueuedConnection);
    });
    return card;
}

void SubjectsSection::buildAhead()
{
    // Starts only from nothing: buildNextAhead() uses the number of cards as its index into
    // m_ahead, so no card may exist and no chain may be running.
    if (!m_ahead.empty() || !m_cards.empty() || isVisible())
        return;
    m_ahead = SubjectCardContent::allOf(m_workspace.data(), m_workspace.clock().now());
    if (!m_ahead.empty())
        QTimer::singleShot(0, this, &SubjectsSection::buildNextAhead);
}

void SubjectsSection::buildNextAhead()
{
    // Shown meanwhile: refresh() has made what was missing.
    if (m_ahead.empty() || isVisible())
        return;
    const size_t next = m_cards.size();
    // The entry is moved from but not erased, so m_ahead keeps its full size for the comparison
    // below.
    SubjectCard* card = makeCard(std::move(m_ahead[next]));
    // Polished now, not in the frame that shows it.
    card->ensurePolished();
    m_cards.push_back(card);
    m_grid->addWidget(card, int(next) / m_columns, int(next) % m_columns, Qt::AlignTop);
    if (m_cards.size() < m_ahead.size()) {
        QTimer::singleShot(0, this, &SubjectsSection::buildNextAhead);
        return;
    }
    m_ahead.clear();
    m_empty->setVisible(false);
    placeCards();
}

void SubjectsSection::refresh()
{
    m_ahead.clear();
    std::vector<SubjectCardContent> contents = SubjectCardContent::allOf(m_workspace.data(), m_workspace.clock().now());
    m_empty->setVisible(contents.empty());
    // A card whose content is unchanged stays as it is (with its hover and keyboard focus); only
    // the cards of changed or new subjects are built.
    std::vector<SubjectCard*> old = m_cards;
    std::vector<SubjectCard*> cards;
    cards.reserve(contents.size());
    for (SubjectCardContent& content : contents) {
        // The first equal card is taken and its slot in old set to null, so two equal contents get
        // two different cards.
        const auto kept = std::find_if(
            old.begin(), old.end(), [&](const SubjectCard* card) { return card && card->content() == content; });
        if (kept != old.end()) {
            cards.push_back(*kept);
            *kept = nullptr;
            continue;
        }
        cards.push_back(makeCard(std::move(content)));
    }
    for (SubjectCard* card : old) {
        if (!card)
            continue;
        // Deletion waits for the event loop, so the card leaves the grid and hides first.
        m_grid->removeWidget(card);
        card->hide();
        card->deleteLater();
    }
    // Compares the pointers in order: a new, dropped or moved card leads to placing, while an
    // unchanged list leaves grid and focus chain alone.
    if (cards == m_cards)
        return;
    m_cards = std::move(cards);
    placeCards();
    orderFocus();
}

void SubjectsSection::orderFocus()
{
    // A card made again joins the end of the focus chain; Tab keeps to the order the cards stand in.
    QWidget* previous = m_addExam;
    for (SubjectCard* card : m_cards) {
        for (QWidget* w : card->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus))
                continue;
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

void SubjectsSection::placeCards()
{
    m_columns = columnsFor(width());
    for (SubjectCard* card : m_cards)
        m_grid->removeWidget(card);
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_grid->addWidget(m_cards[i], int(i) / m_columns, int(i) % m_columns, Qt::AlignTop);
    // Columns in use share the width equally; the others go back to zero, so columns left from a
    // wider arrangement take no share.
    for (int c = 0; c < 8; ++c)
        m_grid->setColumnStretch(c, c < m_columns ? 1 : 0);
}

void SubjectsSection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout stretches the cards by itself; they move only when the column count changes.
    if (columnsFor(width()) != m_columns)
        placeCards();
}

} // namespace kavori
