/*
 * Renders small notebooks to PDF bytes and reads them back with QPdfDocument, checking page count,
 * sheet size, text and single pixels; a notebook without pages is checked byte by byte instead.
 * The saving tests run saveWithDialog with a SaveUi whose two callbacks stand in for the file
 * dialog and the alert, so each test picks the path and records what the user would be told. They
 * then look at the folder itself, since a failed save must leave the earlier file as it was and no
 * stray files behind. File names, stroke colours and the starting folder are checked directly.
 */
#include "app/notes/page/NotebookPDFExporter.h"
#include "app/notes/page/PagePalette.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

using namespace kavori;
using kavori::test::TempDir;

namespace {

// Everything but the template and title comes from NotePage::defaultPage(); without a title
// argument the page's title is cleared, not left at the default.
NotePage sheet(const QString& templateName, std::optional<QString> title = std::nullopt)
{
    NotePage page = NotePage::defaultPage();
    page.templateName = templateName;
    page.title = title;
    return page;
}

Notebook notebook(const QString& title, std::vector<NotePage> pages)
{
    Notebook n;
    n.id = QStringLiteral("nb1");
    n.title = title;
    n.cover = QStringLiteral("sage");
    n.pages = std::move(pages);
    return n;
}

// Opens PDF bytes the way a reader would.
struct OpenedPdf {
    // The order of members matters: the buffer points at bytes and the document reads through the
    // buffer, so they are built in this order and destroyed in the reverse. Keep the object alive
    // for as long as the document is used.
    QByteArray bytes;
    QBuffer buffer { &bytes };
    QPdfDocument document;
    explicit OpenedPdf(const QByteArray& pdf)
        : bytes(pdf)
    {
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);
    }
};

// Compares the sums of the three channels with a margin of 6, so rounding in the renderer does not
// count as a line: against a paper sum of 700, 694 is not darker but 693 is.
bool darker(const QColor& a, const QColor& b)
{
    return a.red() + a.green() + a.blue() < b.red() + b.green() + b.blue() - 6;
}

} // namespace

class TestNotebookPDFExporter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at separate data and settings folders, away from the user's
    // own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void onePageSheetPerNotebookPage()
    {
        NotePage first = sheet(QStringLiteral("ruled"), QStringLiteral("Cell membranes"));
        first.textBoxes.push_back(
            TextBox { QStringLiteral("b"), 0.1, 0.3, 0.5, QStringLiteral("Phospholipid bilayer") });
        first.strokes.push_back(InkStroke::make(QStringLiteral("s"), QStringLiteral("pen"), QStringLiteral("#2C2A28"),
            0.004, std::nullopt, { { 0.2, 0.5, 0 }, { 0.6, 0.5, 0 } }));
        const QByteArray pdf = NotebookPDFExporter::renderPDF(notebook(
            QStringLiteral("Biology"), { first, sheet(QStringLiteral("grid")), sheet(QStringLiteral("dotted")) }));
        QVERIFY(pdf.startsWith("%PDF"));
        OpenedPdf opened(pdf);
        QCOMPARE(opened.document.status(), QPdfDocument::Status::Ready);
        QCOMPARE(opened.document.pageCount(), 3);
        // The size in points is fractional, and toSize() rounds it: A4 is about 595.28 × 841.89,
        // which becomes 595 × 842.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(opened.document.pagePointSize(i).toSize(), QSize(595, 842));
        // Only text stored as characters is found here, so these checks fail if the title or the
        // text box is drawn as outlines or pixels.
        const QString text = opened.document.getAllText(0).text();
        QVERIFY2(text.contains(QStringLiteral("Cell membranes")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Phospholipid bilayer")), qPrintable(text));
    }

    void sheetGeometry()
    {
        // Rules stand 28 apart from y 72: 72 + 26 × 28 = 800 gives 27 of them. The next would fall
        // on 828, which the pixel check below expects to be blank.
        const std::vector<double> ys = NotebookPDFExporter::ruledLineYs();
        QCOMPARE(ys.size(), size_t(27));
        QCOMPARE(ys.front(), 72.0);
        QCOMPARE(ys.back(), 800.0);
        QCOMPARE(ys[1] - ys[0], 28.0);
        QCOMPARE(NotebookPDFExporter::gridXs().front(), 24.0);
        QCOMPARE(NotebookPDFExporter::gridXs().back(), 576.0);
        QCOMPARE(NotebookPDFExporter::gridYs().back(), 840.0);

        // The rendered sheet has a rule at y 72 and the margin at x 42, paper in between;
        // a dotted page is plain paper.
        OpenedPdf opened(NotebookPDFExporter::renderPDF(
            notebook(QStringLiteral("Lines"), { sheet(QStringLiteral("ruled")), sheet(QStringLiteral("dotted")) })));
        // At 595 × 842 one pixel is one point. A thin line centred on y 72 straddles pixel rows 71
        // and 72, so either may be the darker one; the same goes for 799 and 800, and for columns
        // 41 and 42. Row 86 lies halfway between the rules at 72 and 100 and serves as the paper
        // sample.
        const QImage ruled = opened.document.render(0, QSize(595, 842));
        const QColor paper = ruled.pixelColor(300, 86);
        QVERIFY(darker(ruled.pixelColor(300, 71), paper) || darker(ruled.pixelColor(300, 72), paper));
        QVERIFY(darker(ruled.pixelColor(300, 799), paper) || darker(ruled.pixelColor(300, 800), paper));
        QVERIFY(!darker(ruled.pixelColor(300, 828), paper));
        QVERIFY(ruled.pixelColor(41, 86).red() > ruled.pixelColor(41, 86).blue() + 2
            || ruled.pixelColor(42, 86).red() > ruled.pixelColor(42, 86).blue() + 2);
        const QImage dotted = opened.document.render(1, QSize(595, 842));
        // 24 is the first grid x checked above, so a mark drawn at that corner would show against
        // the paper sample.
        QCOMPARE(dotted.pixelColor(24, 24), dotted.pixelColor(300, 86));
    }

    void zeroPagesIsAValidEmptyDocument()
    {
        // The PDF reader used here refuses documents without pages, so the structure is checked
        // instead: a page tree of no pages, and a cross-reference table that finds its objects.
        const QByteArray pdf = NotebookPDFExporter::renderPDF(notebook(QStringLiteral("Empty"), {}));
        QVERIFY(pdf.startsWith("%PDF-1.4\n"));
        QVERIFY(pdf.endsWith("%%EOF\n"));
        QVERIFY(pdf.contains("/Type /Pages /Kids [] /Count 0"));
        const qsizetype startxref = pdf.lastIndexOf("startxref\n");
        // "startxref\n" is ten characters long, so the number begins at startxref + 10 and runs to
        // the next line break. It is the byte offset of the cross-reference table.
        const qsizetype xref = pdf.mid(startxref + 10, pdf.indexOf('\n', startxref + 10) - startxref - 10).toLongLong();
        QVERIFY(pdf.mid(xref).startsWith("xref\n0 3\n"));
        // Each table entry is 20 bytes and ends in a line break, so after the split entry n sits
        // at index n. Entry 0 is the free entry and is not looked at; the first ten digits of the
        // others are the byte offset of their object.
        const QList<QByteArray> entries = pdf.mid(xref + 10, 60).split('\n');
        QVERIFY(pdf.mid(entries[1].left(10).toLongLong()).startsWith("1 0 obj"));
        QVERIFY(pdf.mid(entries[2].left(10).toLongLong()).startsWith("2 0 obj"));
    }

    void strokeColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // Each pair of digits is one channel: 2C, 2A and 28 are 44, 42 and 40.
        QTest::newRow("hash and six digits") << "#2C2A28" << QColor(44, 42, 40);
        // Six characters that are not hex give black, not the fallback ink; the fallback is for
        // text of the wrong length, as in the two rows below. "#abc" is therefore not widened to
        // six digits as CSS would do.
        QTest::newRow("not hex from the first character") << "GG2C2A" << QColor(0, 0, 0);
        QTest::newRow("three characters") << "#abc" << pagePalette::pdfFallbackInk();
        QTest::newRow("empty") << "" << pagePalette::pdfFallbackInk();
    }
    void strokeColours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(NotebookPDFExporter::strokeColor(text), colour);
    }

    void proposedFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain title") << "Biology"
                                     << "Biology.pdf";
        QTest::newRow("empty title") << ""
                                     << "Notebook.pdf";
        // Dropping the separators leaves only spaces, which count as no title.
        QTest::newRow("only separators and spaces") << " / \\ "
                                                    << "Notebook.pdf";
        // Only the slashes go and the dots stay, so the result is one file name that cannot lead
        // into another folder.
        QTest::newRow("path separators removed") << "../etc/passwd"
                                                 << "..etcpasswd.pdf";
        // Control characters are dropped without a space in their place, so "Week", line break,
        // "1" becomes "Week1".
        QTest::newRow("control characters removed") << "Week\n1\t\x01"
                                                    << "Week1.pdf";
        QTest::newRow("other characters kept") << "Maths: α & β?"
                                               << "Maths: α & β?.pdf";
    }
    void proposedFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(NotebookPDFExporter::proposedFileName(title), name);
    }

    void saveAsksFirstAndWritesTheFile()
    {
        TempDir dir;
        QString proposed;
        QStringList alerts;
        const QString target = dir.filePath(QStringLiteral("out.pdf"));
        NotebookPDFExporter::SaveUi ui;
        // The callback notes the path it is offered but answers with another, which shows that the
        // file goes where the user chose and not where the dialog started.
        ui.chooseFile = [&](QWidget*, const QString& path) -> std::optional<QString> {
            proposed = path;
            return target;
        };
        ui.alert = [&](QWidget*, const QString& message) { alerts << message; };
        const Notebook book
            = notebook(QStringLiteral("Biology"), { sheet(QStringLiteral("ruled")), sheet(QStringLiteral("grid")) });
        QCOMPARE(NotebookPDFExporter::saveWithDialog(book, nullptr, ui), NotebookPDFExporter::SaveOutcome::saved);
        QCOMPARE(proposed, QDir(NotebookPDFExporter::documentsFolder()).filePath(QStringLiteral("Biology.pdf")));
        QVERIFY(alerts.isEmpty());
        OpenedPdf opened(TempDir::read(target));
        QCOMPARE(opened.document.pageCount(), 2);
    }

    // A notebook standing in for one whose pages were not read yet is one blank page: nothing is
    // asked or written, the user reads why; once its pages came it exports as any other.
    void aNotebookAwaitingItsPagesIsNotExported()
    {
        TempDir dir;
        // Counts the dialogs: the refusal has to come before the user is asked for a path, so this
        // stays 0 until the second save.
        int asked = 0;
        QStringList alerts;
        const QString target = dir.filePath(QStringLiteral("out.pdf"));
        NotebookPDFExporter::SaveUi ui;
        ui.chooseFile = [&](QWidget*, const QString&) -> std::optional<QString> {
            ++asked;
            return target;
        };
        ui.alert = [&](QWidget*, const QString& message) { alerts << message; };
        Notebook book = notebook(QStringLiteral("Biology"), { sheet(QStringLiteral("ruled")) });
        book.awaitingPages = true;
        QCOMPARE(NotebookPDFExporter::saveWithDialog(book, nullptr, ui), NotebookPDFExporter::SaveOutcome::failed);
        QCOMPARE(asked, 0);
        QCOMPARE(alerts,
            QStringList { QStringLiteral("“Biology” can’t be exported yet: its pages are still on their way.") });
        QVERIFY(!QFile::exists(target));

        alerts.clear();
        // Emptying the optional marks the pages as read. With the grid sheet added the notebook
        // has two pages, which is the count expected in the file.
        book.awaitingPages.reset();
        book.pages.push_back(sheet(QStringLiteral("grid")));
        QCOMPARE(NotebookPDFExporter::saveWithDialog(book, nullptr, ui), NotebookPDFExporter::SaveOutcome::saved);
        QCOMPARE(asked, 1);
        QVERIFY(alerts.isEmpty());
        QCOMPARE(OpenedPdf(TempDir::read(target)).document.pageCount(), 2);
    }

    // The dialog starts in the documents folder, or at home when there is none: never in the
    // working folder, where a dialog given a missing folder opens.
    void dialogStartsInDocumentsOrHome_data()
    {
        QTest::addColumn<bool>("documentsExist");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }
    void dialogStartsInDocumentsOrHome()
    {
        QFETCH(bool, documentsExist);
        TempDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // On Linux the documents folder can be set by a file in the configuration folder, so that
        // folder is moved as well as HOME; otherwise the user's own setting could decide the
        // result.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        // A failing QCOMPARE returns from the function at once, so the environment is put back by
        // a guard and not by lines at the end. A null value means the variable was not set, and it
        // is then removed again instead of being set to empty.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        const QString documents = home.filePath(QStringLiteral("Documents"));
        if (documentsExist)
            QVERIFY(QDir().mkpath(documents));
        QCOMPARE(NotebookPDFExporter::documentsFolder(), documentsExist ? documents : QDir::homePath());
        // Shows that the changed HOME took effect, so the comparison above was made against the
        // temporary folder.
        QCOMPARE(QDir::homePath(), home.path());
    }

    void cancelWritesNothing()
    {
        TempDir dir;
        NotebookPDFExporter::SaveUi ui;
        ui.chooseFile = [](QWidget*, const QString&) -> std::optional<QString> { return std::nullopt; };
        int alerts = 0;
        ui.alert = [&](QWidget*, const QString&) { ++alerts; };
        // Cancelling is an outcome of its own: unlike a failure, it raises no alert.
        QCOMPARE(NotebookPDFExporter::saveWithDialog(
                     notebook(QStringLiteral("B"), { sheet(QStringLiteral("ruled")) }), nullptr, ui),
            NotebookPDFExporter::SaveOutcome::cancelled);
        QCOMPARE(alerts, 0);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void failedWriteAlertsAndKeepsTheOldFile()
    {
        TempDir dir;
        const QString existing = dir.write(QStringLiteral("kept.pdf"), "the user's old file");
        // Empty bytes never replace a file.
        QVERIFY(NotebookPDFExporter::writeFile(QByteArray(), existing).has_value());
        QCOMPARE(TempDir::read(existing), QByteArray("the user's old file"));

        // A location that cannot be written: the alert names the file, nothing is created.
        QStringList alerts;
        NotebookPDFExporter::SaveUi ui;
        // The parent folder does not exist and the save must not create it.
        const QString missing = dir.filePath(QStringLiteral("no such folder/out.pdf"));
        ui.chooseFile = [&](QWidget*, const QString&) -> std::optional<QString> { return missing; };
        ui.alert = [&](QWidget*, const QString& message) { alerts << message; };
        QCOMPARE(NotebookPDFExporter::saveWithDialog(
                     notebook(QStringLiteral("B"), { sheet(QStringLiteral("ruled")) }), nullptr, ui),
            NotebookPDFExporter::SaveOutcome::failed);
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts.front().contains(QStringLiteral("out.pdf")), qPrintable(alerts.front()));
        QVERIFY(!QFile::exists(missing));
    }

    void fullDiskKeepsTheGoodPdfAndSaysSo()
    {
        // A PDF small enough to sit whole in a write buffer: a buffered writer would only find
        // out at its final flush, which Qt's save file does not check.
        TempDir dir;
        // A valid PDF is already in place, so the save has something to lose. The larger notebook
        // is then saved over it under a file size limit it cannot meet, and the old bytes have to
        // survive.
        const QByteArray good
            = NotebookPDFExporter::renderPDF(notebook(QStringLiteral("Old"), { sheet(QStringLiteral("ruled")) }));
        const QString path = dir.write(QStringLiteral("Biology.pdf"), good);
        const Notebook bigger = notebook(QStringLiteral("Biology"),
            { sheet(QStringLiteral("grid")), sheet(QStringLiteral("ruled")), sheet(QStringLiteral("grid")) });
        // Guards the premise of the test: were the PDF to outgrow 16 KB, part of it would be
        // written before the final flush and the case meant here would no longer be covered.
        QVERIFY(NotebookPDFExporter::renderPDF(bigger).size() < 16 * 1024);
        QStringList alerts;
        NotebookPDFExporter::SaveUi ui;
        ui.chooseFile = [&](QWidget*, const QString&) -> std::optional<QString> { return path; };
        ui.alert = [&](QWidget*, const QString& message) { alerts << message; };
        NotebookPDFExporter::SaveOutcome outcome;
        {
            // The limit covers the save alone; its block ends before the checks read the files
            // back. Without the isActive check, a limit that could not be set would show up as a
            // puzzling successful save.
            kavori::test::FileSizeLimit limit(1024);
            QVERIFY(limit.isActive());
            outcome = NotebookPDFExporter::saveWithDialog(bigger, nullptr, ui);
        }
        QCOMPARE(outcome, NotebookPDFExporter::SaveOutcome::failed);
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts.front().contains(QStringLiteral("Biology.pdf")), qPrintable(alerts.front()));
        QCOMPARE(TempDir::read(path), good);
        // No temporary is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("Biology.pdf") });
    }

    // A save killed part-way leaves its temporary beside the PDF; the next save of the same file
    // removes it, and leaves other files' temporaries and everything else alone.
    void theNextSaveRemovesAKilledSavesTemporary()
    {
        TempDir dir;
        // Square brackets are wildcard characters in QDir name filters. Used unescaped as a
        // pattern, this name would match a single letter in place of "[draft]" and miss its own
        // temporaries.
        const QString path = dir.filePath(QStringLiteral("Biology [draft].pdf"));
        // Two leftovers, one with a long ending and content, one with a single letter and no
        // bytes: neither length nor size may decide whether a temporary is removed.
        dir.write(QStringLiteral("Biology [draft].pdf.saving-1x2y3z"), QByteArray(4096, 'k'));
        dir.write(QStringLiteral("Biology [draft].pdf.saving-q"), "");
        // These two must stay: the first has the ending of a temporary but belongs to another PDF,
        // the second begins with this PDF's name but lacks ".saving-".
        dir.write(QStringLiteral("Chemistry.pdf.saving-abc"), "another file's");
        dir.write(QStringLiteral("Biology [draft].pdf.notes"), "mine");
        const QByteArray pdf
            = NotebookPDFExporter::renderPDF(notebook(QStringLiteral("Biology"), { sheet(QStringLiteral("grid")) }));
        // writeFile returns an empty optional on success and a value on failure.
        QCOMPARE(NotebookPDFExporter::writeFile(pdf, path), std::nullopt);
        QCOMPARE(TempDir::read(path), pdf);
        QStringList expected { QStringLiteral("Biology [draft].pdf"), QStringLiteral("Biology [draft].pdf.notes"),
            QStringLiteral("Chemistry.pdf.saving-abc") };
        expected.sort();
        // Hidden files are listed too, so a temporary whose name starts with a dot would also be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

// Drawing text needs fonts, and so a GUI application object, which QTEST_MAIN creates and the
// guiless variant does not.
QTEST_MAIN(TestNotebookPDFExporter)
#include "TestNotebookPDFExporter.moc"
