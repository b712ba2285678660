// Not a test: renders the document reader (a PDF with a find, a filtered Markdown document) and
// flashcard review (before and after "Show answer") in light and dark to PNG files for looking
// at them. Usage: reader_shots [folder] (default /tmp/reader-shots).
#include "PdfFixture.h"
#include "app/notes/reader/DocumentReaderView.h"
#include "app/notes/reader/FindCapsule.h"
#include "app/notes/reader/FlashcardsView.h"
#include "app/notes/reader/PageJumpPopover.h"
#include "app/notes/reader/QtPdfPageCounter.h"
#include "app/notes/reader/TextDocumentPage.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "core/notes/DocumentLibrary.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace kavori;

namespace {

// Waits, then paints the widget into an image and saves it. The format follows from the ".png" at
// the end of the path.
void shoot(QWidget& widget, const QString& path)
{
    // qWait keeps the event loop running, so layout, timers and queued work can finish before the
    // picture is taken. A plain sleep would hold them up.
    QTest::qWait(300);
    widget.grab().save(path);
}

// Makes the text lines of one page. Even page numbers get an extra line, which gives those pages a
// second "photosynthesis" for the find to step through.
QStringList lecture(int page)
{
    QStringList lines { QStringLiteral("Lecture 3 — Energy in the cell") };
    lines << QStringLiteral("Plants capture light in their chloroplasts.")
          << QStringLiteral("Photosynthesis turns water and carbon dioxide into sugar.")
          << QStringLiteral("The light reactions make ATP and NADPH;")
          << QStringLiteral("the Calvin cycle uses them to fix carbon.");
    if (page % 2 == 0)
        lines << QStringLiteral("Respiration releases the energy stored by photosynthesis.");
    return lines;
}

} // namespace

// Sets up one library and one set of cards, then takes the same series of pictures for each theme
// mode. The mode is part of the file name, so the two series stand side by side in the folder.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    // Shared by address with the rest of the program, so it has to live as long as the widgets.
    // Declared before the theme and the views, it is destroyed after them.
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/reader-shots");
    QDir().mkpath(folder);

    test::TempDir dir;
    // The library lives in its own temporary folder, apart from the documents of whoever runs the
    // program.
    DocumentLibrary library(dir.filePath(QStringLiteral("library")));
    // Set before the first import, so the library already has it when the PDF comes in.
    library.setPdfPageCounter(&QtPdfPageCounter::shared());
    const QString pdfPath = dir.filePath(QStringLiteral("Lecture 3 – Photosynthesis.pdf"));
    test::writePdf(pdfPath, 8, lecture);
    const Document pdf = *library.importFile(pdfPath);
    // Covers headings, strong, emphasis, code and a web link, and ends with HTML tags and a file
    // link that should both appear as plain text.
    const QString mdPath = dir.write(QStringLiteral("Cell biology.md"),
        "# Cell biology\n\nThe **cell** is the smallest unit of *life*. Read the [course "
        "notes](https://example.org/cells).\n\n"
        "## Membranes\n\nEvery cell is wrapped in a lipid bilayer that lets `O2` through but not ions.\n\n"
        "Plants add a rigid wall of cellulose around the membrane.\n\n"
        "## Energy\n\nMitochondria make ATP; chloroplasts capture light.\n\n<b>Tags stay text</b> and "
        "[this](file:///etc/passwd) is no link.");
    const Document markdown = *library.importFile(mdPath);

    WorkspaceSnapshot data;
    Notebook biology;
    biology.id = QStringLiteral("bio");
    biology.title = QStringLiteral("Biology");
    data.notebooks = { biology };
    // Both cards carry the notebook's id "bio", which ties them to the deck shown below.
    data.flashcards
        = { Flashcard { QUuid::createUuid(), QStringLiteral("bio"), QStringLiteral("What does the Calvin cycle fix?"),
                QStringLiteral("Carbon from carbon dioxide, using ATP and NADPH from the light reactions."), 4,
                Instant {} },
              Flashcard { QUuid::createUuid(), QStringLiteral("bio"), QStringLiteral("Where is ATP made?"),
                  QStringLiteral("In the mitochondria."), 1, Instant {} } };

    // The mode is set before the views of a round are built, and they are destroyed at its end, so
    // none of them carries its state over into the other mode.
    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        appearance.setThemeMode(mode);
        const QString suffix = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");

        DocumentReaderView reader(pdf, library, KavoriAccent::ocean, {});
        reader.resize(1000, 720);
        // Lets the widget be laid out and painted without a window appearing. It must be set
        // before show().
        reader.setAttribute(Qt::WA_DontShowOnScreen);
        reader.show();
        QTest::qWait(100);
        reader.findCapsule()->setText(QStringLiteral("photosynthesis"));
        QTest::qWait(100);
        // Moves one match on, after the wait that gives the search time to report its matches.
        reader.stepSearch(1);
        shoot(reader, folder + QStringLiteral("/reader-find-%1.png").arg(suffix));
        reader.togglePageJump();
        QTest::qWait(100);
        // The popover is grabbed by itself, not as part of the reader's picture.
        reader.pageJumpPopover()->grab().save(folder + QStringLiteral("/reader-go-to-page-%1.png").arg(suffix));
        reader.pageJumpPopover()->hide();

        DocumentReaderView text(markdown, library, KavoriAccent::ocean, {});
        text.resize(1000, 720);
        text.setAttribute(Qt::WA_DontShowOnScreen);
        text.show();
        shoot(text, folder + QStringLiteral("/reader-markdown-%1.png").arg(suffix));
        // The same view is used for three pictures: whole text, filtered by "cell", and then by
        // "zebra", a word the document does not contain.
        text.textPage()->setSearchQuery(QStringLiteral("cell"));
        shoot(text, folder + QStringLiteral("/reader-markdown-filtered-%1.png").arg(suffix));
        text.textPage()->setSearchQuery(QStringLiteral("zebra"));
        shoot(text, folder + QStringLiteral("/reader-markdown-nothing-%1.png").arg(suffix));

        // A new workspace per round, so answering a card in light mode does not affect the dark
        // one. It is declared before the view that uses it and so outlives it.
        test::WorkspaceProbe probe(data);
        FlashcardsView cards(biology, probe.ws(), KavoriAccent::ocean, {});
        cards.resize(1000, 620);
        cards.setAttribute(Qt::WA_DontShowOnScreen);
        cards.show();
        shoot(cards, folder + QStringLiteral("/flashcard-question-%1.png").arg(suffix));
        cards.showAnswerButton()->click();
        shoot(cards, folder + QStringLiteral("/flashcard-answer-%1.png").arg(suffix));
        // Opens the form on the same view, with the answer already shown, and fills one field so
        // that the picture has typed text in it.
        cards.formToggle()->click();
        cards.frontField()->setText(QStringLiteral("What is a lipid bilayer?"));
        shoot(cards, folder + QStringLiteral("/flashcard-form-%1.png").arg(suffix));

        // Built without a snapshot, so the same notebook appears with no cards.
        test::WorkspaceProbe empty;
        FlashcardsView none(biology, empty.ws(), KavoriAccent::ocean, {});
        none.resize(1000, 420);
        none.setAttribute(Qt::WA_DontShowOnScreen);
        none.show();
        shoot(none, folder + QStringLiteral("/flashcard-empty-%1.png").arg(suffix));
    }
    return 0;
}
