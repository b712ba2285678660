/*
 * Shows the help topics as a scrolling column of cards under a header and a search field. The
 * cards are derived from two pieces of state, the loaded topics and the query: typing changes the
 * query, while a language change or a show event reloads the topics, and both paths end in
 * updateCards. The query only hides cards, so clearing it brings them back without reading the
 * files again. Colours are applied separately, at construction and whenever the appearance
 * changes.
 */
#include "HelpSheetView.h"

#include "HelpLoader.h"
#include "app/ui/Appearance.h"
#include "app/ui/CapsuleBadge.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace kavori {

// The initialisers depend on the order of the member declarations: m_folder must be set before
// m_topics is loaded from it. The load uses m_folder because the folder parameter may already have
// been moved from.
HelpSheetView::HelpSheetView(AppLanguage language, std::function<void()> onClose, QWidget* parent, QString folder)
    : QWidget(parent)
    , m_language(language)
    , m_onClose(std::move(onClose))
    , m_folder(folder.isEmpty() ? HelpLoader::resourceFolder() : std::move(folder))
    , m_topics(HelpLoader::loadTopics(language, m_folder))
{
    setObjectName(QStringLiteral("helpSheet"));
    setLayoutDirection(appLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new TokenLabel(tr("Kavori Help"), KavoriFont::headlineMedium(), kavoriInk, this));
    header->addStretch(1);
    m_languagePill = new CapsuleBadge(
        appLanguage::displayName(language), KavoriFont::caption(), kavoriInkSoft, QMarginsF(10, 4, 10, 4), this);
    m_languagePill->setFill(kavoriContainerHigh);
    header->addWidget(m_languagePill, 0, Qt::AlignVCenter);
    m_done = KavoriButton::secondary(tr("Done"), false, this);
    connect(m_done, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    header->addWidget(m_done, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(tr("Search help topics…"));
    m_search->setFont(KavoriFont::bodyMedium());
    m_search->setClearButtonEnabled(true);
    // The one place where m_query is set. textChanged fires for typing, for the clear button and
    // for setText alike, so field and query stay equal.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_query = text;
        updateCards();
    });
    column->addWidget(m_search);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget(m_scroll);
    m_list->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(12);
    // Takes up the spare height, so that a few cards are not spread over the whole viewport.
    m_listLayout->addStretch(1);
    // The member starts with a null layout and gets its real one here, which must happen before
    // the first updateCards.
    m_cards = KeptRows<QString, HelpTopicCard>(m_listLayout);
    m_scroll->setWidget(m_list);
    // Repeated on purpose: QScrollArea::setWidget turns the background fill on. With it off here
    // and on the viewport, the painted sheet shows through.
    m_list->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    // Escape is the sheet's cancel key: it closes like "Done".
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Lets Escape work while a child, such as the search field, has the focus.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_done, &QAbstractButton::click);

    connect(&Appearance::shared(), &Appearance::changed, this, &HelpSheetView::applyColors);
    // The signal reports later changes only, so the first colours are applied by hand.
    applyColors();
    updateCards();
    // Giving the sheet the focus puts the cursor in the search field.
    setFocusProxy(m_search);
}

void HelpSheetView::setLanguage(AppLanguage language)
{
    if (m_language == language)
        return;
    m_language = language;
    setLayoutDirection(appLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    m_languagePill->setText(appLanguage::displayName(language));
    reload();
}

// Goes through the field, whose textChanged handler updates m_query and the cards. Setting the
// text it already has emits nothing.
void HelpSheetView::setQuery(const QString& query)
{
    m_search->setText(query);
}

std::vector<HelpTopic> HelpSheetView::filtered() const
{
    return HelpLoader::filter(m_topics, m_query);
}

QList<QWidget*> HelpSheetView::cards() const
{
    QList<QWidget*> list;
    m_cards.forEach([&list](const QString&, HelpTopicCard* card) {
        // isHidden tells whether the card itself was hidden. isVisible would be false for every
        // card while the sheet is off screen.
        if (!card->isHidden())
            list.append(card);
    });
    return list;
}

// The constructor has already loaded the topics, so topics() and cards() work before the first
// show, and that show reads them a second time.
void HelpSheetView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The files are read again each time the sheet comes on screen.
    reload();
}

void HelpSheetView::reload()
{
    m_topics = HelpLoader::loadTopics(m_language, m_folder);
    updateCards();
}

// The keys come from all topics, not the filtered ones, because the loop pairs card i with topic
// i. Hidden cards get their topic too, so their text is current when the query brings them back.
void HelpSheetView::updateCards()
{
    std::vector<QString> ids;
    ids.reserve(m_topics.size());
    for (const HelpTopic& topic : m_topics)
        ids.push_back(topic.id);
    m_cards.setKeys(ids, [this](const QString&) { return new HelpTopicCard(m_list); });
    for (size_t i = 0; i < m_topics.size(); ++i) {
        HelpTopicCard* card = m_cards.at(i);
        card->setTopic(m_topics[i]);
        // Filtering a list of just this topic answers whether it matches, by the same rule
        // filtered() uses; an empty query shows every card.
        card->setVisible(!HelpLoader::filter({ m_topics[i] }, m_query).empty());
    }
}

void HelpSheetView::applyColors()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // The selector must match the field's object name. The selection colour is written with
    // HexArgb because plain name() drops the alpha and would make it opaque.
    m_search->setStyleSheet(QStringLiteral("QLineEdit#helpSearch { background: %1; color: %2; border: none; "
                                           "border-radius: 10px; padding: 10px; selection-background-color: %3; }")
                                .arg(kavoriContainerHigh(scheme).name(), kavoriInk(scheme).name(),
                                    withOpacity(kavoriInkSoft(scheme), 0.35).name(QColor::HexArgb)));
    // The style sheet sets no placeholder colour, so it goes through the palette; starting from
    // the field's own palette keeps the other roles.
    QPalette p = m_search->palette();
    p.setColor(QPalette::PlaceholderText, kavoriInkSoft(scheme));
    m_search->setPalette(p);
    update();
}

// The scheme is read at each paint, so the update() in applyColors is enough to recolour the
// sheet.
void HelpSheetView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, rect(), 16, Appearance::shared().scheme());
}

} // namespace kavori
