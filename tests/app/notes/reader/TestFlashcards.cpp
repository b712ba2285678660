/*
 * Drives the flashcard review twice: first through FlashcardReview alone, then through a
 * FlashcardsView that receives real clicks and key presses. The tests build a WorkspaceSnapshot,
 * hand it to a WorkspaceProbe and let the review change the probe's workspace. Results are then
 * read from the live data or from the snapshot the probe reports as saved. A review works on one
 * notebook's cards, picked out by cardsOf, while the stored list mixes notebooks, so a position in
 * the review is not a position in the file. Expected intervals follow from the cards in
 * threeCards, so a change there moves numbers in nearly all tests.
 */
#include "app/notes/reader/FlashcardReview.h"
#include "app/notes/reader/FlashcardsView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/TokenLabel.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using test::WorkspaceProbe;

// Lets a rating travel through the QVariant-based data table of Qt Test, both as a column and in
// QFETCH. It has to stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(kavori::FlashcardRating)

namespace {

// The random id is what lets a test find the same card again after a rating. The answer is derived
// from the front, and the due date starts at zero, so a rating that fails to set it shows up.
Flashcard card(const QString& notebookID, const QString& front, qint64 interval)
{
    return { QUuid::createUuid(), notebookID, front, front + QStringLiteral(" answer"), interval, Instant { 0 } };
}

Notebook notebook(const QString& id, const QString& title)
{
    Notebook n;
    n.id = id;
    n.title = title;
    return n;
}

// Three cards belong to "bio", and the "chem" card stands second on purpose. It makes review
// positions 0, 1 and 2 fall on stored places 0, 2 and 3, which catches code that mixes up the two.
WorkspaceSnapshot threeCards()
{
    WorkspaceSnapshot s;
    s.notebooks = { notebook(QStringLiteral("bio"), QStringLiteral("Biology")) };
    s.flashcards = { card(QStringLiteral("bio"), QStringLiteral("Cell"), 1),
        card(QStringLiteral("chem"), QStringLiteral("Atom"), 1), card(QStringLiteral("bio"), QStringLiteral("Wall"), 4),
        card(QStringLiteral("bio"), QStringLiteral("Lipid"), 100) };
    return s;
}

} // namespace

// Flashcard review: card order, the ratings' effect on the stored cards, and the add form.
class TestFlashcards : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot by its name, once before the first test, so the pinned zone holds
    // for the whole run.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // The position picks the starting interval: 0 is Cell with 1 day, 1 is Wall with 4, 2 is Lipid
    // with 100. Good doubles the interval, hard leaves 4 as it is and again goes back to 1. Easy
    // gives 12 from 4 but 4 from 1, so it is not a plain factor of three.
    void ratingSetsIntervalAndDue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<FlashcardRating>("rating");
        QTest::addColumn<qint64>("interval");
        // The qint64 casts are needed because Qt Test checks the type of a value against its
        // column, and a bare 1 would be an int.
        QTest::newRow("again on 1 day") << 0 << FlashcardRating::again << qint64(1);
        QTest::newRow("good on 1 day") << 0 << FlashcardRating::good << qint64(2);
        QTest::newRow("easy on 1 day") << 0 << FlashcardRating::easy << qint64(4);
        QTest::newRow("hard on 4 days") << 1 << FlashcardRating::hard << qint64(4);
        QTest::newRow("again on 4 days") << 1 << FlashcardRating::again << qint64(1);
        QTest::newRow("good on 4 days") << 1 << FlashcardRating::good << qint64(8);
        QTest::newRow("easy on 4 days") << 1 << FlashcardRating::easy << qint64(12);
        // Doubling would give 200, so this row is the one that reaches the upper limit.
        QTest::newRow("good on 100 days stops at 180") << 2 << FlashcardRating::good << qint64(180);
    }
    void ratingSetsIntervalAndDue()
    {
        QFETCH(int, position);
        QFETCH(FlashcardRating, rating);
        QFETCH(qint64, interval);
        WorkspaceProbe probe(threeCards());
        FlashcardReview review;
        review.index = position;
        review.revealed = true;
        // A copy, taken before the rating changes the stored card; its id is used below to find
        // the card in the saved list.
        const Flashcard before
            = *review.currentCard(FlashcardReview::cardsOf(probe.ws().data().flashcards, QStringLiteral("bio")));
        probe.forget();
        review.rate(probe.ws(), QStringLiteral("bio"), rating);

        // The index just counts up. After the last card it is 3 with three cards, and wrapping to
        // the first is left to currentCard.
        QCOMPARE(review.index, qint64(position + 1));
        QVERIFY(!review.revealed);
        const auto saved = probe.savedSnapshot();
        QVERIFY(saved);
        const auto after = std::find_if(
            saved->flashcards.begin(), saved->flashcards.end(), [&](const Flashcard& c) { return c.id == before.id; });
        QVERIFY(after != saved->flashcards.end());
        QCOMPARE(after->intervalDays, interval);
        // The due date counts from the moment of rating, not from the old due date: 180 days are
        // 15,552,000 seconds after now. The exact comparison holds only while the probe's clock
        // stands still between the rating and this line.
        QCOMPARE(after->dueDate, probe.clock().now().addingSeconds(double(interval) * 86400));
        // The card keeps its place in the list, where the other notebook's card sits between.
        const int storedAt[] = { 0, 2, 3 };
        QCOMPARE(int(after - saved->flashcards.begin()), storedAt[position]);
    }

    // Four ratings on three cards, so the last turn shows the first card again, now with the
    // interval its first rating gave it.
    void reviewCyclesThroughTheNotebooksCardsInStoredOrder()
    {
        WorkspaceProbe probe(threeCards());
        FlashcardReview review;
        QStringList fronts;
        QStringList progress;
        for (int i = 0; i < 4; ++i) {
            // The cards are fetched anew on each turn because the rating changes the stored ones.
            // A list kept from before the loop would still say 1d for Cell on the fourth turn.
            const auto cards = FlashcardReview::cardsOf(probe.ws().data().flashcards, QStringLiteral("bio"));
            fronts << review.currentCard(cards)->front;
            progress << review.progressText(cards);
            review.rate(probe.ws(), QStringLiteral("bio"), FlashcardRating::good);
        }
        QCOMPARE(fronts, QStringList({ "Cell", "Wall", "Lipid", "Cell" }));
        QCOMPARE(progress,
            QStringList({ "Card 1 of 3 · Interval 1d", "Card 2 of 3 · Interval 4d", "Card 3 of 3 · Interval 100d",
                "Card 1 of 3 · Interval 2d" }));
        // The index is 4 by now, so an empty list must be handled before any wrapping by the
        // number of cards.
        QVERIFY(!review.currentCard({}));
        QCOMPARE(review.progressText({}), QString());
    }

    // The probe starts without a snapshot, so there is no "bio" card to rate. The index still
    // advances, and nothing is written since no card changed.
    void ratingACardThatLeftStillMovesOn()
    {
        WorkspaceProbe probe;
        FlashcardReview review;
        probe.forget();
        review.rate(probe.ws(), QStringLiteral("bio"), FlashcardRating::easy);
        QCOMPARE(review.index, qint64(1));
        QVERIFY(!probe.fileWritten());
    }

    // canSave and added are separate columns because the button's state and the save itself judge
    // blank text differently, as the line break row shows.
    void blankTexts_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<int>("added");
        // The spaces around the front are there to be trimmed: the card must be stored as "Cell".
        QTest::newRow("both typed") << " Cell "
                                    << "Unit of life" << true << 1;
        QTest::newRow("empty answer") << "Cell"
                                      << "" << false << 0;
        QTest::newRow("spaces and tabs") << "Cell"
                                         << " \t " << false << 0;
        // Blank means more than ASCII spaces: a no-break space and an em space alone do not count
        // as a typed front.
        QTest::newRow("no-break space") << "\u00a0\u2003"
                                        << "x" << false << 0;
        QTest::newRow("line break enables but adds nothing") << "Cell"
                                                             << "\n"
                                                             << true << 0;
    }
    void blankTexts()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        QFETCH(bool, canSave);
        QFETCH(int, added);
        WorkspaceProbe probe(threeCards());
        FlashcardReview review;
        review.addingCard = true;
        review.newFront = front;
        review.newBack = back;
        QCOMPARE(review.canSave(), canSave);
        const size_t before = probe.ws().data().flashcards.size();
        review.save(probe.ws(), QStringLiteral("bio"));
        QCOMPARE(int(probe.ws().data().flashcards.size() - before), added);
        // Saving closes the form and empties both texts even when no card was added. Cancel on the
        // screen differs, as it keeps them.
        QVERIFY(!review.addingCard);
        QVERIFY(review.newFront.isEmpty() && review.newBack.isEmpty());
        if (added)
            QCOMPARE(probe.ws().data().flashcards.back().front, QStringLiteral("Cell"));
    }

    // Follows one card from an empty notebook to the file. The numbers from shownPart mean the
    // form at 0, the card at 1 and the empty notebook at 2.
    void emptyNotebookAddsItsFirstCardFromTheScreen()
    {
        WorkspaceSnapshot s = threeCards();
        s.notebooks.push_back(notebook(QStringLiteral("art"), QStringLiteral("Art")));
        WorkspaceProbe probe(s);
        // Declared ahead of the view, as is the probe, because the view holds references to them
        // and locals are destroyed in reverse order.
        bool closed = false;
        FlashcardsView view(notebook(QStringLiteral("art"), QStringLiteral("Art")), probe.ws(), KavoriAccent::ocean,
            [&] { closed = true; });
        view.resize(900, 640);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.shownPart(), 2); // cards of other notebooks never show here

        QTest::mouseClick(view.addFirstButton(), Qt::LeftButton);
        QCOMPARE(view.shownPart(), 0);
        QCOMPARE(view.formToggle()->text(), QStringLiteral("Cancel"));
        QVERIFY(view.frontField()->hasFocus());
        // Both texts are still empty here, so there is nothing to save yet.
        QVERIFY(!view.saveButton()->isEnabled());
        QTest::keyClicks(view.frontField(), QStringLiteral("Primary colours"));
        QTest::keyClick(view.frontField(), Qt::Key_Tab);
        QTest::keyClicks(view.backField(), QStringLiteral("Red, yellow, blue"));
        QTest::keyClick(view.backField(), Qt::Key_Return); // Return does not save
        QCOMPARE(view.shownPart(), 0);

        // Cancel keeps the typed texts for the next time the form opens.
        QTest::mouseClick(view.formToggle(), Qt::LeftButton);
        QCOMPARE(view.shownPart(), 2);
        QTest::mouseClick(view.formToggle(), Qt::LeftButton);
        QCOMPARE(view.frontField()->text(), QStringLiteral("Primary colours"));
        // Enabled at once after reopening, which shows that the answer was kept as well as the
        // front.
        QVERIFY(view.saveButton()->isEnabled());

        // Saved from the keyboard, the keyboard stays on the card just made.
        view.saveButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view.saveButton(), Qt::Key_Space);
        QCOMPARE(view.shownPart(), 1);
        QCOMPARE(view.progressLabel()->text(), QStringLiteral("Card 1 of 1 · Interval 1d"));
        QVERIFY(view.showAnswerButton()->isVisible());
        QVERIFY(view.showAnswerButton()->hasFocus());
        // New cards go to the end of the stored list, behind the four from threeCards.
        QCOMPARE(probe.savedSnapshot()->flashcards.back().front, QStringLiteral("Primary colours"));

        QTest::mouseClick(view.backButton(), Qt::LeftButton);
        QVERIFY(closed);
    }

    // Good, easy and again fall on Cell, Wall and Lipid in turn: 1 becomes 2, 4 becomes 12, 100
    // becomes 1. In stored order, with Atom second, that reads 2, 1, 12, 1.
    void reviewingThreeCardsChangesTheirIntervalsInTheFile()
    {
        WorkspaceProbe probe(threeCards());
        FlashcardsView view(
            notebook(QStringLiteral("bio"), QStringLiteral("Biology")), probe.ws(), KavoriAccent::ocean, {});
        view.resize(900, 640);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.shownPart(), 1);

        // A click on the card shows the answer and the ratings; a second click hides them.
        QTest::mouseClick(view.cardFace(), Qt::LeftButton);
        QVERIFY(view.review().revealed);
        QVERIFY(view.ratingButton(FlashcardRating::good)->isVisible());
        QVERIFY(!view.showAnswerButton()->isVisible());
        QTest::mouseClick(view.cardFace(), Qt::LeftButton);
        QVERIFY(!view.review().revealed);

        const QList<FlashcardRating> ratings { FlashcardRating::good, FlashcardRating::easy, FlashcardRating::again };
        // The answer has to be shown before each rating, since the rating buttons take the place
        // of the show button only then.
        for (const FlashcardRating rating : ratings) {
            QTest::mouseClick(view.showAnswerButton(), Qt::LeftButton);
            QTest::mouseClick(view.ratingButton(rating), Qt::LeftButton);
        }
        const auto saved = probe.savedSnapshot();
        QVERIFY(saved);
        QList<qint64> intervals;
        for (const Flashcard& c : saved->flashcards)
            intervals << c.intervalDays;
        QCOMPARE(intervals, QList<qint64>({ 2, 1, 12, 1 })); // the other notebook's card untouched
        // The third rating wraps the review round to Cell, whose label already carries the new
        // interval.
        QCOMPARE(view.progressLabel()->text(), QStringLiteral("Card 1 of 3 · Interval 2d"));
        QVERIFY(view.showAnswerButton()->isVisible());
    }

    // Reviewed from the keyboard alone: the keys stay on the buttons that take the place of the
    // one pressed, never falling to the rest of the window.
    void reviewFromTheKeyboardKeepsTheKeysOnTheCard()
    {
        WorkspaceProbe probe(threeCards());
        FlashcardsView view(
            notebook(QStringLiteral("bio"), QStringLiteral("Biology")), probe.ws(), KavoriAccent::ocean, {});
        view.resize(900, 640);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.showAnswerButton()->setFocus(Qt::TabFocusReason);

        QTest::keyClick(view.showAnswerButton(), Qt::Key_Space);
        QVERIFY(view.review().revealed);
        QVERIFY(view.ratingButton(FlashcardRating::again)->hasFocus());
        // Sent to whichever widget holds the focus, so the two Tabs follow the real focus chain
        // from again over one stop to good.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(view.ratingButton(FlashcardRating::good)->hasFocus());
        QTest::keyClick(view.ratingButton(FlashcardRating::good), Qt::Key_Space);
        QVERIFY(!view.review().revealed);
        QCOMPARE(probe.savedSnapshot()->flashcards.front().intervalDays, 2);
        QVERIFY(view.showAnswerButton()->hasFocus());
    }
};

QTEST_MAIN(TestFlashcards)
#include "TestFlashcards.moc"
