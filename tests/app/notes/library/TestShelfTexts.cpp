/*
 * Checks the short texts, badges and colours shown on the cards of the shelves, and the plain text
 * drawn from a page. The functions under test take values and return values, so most tests are
 * tables of inputs and expected texts, with no fixture. Sizes are written with the default
 * locale's number format, which is why initTestCase() fixes that locale before the first test
 * runs.
 */
#include "app/notes/library/ShelfCard.h"
#include "app/notes/library/ShelfTexts.h"

#include <QLocale>
#include <QTest>

using namespace kavori;

// A test table keeps its cells as QVariant values, so these two optional types have to be declared
// before they can serve as columns.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestShelfTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the other tests. Without it, "2.4 MB" would come out as "2,4
    // MB" on a machine whose locale uses a decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void coverText_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("light");
        QTest::newRow("cream") << "cream" << true;
        QTest::newRow("white") << "white" << true;
        QTest::newRow("sand") << "sand" << true;
        // Cover names are compared with regard to case, so "Cream" is treated like an unknown
        // cover.
        QTest::newRow("capitalised is not light") << "Cream" << false;
        QTest::newRow("terracotta") << "terracotta" << false;
        QTest::newRow("slate") << "slate" << false;
        QTest::newRow("unknown") << "mauve" << false;
    }

    void coverText()
    {
        QFETCH(QString, cover);
        QFETCH(bool, light);
        QCOMPARE(shelfTexts::isLightCover(cover), light);
        // Light covers get dark text and all others white, which covers unknown names too.
        QCOMPARE(shelfTexts::coverTextColor(cover), light ? QColor(44, 42, 40) : QColor(Qt::white));
    }

    void pageCount_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("expected");
        // Zero takes the plural; only exactly one page is singular.
        QTest::newRow("zero") << 0 << "0 pages";
        QTest::newRow("one") << 1 << "1 page";
        QTest::newRow("two") << 2 << "2 pages";
    }

    void pageCount()
    {
        QFETCH(int, pages);
        QFETCH(QString, expected);
        QCOMPARE(shelfTexts::pageCountText(pages), expected);
    }

    // A notebook standing in until its pages are read says so instead of "1 page".
    void notebookFooter_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("awaiting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own pages") << 3 << false << "3 pages";
        QTest::newRow("stand-in") << 1 << true << "Pages on their way…";
    }

    void notebookFooter()
    {
        QFETCH(int, pages);
        QFETCH(bool, awaiting);
        QFETCH(QString, expected);
        Notebook book;
        book.pages.assign(size_t(pages), NotePage::defaultPage());
        if (awaiting)
            book.awaitingPages = true;
        QCOMPARE(shelfTexts::notebookFooter(book), expected);
        // The card must carry the same footer as the text function, so both are held against one
        // expected value.
        QCOMPARE(ShelfCard::forNotebook(book).footer, expected);
    }

    void coverLabel()
    {
        QCOMPARE(shelfTexts::coverLabelText(QString("lecture notes")), std::optional<QString>("LECTURE NOTES"));
        // An empty label counts as no label, just like a missing one.
        QCOMPARE(shelfTexts::coverLabelText(QString()), std::nullopt);
        QCOMPARE(shelfTexts::coverLabelText(std::nullopt), std::nullopt);
    }

    void documentCard_data()
    {
        // Carried as a plain int and turned back in the test, so the enum needs no metatype of its
        // own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<std::optional<qint64>>("pageCount");
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("footer");
        // Units go by thousands, so 2,400,000 bytes are 2.4 MB. Pages are counted from 0 inside
        // and from 1 on the card, so last page 0 reads "Page 1".
        QTest::newRow("pdf of 12 pages at the first")
            << int(DocumentKind::pdf) << qint64(2'400'000) << std::optional<qint64>(12) << qint64(0) << "PDF"
            << "doc.richtext" << QStringLiteral("2.4 MB · Page 1 of 12");
        // Without a page count the footer ends after the size, with no separator left hanging.
        QTest::newRow("pdf without a page count")
            << int(DocumentKind::pdf) << qint64(1500) << std::optional<qint64>() << qint64(0) << "PDF"
            << "doc.richtext" << QStringLiteral("1.5 kB");
        // A count of 0 is handled like a missing one, so the card never says "Page 1 of 0". Below
        // 1000 the size is given in whole bytes.
        QTest::newRow("pdf with zero pages")
            << int(DocumentKind::pdf) << qint64(900) << std::optional<qint64>(0) << qint64(0) << "PDF"
            << "doc.richtext" << QStringLiteral("900 bytes");
        // The decimal is kept even when it is zero: 12,000 bytes read "12.0 kB".
        QTest::newRow("markdown") << int(DocumentKind::markdown) << qint64(12'000) << std::optional<qint64>()
                                  << qint64(0) << "MD"
                                  << "doc.text" << QStringLiteral("12.0 kB");
        QTest::newRow("text") << int(DocumentKind::text) << qint64(3'000'000) << std::optional<qint64>() << qint64(0)
                              << "TXT"
                              << "doc.text" << QStringLiteral("3.0 MB");
    }

    void documentCard()
    {
        QFETCH(int, kind);
        QFETCH(qint64, bytes);
        QFETCH(std::optional<qint64>, pageCount);
        QFETCH(qint64, lastPage);
        QFETCH(QString, badge);
        QFETCH(QString, symbol);
        QFETCH(QString, footer);
        Document d;
        d.kind = DocumentKind(kind);
        d.byteCount = bytes;
        d.pageCount = pageCount;
        d.lastPage = lastPage;
        QCOMPARE(shelfTexts::documentBadge(d.kind), badge);
        QCOMPARE(shelfTexts::documentSymbol(d.kind), symbol);
        QCOMPARE(shelfTexts::documentFooter(d), footer);
    }

    void cloudBadge_data()
    {
        QTest::addColumn<std::optional<QString>>("sourceType");
        QTest::addColumn<QString>("expected");
        // A missing source type reads as PDF.
        QTest::newRow("absent") << std::optional<QString>() << "PDF";
        // Put in capitals and cut after six letters: "markdown" gives "MARKDO".
        QTest::newRow("long is cut to six") << std::optional<QString>("markdown") << "MARKDO";
        QTest::newRow("four letters") << std::optional<QString>("epub") << "EPUB";
    }

    void cloudBadge()
    {
        QFETCH(std::optional<QString>, sourceType);
        QFETCH(QString, expected);
        QCOMPARE(shelfTexts::cloudBadge(sourceType), expected);
    }

    // The source line is shown only when it tells more than the title, so a missing, empty or
    // identical name gives no line.
    void cloudSourceLine()
    {
        Notebook book;
        book.title = QStringLiteral("Syllabus");
        QCOMPARE(shelfTexts::cloudSourceLine(book), std::nullopt);
        book.sourceName = QString();
        QCOMPARE(shelfTexts::cloudSourceLine(book), std::nullopt);
        book.sourceName = QStringLiteral("Syllabus");
        QCOMPARE(shelfTexts::cloudSourceLine(book), std::nullopt);
        book.sourceName = QStringLiteral("syllabus-2026.pdf");
        QCOMPARE(shelfTexts::cloudSourceLine(book), std::optional<QString>("syllabus-2026.pdf"));
    }

    void cloudFooter_data()
    {
        QTest::addColumn<std::optional<qint64>>("saved");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no saved page") << std::optional<qint64>() << 5 << "Page 1 of 5";
        // The saved index is cut to the last page: 7 becomes 4, shown as 5.
        QTest::newRow("beyond the end") << std::optional<qint64>(7) << 5 << "Page 5 of 5";
        QTest::newRow("negative") << std::optional<qint64>(-3) << 5 << "Page 1 of 5";
        // With no pages there is no last index to cut to, so the index falls back to 0 and the
        // footer still starts at 1.
        QTest::newRow("no pages") << std::optional<qint64>(2) << 0 << "Page 1 of 0";
        // Saved places count from 0, so 3 is the fourth page.
        QTest::newRow("middle") << std::optional<qint64>(3) << 5 << "Page 4 of 5";
    }

    void cloudFooter()
    {
        QFETCH(std::optional<qint64>, saved);
        QFETCH(int, pages);
        QFETCH(QString, expected);
        QCOMPARE(shelfTexts::cloudPageFooter(saved, pages), expected);
    }

    void emptyTitles()
    {
        // With the first argument true the shelf itself is empty, so the query is left out of the
        // message.
        QCOMPARE(shelfTexts::documentsEmptyTitle(true, "x"), QStringLiteral("No documents imported yet."));
        // The query is shown as typed, spaces included, and a "%1" inside it must come through
        // unchanged and not be taken for a placeholder.
        QCOMPARE(shelfTexts::documentsEmptyTitle(false, " zeb %1 "), QStringLiteral("No documents match “ zeb %1 ”."));
        QCOMPARE(shelfTexts::sharedEmptyTitle(true, "x"), QStringLiteral("No shared notebooks yet."));
        QCOMPARE(shelfTexts::sharedEmptyTitle(false, "  bio "), QStringLiteral("No shared notebooks match “  bio ”."));
    }

    void extractedPageText()
    {
        NotePage page = NotePage::defaultPage();
        page.title = QStringLiteral("Kinetics");
        // A text box without text must add nothing, not even a blank line.
        page.textBoxes.push_back(TextBox { "e", 0, 0, 0.2, "", {}, {}, {} });
        page.textBoxes.push_back(TextBox { "b", 0, 0, 0.2, " rate = k[A] ", {}, {}, {} });
        page.tables = std::vector<NoteTable> { NoteTable { "t", 0, 0, 1, 1, { { "a", "b" }, { "c", "d" } } },
            NoteTable { "empty", 0, 0, 1, 1, {} } };
        // The order is title, text boxes, tables, with a blank line between the parts. A box keeps
        // its outer spaces, cells are joined by " | " and rows by a line break, and the table
        // without rows is left out.
        QCOMPARE(shelfTexts::extractedPageText(page), QStringLiteral("Kinetics\n\n rate = k[A] \n\na | b\nc | d"));
        // A page with no content gives an empty text with no stray separators.
        QCOMPARE(shelfTexts::extractedPageText(NotePage::defaultPage()), QString());
    }
};

QTEST_GUILESS_MAIN(TestShelfTexts)
#include "TestShelfTexts.moc"
