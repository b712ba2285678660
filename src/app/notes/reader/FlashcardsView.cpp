/*
 * Shows a notebook's flashcards as a stack of three parts: the add-card form, the review card and
 * a notice for an empty notebook. Buttons and clicks on the card change m_review or the workspace,
 * and refresh() then works out everything visible from those two. It also runs when the workspace
 * reports new data or the appearance changes, so it must be able to run at any moment, even while
 * the user is typing in the form.
 */
#include "FlashcardsView.h"

#include "TokenBand.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kavori {
namespace {

// A field of the add-card form: plain text on the raised fill with rounded corners.
QLineEdit* formField(const QString& placeholder)
{
    // No colours are set here; refresh() gives them through styleField(), so they follow the
    // scheme.
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setFont(KavoriFont::bodyMedium());
    field->setFrame(false);
    return field;
}

void styleField(QLineEdit* field, ColorScheme scheme)
{
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; border-radius: 10px; "
                                        "padding: 10px; }")
                             .arg(kavoriContainerHigh(scheme).name(), kavoriInk(scheme).name()));
    QPalette p = field->palette();
    p.setColor(QPalette::PlaceholderText, kavoriInkSoft(scheme));
    field->setPalette(p);
}

// Centres widget in a row, at most maxWidth wide.
QWidget* centred(QWidget* widget, int maxWidth)
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    widget->setMaximumWidth(maxWidth);
    row->addStretch(1);
    // With stretches of 1, 100 and 1 the widget takes nearly the whole row until it reaches
    // maxWidth, and the sides share the rest. For a maximum of 520, a row of 408 gives it about
    // 400, while a row of 1000 gives it 520 with 240 on each side.
    row->addWidget(widget, 100);
    row->addStretch(1);
    return holder;
}

} // namespace

FlashcardsView::FlashcardsView(
    const Notebook& notebook, Workspace& workspace, KavoriAccent accent, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_notebook(notebook)
    , m_workspace(workspace)
    , m_accent(accent)
    , m_onClose(std::move(onClose))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(24);

    auto* header = new QHBoxLayout;
    m_back = KavoriButton::secondary(tr("← Back to notebook"));
    m_toggle = KavoriButton::secondary(tr("+ New card"));
    auto* title = new TokenLabel(m_notebook.title + tr(" · Flashcards"), KavoriFont::titleMedium(), kavoriInk);
    header->addWidget(m_back);
    header->addStretch(1);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_toggle);
    column->addLayout(header);

    m_parts = new QStackedWidget;
    // The order fixes the indices that refresh() uses: 0 is the form, 1 the review and 2 the
    // notice.
    m_parts->addWidget(buildForm());
    m_parts->addWidget(buildReview());
    m_parts->addWidget(buildEmpty());
    column->addWidget(m_parts);
    column->addStretch(1);

    connect(m_back, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    connect(m_toggle, &QAbstractButton::clicked, this, [this] {
        m_review.addingCard = !m_review.addingCard;
        // The form is brought to the front before its field is given the focus.
        refresh();
        if (m_review.addingCard)
            m_front->setFocus(Qt::OtherFocusReason);
    });
    connect(&m_workspace, &Workspace::dataChanged, this, &FlashcardsView::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &FlashcardsView::refresh);
    // Runs once all three parts are built, since it writes to widgets in each of them.
    refresh();
}

QWidget* FlashcardsView::buildForm()
{
    auto* card = new KavoriCard;
    card->addWidget(new TokenLabel(tr("New flashcard"), KavoriFont::titleMedium(), kavoriInk));
    m_front = formField(tr("Question (front)"));
    m_backField = formField(tr("Answer (back)"));
    m_save = KavoriButton::primary(tr("Save card"), m_accent);
    card->contentLayout()->addWidget(m_front);
    card->contentLayout()->addWidget(m_backField);
    card->addWidget(m_save);
    // textEdited is sent for the user's typing but not for setText(), so the texts refresh()
    // writes into the fields do not come back here. Only the save button depends on them, so no
    // full refresh is needed.
    connect(m_front, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_review.newFront = text;
        m_save->setEnabled(m_review.canSave());
    });
    connect(m_backField, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_review.newBack = text;
        m_save->setEnabled(m_review.canSave());
    });
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        // FlashcardReview::save() takes the texts unchecked, so blank ones are stopped here.
        if (!m_review.canSave())
            return;
        m_review.save(m_workspace, m_notebook.id);
        // A refresh set off by the workspace inside save() would still find the form open and
        // filled. This one runs after the form's state is cleared.
        refresh();
    });
    return centred(card, 520);
}

QWidget* FlashcardsView::buildReview()
{
    auto* review = new QWidget;
    auto* column = new QVBoxLayout(review);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_progress = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft);
    m_progress->setAlignment(Qt::AlignCenter);
    column->addWidget(m_progress);

    m_card = new KavoriCard;
    m_card->setMinimumHeight(170);
    m_card->contentLayout()->setSpacing(18);
    // The texts wrap across the card's whole width.
    m_card->contentLayout()->setAlignment(Qt::AlignTop);
    m_card->setCursor(Qt::PointingHandCursor);
    // Clicks on the card arrive in eventFilter(), which flips it.
    m_card->installEventFilter(this);
    m_side = new TokenLabel(
        QString(), KavoriFont::caption(), [this](ColorScheme s) { return accent::color(m_accent, s); });
    m_question = new TokenLabel(QString(), KavoriFont::titleLarge(), kavoriInk);
    m_question->setWordWrap(true);
    m_divider = TokenBand::rule(kavoriOutline);
    m_answer = new TokenLabel(QString(), KavoriFont::bodyLarge(), kavoriInk);
    m_answer->setWordWrap(true);
    m_card->addWidget(m_side);
    m_card->contentLayout()->addWidget(m_question);
    m_card->contentLayout()->addWidget(m_divider);
    m_card->contentLayout()->addWidget(m_answer);
    // Clicks on the texts reach the card.
    for (QWidget* child :
        { static_cast<QWidget*>(m_side), static_cast<QWidget*>(m_question), static_cast<QWidget*>(m_answer) })
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(centred(m_card, 560));

    m_showAnswer = KavoriButton::primary(tr("Show answer"), m_accent);
    connect(m_showAnswer, &QAbstractButton::clicked, this, [this] {
        m_review.revealed = true;
        refresh();
    });
    m_ratings = new QWidget;
    auto* row = new QHBoxLayout(m_ratings);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (const FlashcardRating rating : flashcardRating::allCases()) {
        // The labels are the ratings' own texts, shown as they are.
        auto* button = KavoriButton::secondary(flashcardRating::rawValue(rating));
        // The rating is captured by value because each button's handler runs long after the loop
        // has ended.
        connect(button, &QAbstractButton::clicked, this, [this, rating] {
            m_review.rate(m_workspace, m_notebook.id, rating);
            refresh();
        });
        m_ratingButtons.push_back(button);
        row->addWidget(button);
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(m_showAnswer);
    actions->addWidget(m_ratings);
    actions->addStretch(1);
    column->addLayout(actions);
    return review;
}

QWidget* FlashcardsView::buildEmpty()
{
    auto* card = new KavoriCard;
    card->addWidget(new TokenLabel(tr("No flashcards in this notebook yet."), KavoriFont::bodyLarge(), kavoriInkSoft));
    m_addFirst = KavoriButton::primary(tr("Add your first card"), m_accent);
    card->addWidget(m_addFirst);
    connect(m_addFirst, &QAbstractButton::clicked, this, [this] {
        // Set rather than toggled as in the header button, since this button only opens the form.
        m_review.addingCard = true;
        refresh();
        m_front->setFocus(Qt::OtherFocusReason);
    });
    return centred(card, 460);
}

std::vector<Flashcard> FlashcardsView::cards() const
{
    return FlashcardReview::cardsOf(m_workspace.data().flashcards, m_notebook.id);
}

KavoriButton* FlashcardsView::ratingButton(FlashcardRating rating) const
{
    // The enum value serves as the index, so flashcardRating::allCases() has to list the ratings
    // in enum order, starting from zero.
    return m_ratingButtons[size_t(rating)];
}

int FlashcardsView::shownPart() const
{
    return m_parts->currentIndex();
}

void FlashcardsView::flipCard()
{
    // A click turns the card both ways, whereas the "Show answer" button only reveals.
    m_review.revealed = !m_review.revealed;
    refresh();
}

void FlashcardsView::refresh()
{
    // Hiding the focused widget would hand the keyboard to the next widget of the window: it goes
    // to what takes that widget's place instead.
    QWidget* focused = QApplication::focusWidget();
    // Worked out before anything is hidden, because Qt moves the focus as soon as the focused
    // widget disappears. The focus must lie inside this view, so a refresh never takes the
    // keyboard from another part of the window.
    const bool keysHere = focused && isAncestorOf(focused) && focused->isVisible();
    const ColorScheme scheme = Appearance::shared().scheme();
    styleField(m_front, scheme);
    styleField(m_backField, scheme);
    m_toggle->setText(m_review.addingCard ? tr("Cancel") : tr("+ New card"));
    // Typed texts stay across "Cancel" and show again when the form reopens.
    if (m_front->text() != m_review.newFront)
        m_front->setText(m_review.newFront);
    // Both fields are written only when they differ, because setText() moves the cursor to the end
    // and clears the undo history, which would disturb typing whenever the workspace reports a
    // change.
    if (m_backField->text() != m_review.newBack)
        m_backField->setText(m_review.newBack);
    m_save->setEnabled(m_review.canSave());

    // Read once and used for both the card and the progress text, so the two agree within one
    // refresh.
    const std::vector<Flashcard> all = cards();
    // The form comes first, so it stays open whether or not the notebook has cards.
    if (m_review.addingCard) {
        m_parts->setCurrentIndex(0);
    } else if (const auto card = m_review.currentCard(all)) {
        m_parts->setCurrentIndex(1);
        m_progress->setText(m_review.progressText(all));
        m_side->setText(m_review.revealed ? tr("Answer") : tr("Question"));
        m_question->setText(card->front);
        // The answer is filled in even while hidden; turning the card changes only what is
        // visible.
        m_answer->setText(card->back);
        m_divider->setVisible(m_review.revealed);
        m_answer->setVisible(m_review.revealed);
        m_showAnswer->setVisible(!m_review.revealed);
        m_ratings->setVisible(m_review.revealed);
    } else {
        m_parts->setCurrentIndex(2);
    }
    // Only a focused widget that this refresh has hidden is replaced. After "Show answer" is
    // pressed, the first rating button gets the keys; after a rating, revealed is false again and
    // the keys return to "Show answer". A review can thus be done from the keyboard alone.
    if (keysHere && !focused->isVisible()) {
        QWidget* const inPlace[] = { m_front,
            m_review.revealed ? static_cast<QWidget*>(m_ratingButtons.front()) : m_showAnswer, m_addFirst };
        // The array follows the order of the stack, so the part now shown picks its own entry.
        inPlace[m_parts->currentIndex()]->setFocus(Qt::OtherFocusReason);
    }
    update();
}

bool FlashcardsView::eventFilter(QObject* watched, QEvent* event)
{
    // The card turns when the left button is released. That event is consumed, while other events
    // go on to the card as usual.
    if (watched == m_card && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        flipCard();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FlashcardsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
