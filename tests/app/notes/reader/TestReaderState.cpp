/*
 * Drives a ReaderState by hand, with no window and no document on screen, and checks the values
 * that come out. Tests start from a fresh state, feed it through open(), reportPage() or
 * reportSearch() as a viewer would, then call an action and read the fields or texts it left
 * behind. Pages and match indexes are counted from 0 inside the state and from 1 in the texts.
 * Page jumps and match steps leave a token next to their result, so a test copies the token first
 * and compares it afterwards to see whether a request was made.
 */
#include "app/notes/reader/ReaderState.h"
#include "core/notes/Document.h"

#include <QTest>
#include <limits>

using namespace kavori;

namespace {

// The value of a column of the current row, for columns read only once.
template <class T> T fetched(const char* column)
{
    // Does by hand what QFETCH does, but without creating a local variable. The type must be
    // exactly the one given to addColumn: QTest stops the run on a mismatch, and the cast would be
    // wrong with any other type.
    return *static_cast<T*>(QTest::qData(column, qMetaTypeId<T>()));
}

} // namespace

// The document reader's own rules: opening values, page requests, the page jump and match steps.
class TestReaderState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingValues_data()
    {
        QTest::addColumn<std::optional<qint64>>("pageCount");
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<qint64>("currentPage");
        QTest::addColumn<qint64>("totalPages");
        QTest::addColumn<QString>("label");
        // A document without a page count opens as a single page, so the label can be written
        // before the real count is known.
        QTest::newRow("no page count") << std::optional<qint64>() << qint64(0) << qint64(0) << qint64(1) << "Page 1/1";
        QTest::newRow("one page") << std::optional<qint64>(1) << qint64(0) << qint64(0) << qint64(1) << "Page 1/1";
        // lastPage is counted from 0: a stored 4 is shown as page 5.
        QTest::newRow("twelve pages at page 5")
            << std::optional<qint64>(12) << qint64(4) << qint64(4) << qint64(12) << "Page 5/12";
        // A count of 0 is raised to 1, so the label does not become "Page 1/0".
        QTest::newRow("zero pages") << std::optional<qint64>(0) << qint64(0) << qint64(0) << qint64(1) << "Page 1/1";
    }
    void openingValues()
    {
        QFETCH(std::optional<qint64>, pageCount);
        QFETCH(qint64, lastPage);
        Document document;
        document.pageCount = pageCount;
        document.lastPage = lastPage;
        ReaderState state;
        state.open(document);
        QCOMPARE(state.currentPage, fetched<qint64>("currentPage"));
        QCOMPARE(state.totalPages, fetched<qint64>("totalPages"));
        QCOMPARE(state.pageButtonText(), fetched<QString>("label"));
    }

    void pageButtonsFollowThePageInView_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("one-page PDF") << qint64(0) << qint64(1) << false << false;
        QTest::newRow("first page") << qint64(0) << qint64(12) << false << true;
        QTest::newRow("middle") << qint64(5) << qint64(12) << true << true;
        QTest::newRow("last page") << qint64(11) << qint64(12) << true << false;
        // With the count raised to 1, page 0 is both first and last and neither button is enabled.
        QTest::newRow("count below one reads as one") << qint64(0) << qint64(0) << false << false;
    }
    void pageButtonsFollowThePageInView()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, count);
        ReaderState state;
        state.reportPage(page, count);
        QCOMPARE(state.canGoToPreviousPage(), fetched<bool>("previous"));
        QCOMPARE(state.canGoToNextPage(), fetched<bool>("next"));
    }

    // A step is worked out from the page last reported, not from the last request. With page 3 in
    // view both clicks ask for 4, and the second does not run ahead to 5.
    void twoQuickNextClicksAskForTheSamePageWithNewTokens()
    {
        ReaderState state;
        state.reportPage(3, 12);
        state.goToNextPage();
        // Copied here because the second click overwrites the token. The target is 4 both times,
        // so a new token is the one sign that a second request was made.
        const QUuid first = state.pageJumpToken;
        state.goToNextPage();
        QCOMPARE(state.pageJumpTarget, std::optional<qint64>(4));
        QVERIFY(state.pageJumpToken != first);
        // Stepping back from the first page still makes a request, held at 0 instead of going to
        // -1.
        state.reportPage(0, 12);
        state.goToPreviousPage();
        QCOMPARE(state.pageJumpTarget, std::optional<qint64>(0));
    }

    void commitPageJump_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::optional<qint64>>("target");
        // Stands for input that is refused. The state starts without a target, so after a refused
        // commit it must still have none.
        const auto none = std::optional<qint64>();
        // The reader types pages from 1 and the target counts from 0, so 7 becomes 6.
        QTest::newRow("7") << "7" << std::optional<qint64>(6);
        QTest::newRow("spaces around") << "  7 \n" << std::optional<qint64>(6);
        QTest::newRow("plus sign") << "+7" << std::optional<qint64>(6);
        QTest::newRow("zero goes to first") << "0" << std::optional<qint64>(0);
        QTest::newRow("negative goes to first") << "-5" << std::optional<qint64>(0);
        // A number that parses but lies outside the 12 pages is moved to the nearest end: 9999
        // becomes page 12, target 11.
        QTest::newRow("beyond goes to last") << "9999" << std::optional<qint64>(11);
        QTest::newRow("int64 max") << "9223372036854775807" << std::optional<qint64>(11);
        // The smallest qint64 still parses and goes to the first page. Taking 1 from it before
        // limiting it to the page range would overflow.
        QTest::newRow("int64 min") << "-9223372036854775808" << std::optional<qint64>(0);
        // One past the qint64 range is refused, not moved to the last page: the limiting applies
        // to numbers that could be read at all.
        QTest::newRow("above int64") << "9223372036854775808" << none;
        QTest::newRow("below int64") << "-9223372036854775809" << none;
        QTest::newRow("huge") << "99999999999999999999999" << none;
        QTest::newRow("letters after") << "7a" << none;
        QTest::newRow("decimal") << "7.0" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("sign only") << "-" << none;
        QTest::newRow("two signs") << "+-7" << none;
        QTest::newRow("inner space") << "1 2" << none;
        // A digit of another script is refused, although QChar counts it as a digit.
        QTest::newRow("other digits") << "٧" << none;
    }
    void commitPageJump()
    {
        QFETCH(QString, input);
        QFETCH(std::optional<qint64>, target);
        ReaderState state;
        state.reportPage(2, 12);
        // Must come before jumpInput is set, because opening the popover fills the field with the
        // page in view and would overwrite the typed text.
        state.togglePageJump();
        QVERIFY(state.showingJumpPopover);
        const QUuid before = state.pageJumpToken;
        state.jumpInput = input;
        state.commitPageJump();
        // The popover closes for refused input too, so a bad number is dropped without a message
        // in this state.
        QVERIFY(!state.showingJumpPopover);
        QCOMPARE(state.pageJumpTarget, target);
        // The token changes exactly when a target was set. Refused input must leave it alone, or
        // the viewer would take it for a new request.
        QCOMPARE(state.pageJumpToken != before, target.has_value());
    }

    void openingThePopoverFillsTheFieldWithThePageInView()
    {
        ReaderState state;
        state.reportPage(4, 12);
        state.togglePageJump();
        // Page 4 in view is written as 5, the number the reader would type to stay there.
        QCOMPARE(state.jumpInput, QStringLiteral("5"));
        QCOMPARE(state.jumpPlaceholder(), QStringLiteral("1–12"));
        state.togglePageJump();
        QVERIFY(!state.showingJumpPopover);
    }

    void parseWholeNumberAtTheLimits()
    {
        QCOMPARE(ReaderState::parseWholeNumber(u"9223372036854775807"), std::numeric_limits<qint64>::max());
        // The magnitude of the minimum is one more than the maximum, so a parser that builds the
        // positive number first and then negates it would overflow here.
        QCOMPARE(ReaderState::parseWholeNumber(u"-9223372036854775808"), std::numeric_limits<qint64>::min());
        QCOMPARE(ReaderState::parseWholeNumber(u"-0"), qint64(0));
        // Leading zeros are plain decimal digits and do not switch to octal.
        QCOMPARE(ReaderState::parseWholeNumber(u"007"), qint64(7));
    }

    void stepSearch_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<int>("delta");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("stepped");
        QTest::newRow("next") << qint64(3) << qint64(0) << 1 << qint64(1) << true;
        // Index 2 of 3 plus 1 wraps to 0.
        QTest::newRow("next wraps to first") << qint64(3) << qint64(2) << 1 << qint64(0) << true;
        // Index 0 minus 1 wraps to 2. In C++ the remainder of -1 by 3 is -1, so the wrap cannot
        // rest on % alone.
        QTest::newRow("previous wraps to last") << qint64(3) << qint64(0) << -1 << qint64(2) << true;
        // The index stays at 0 but the step still counts, so the token changes and the viewer can
        // show the match again.
        QTest::newRow("single match stays") << qint64(1) << qint64(0) << 1 << qint64(0) << true;
        // Without matches there is nothing to wrap around, and a remainder by 0 would be
        // undefined. Index and token both stay.
        QTest::newRow("no matches does nothing") << qint64(0) << qint64(0) << 1 << qint64(0) << false;
    }
    void stepSearch()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, index);
        QFETCH(int, delta);
        ReaderState state;
        state.searchQuery = QStringLiteral("cell");
        state.reportSearch(count, index);
        const QUuid before = state.searchStepToken;
        state.stepSearch(delta);
        QCOMPARE(state.searchMatchIndex, fetched<qint64>("expected"));
        QCOMPARE(state.searchStepToken != before, fetched<bool>("stepped"));
    }

    void matchCounter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<bool>("counter");
        QTest::addColumn<bool>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << qint64(0) << qint64(0) << false << false << "No matches";
        // Spaces alone count as no query, so the counter stays hidden just as for empty text.
        QTest::newRow("only spaces") << "   " << qint64(0) << qint64(0) << false << false << "No matches";
        // A real query without matches shows the counter but no step buttons: the counter depends
        // on the query, the buttons on the matches.
        QTest::newRow("no match") << "zebra" << qint64(0) << qint64(0) << true << false << "No matches";
        QTest::newRow("first of three") << "cell" << qint64(3) << qint64(0) << true << true << "1 of 3";
        QTest::newRow("third of three") << "cell" << qint64(3) << qint64(2) << true << true << "3 of 3";
    }
    void matchCounter()
    {
        ReaderState state;
        state.searchQuery = fetched<QString>("query");
        state.reportSearch(fetched<qint64>("count"), fetched<qint64>("index"));
        QCOMPARE(state.showsMatchCounter(), fetched<bool>("counter"));
        QCOMPARE(state.showsStepButtons(), fetched<bool>("steps"));
        // The text is checked for the hidden counter as well. It depends on count and index, with
        // the index shown from 1.
        QCOMPARE(state.matchCounterText(), fetched<QString>("text"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReaderState)
#include "TestReaderState.moc"
