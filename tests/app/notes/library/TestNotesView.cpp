#include "CoverSwatchButton.h"
#include "DocumentFilePicker.h"
#include "DocumentShelfCard.h"
#include "DocumentsShelf.h"
#include "FakeAudioEngine.h"
#include "FakeDesktopAppearance.h"
#include "FileDialogDocumentPicker.h"
#include "FolderChip.h"
#include "NewFolderPopover.h"
#include "NewNotebookSheet.h"
#include "NotebookCoverTile.h"
#include "NotebooksShelf.h"
#include "NotesFixture.h"
#include "NotesView.h"
#include "PaintRecorder.h"
#include "ScreenPixels.h"
#include "SharedShelf.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "ShelfHeader.h"
#include "TileHoverMotion.h"
#include "TrashPopover.h"
#include "extras/LectureAudioBar.h"
#include "extras/LectureAudioController.h"
#include "extras/PageHistorySheet.h"
#include "extras/PresentPageOverlay.h"
#include "extras/ShareNotebookSheet.h"
#include "extras/StudyHelpSheet.h"
#include "page/InkCanvas.h"
#include "page/InkLayerCache.h"
#include "page/NotebookPageState.h"
#include "page/NotebookPageView.h"
#include "page/SplitSecondaryPane.h"
#include "page/TextBoxEditorSheet.h"
#include "reader/DocumentReaderView.h"
#include "reader/FlashcardsView.h"
#include "ui/Appearance.h"
#include "ui/BeneathPicture.h"
#include "ui/Colors.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriCard.h"
#include "ui/LeavingPicture.h"
#include "ui/MotionEffect.h"
#include "ui/MotionTransition.h"
#include "ui/PillSegments.h"
#include "ui/TokenLabel.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

// The desktop's file dialog as a test answers it.
class FakePicker final : public DocumentFilePicker {
public:
    std::optional<QString> answer;
    int asked = 0;
    std::optional<QString> chooseDocument(QWidget*) override
    {
        ++asked;
        return answer;
    }
};

WorkspaceSnapshot library()
{
    WorkspaceSnapshot data;
    data.folders
        = { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") }, { "rd", "R&D", std::nullopt } };
    data.notebooks = { notebook("chem", "Chemistry", 3, QString("sci")), notebook("cells", "Cells", 1, QString("bio")),
        notebook("loose", "Loose notes") };
    return data;
}

struct Screen {
    NotesFixture fixture;
    std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
    std::shared_ptr<FakeAudioEngine> audio = std::make_shared<FakeAudioEngine>();
    std::unique_ptr<NotesView> view;

    explicit Screen(WorkspaceSnapshot data = library())
        : fixture(std::move(data))
    {
        NotesViewHooks hooks;
        hooks.picker = picker;
        hooks.audioEngine = audio;
        hooks.recordingsFolder = fixture.dir.filePath(QStringLiteral("recordings"));
        QDir().mkpath(hooks.recordingsFolder);
        view = std::make_unique<NotesView>(
            *fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), hooks);
        view->resize(1100, 760);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    ~Screen()
    {
        // A stopped recording holds its recorder until the file is finished (or given up) and
        // lets go of it at the next turn of the loop; the fake recorder needs its engine then.
        view.reset();
        fixture.clock.advance(std::chrono::minutes(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    NotesViewState& state() { return view->state(); }
    const Notebook& stored(const QString& id) const
    {
        for (const Notebook& n : fixture.workspace->data().notebooks) {
            if (n.id == id)
                return n;
        }
        qFatal("no notebook %s", qPrintable(id));
    }
    // Opens the lecture audio band over the open page and presses Record.
    LectureAudioBar* startRecording()
    {
        view->pageView()->button(QStringLiteral("mic"))->click();
        LectureAudioBar* bar = view->audioBar();
        if (bar)
            bar->recordButton()->click();
        return bar;
    }
};

// Notes on the window's paper, as the main window holds it, in light or dark; afterwards the
// appearance is light again and the view leaves the window before the window goes.
struct NotesOnPaper {
    struct Theme {
        explicit Theme(bool dark) { Appearance::shared().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light); }
        ~Theme() { Appearance::shared().setThemeMode(ThemeMode::light); }
    } theme;
    Screen s;
    struct Paper final : QWidget {
        void paintEvent(QPaintEvent*) override
        {
            QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
        }
    } window;

    explicit NotesOnPaper(bool dark)
        : theme(dark)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        s.view->setParent(&window);
        layout->addWidget(s.view.get());
        window.resize(1100, 760);
        window.show();
    }
    ~NotesOnPaper() { s.view->setParent(nullptr); }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

void addReduceRows()
{
    QTest::addColumn<bool>("reduce");
    QTest::newRow("motion") << false;
    QTest::newRow("reduced motion") << true;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QStringList actionTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("—")
                                 : a->text() + (a->isChecked() ? QStringLiteral(" ✓") : QString()));
    return out;
}

QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

class TestNotesView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerFollowsTheShelfAndTheTrash()
    {
        Screen s;
        ShelfHeader* header = s.view->header();
        QVERIFY(header->trashButton()->isHidden());
        QVERIFY(!header->newNotebookButton()->isHidden());
        QCOMPARE(header->searchField()->placeholderText(), QStringLiteral("Search notebooks"));

        s.state().trashNotebook("loose");
        QVERIFY(!header->trashButton()->isHidden());
        QCOMPARE(header->trashButton()->text(), QStringLiteral("1"));

        // The query stays when the shelf changes; the trash count shows on the notebooks shelf only.
        QTest::keyClicks(header->searchField(), "chem");
        header->shelfSwitch()->setFocus();
        QTest::keyClick(header->shelfSwitch(), Qt::Key_Right);
        QCOMPARE(s.state().shelfKind(), ShelfKind::documents);
        QCOMPARE(header->searchField()->text(), QStringLiteral("chem"));
        QCOMPARE(header->searchField()->placeholderText(), QStringLiteral("Search documents"));
        QVERIFY(header->trashButton()->isHidden());
        QVERIFY(!header->importButton()->isHidden());
        QVERIFY(header->newNotebookButton()->isHidden());
    }

    void headerFitsTheScreensWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shelf");
        QTest::addColumn<bool>("searchOnOwnRow");
        for (const char* shelf : { "notebooks", "documents", "shared" }) {
            QTest::addRow("%s at 1120", shelf) << 1120 << QString::fromLatin1(shelf) << false;
            QTest::addRow("%s at 900", shelf) << 900 << QString::fromLatin1(shelf) << false;
            QTest::addRow("%s at 650", shelf) << 650 << QString::fromLatin1(shelf) << true;
        }
    }

    void headerFitsTheScreensWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, shelf);
        QFETCH(bool, searchOnOwnRow);
        Screen s;
        // The widest notebooks header: with the trash count.
        s.state().trashNotebook("loose");
        s.state().setShelfKind(shelf == "notebooks" ? ShelfKind::notebooks
                : shelf == "documents"              ? ShelfKind::documents
                                                    : ShelfKind::shared);
        s.view->resize(width, 700);
        settle();
        ShelfHeader* header = s.view->header();
        QCOMPARE(header->searchOnOwnRow(), searchOnOwnRow);

        // Nothing runs past the screen: the library needs no more than the width it has.
        QScrollArea* scroll = s.view->libraryScroll();
        QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(scroll->widget()->width()).arg(scroll->viewport()->width())));
        const QRect inScreen(header->mapTo(s.view.get(), QPoint(0, 0)), header->size());
        QVERIFY(s.view->rect().contains(inScreen));

        // Every part is whole, inside the header and clear of the others.
        QList<QWidget*> parts { header->shelfSwitch(), header->searchField()->parentWidget() };
        for (QWidget* button :
            { static_cast<QWidget*>(header->trashButton()), static_cast<QWidget*>(header->newNotebookButton()),
                static_cast<QWidget*>(header->importButton()), static_cast<QWidget*>(header->refreshButton()) }) {
            if (button->isVisible())
                parts << button;
        }
        QCOMPARE(parts.size(), shelf == "notebooks" ? 4 : 3);
        for (int i = 0; i < parts.size(); ++i) {
            QWidget* part = parts[i];
            const QRect r(part->mapTo(header, QPoint(0, 0)), part->size());
            QVERIFY2(header->rect().contains(r), part->metaObject()->className());
            QVERIFY2(part->width() >= part->minimumSizeHint().width(), part->metaObject()->className());
            for (int j = i + 1; j < parts.size(); ++j) {
                const QRect other(parts[j]->mapTo(header, QPoint(0, 0)), parts[j]->size());
                QVERIFY2(!r.intersects(other), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            }
        }
        // The field is wide enough to read a query, and fills its own row when it has one.
        QVERIFY(header->searchField()->width() >= 170);
        if (searchOnOwnRow)
            QCOMPARE(header->searchField()->parentWidget()->width(), header->width());
        // Typing still filters from either place.
        QTest::keyClicks(header->searchField(), "chem");
        QCOMPARE(s.state().searchQuery(), QStringLiteral("chem"));
    }

    void refreshWaitsForTheRunningLoad()
    {
        Screen s;
        s.fixture.cloud.gate.held = true;
        s.state().setShelfKind(ShelfKind::shared);
        QVERIFY(!s.view->header()->refreshButton()->isEnabled());
        QVERIFY(s.view->sharedShelf()->loadingCard()->isVisible());
        s.fixture.cloud.gate.open();
        settle();
        QVERIFY(s.view->header()->refreshButton()->isEnabled());
        QVERIFY(s.view->sharedShelf()->emptyCard()->isVisible());
        QCOMPARE(s.view->sharedShelf()->emptyTitle()->text(), QStringLiteral("No shared notebooks yet."));
    }

    void sharedShelfStates()
    {
        Screen s;
        s.fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> {
            { "s1", "Physics", "o1", "Marie Curie", "olive", {} }, { "s2", "Maths", "o2", "Ada", "blue", {} } });
        s.fixture.cloud.sharedReplies.push_back(CloudFailure { 503, "Sharing is resting.", false, false, {}, {}, {} });
        s.state().setShelfKind(ShelfKind::shared);
        settle();
        SharedShelf* shelf = s.view->sharedShelf();
        QVERIFY(shelf->grid()->isVisible());
        QCOMPARE(shelf->model()->rowCount(), 2);
        // The owner's name finds a card; a query matching nothing names it untrimmed.
        s.view->header()->searchField()->setText(" marie ");
        QCOMPARE(shelf->model()->rowCount(), 1);
        s.view->header()->searchField()->setText(" zebra ");
        QCOMPARE(shelf->emptyTitle()->text(), QStringLiteral("No shared notebooks match “ zebra ”."));
        s.view->header()->searchField()->clear();
        // A failed reload shows the failure over the old list; "Try again" brings the grid back.
        QTest::mouseClick(s.view->header()->refreshButton(), Qt::LeftButton);
        settle();
        QVERIFY(shelf->failedCard()->isVisible());
        QCOMPARE(shelf->failedMessage()->text(), QStringLiteral("Sharing is resting."));
        QVERIFY(!shelf->grid()->isVisible());
        s.fixture.cloud.sharedReplies.push_back(
            std::vector<SharedShelfItem> { { "s1", "Physics", "o1", "Marie", "olive", {} } });
        QTest::mouseClick(shelf->tryAgainButton(), Qt::LeftButton);
        settle();
        QVERIFY(shelf->grid()->isVisible());
        // Opening a card fetches it from its owner.
        shelf->grid()->setFocus();
        shelf->grid()->setCurrentIndex(shelf->model()->index(0));
        QTest::keyClick(shelf->grid(), Qt::Key_Return);
        QCOMPARE(s.fixture.cloud.loads.last(), QStringLiteral("o1/s1"));
    }

    void importThroughTheDialog_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: a real PDF
        QTest::newRow("pdf") << "Lecture 3.pdf" << QByteArray();
        QTest::newRow("markdown") << "Week 1.md" << QByteArray("# Kinetics\n\nRates & orders");
        QTest::newRow("text") << "reading.txt" << QByteArray("Plain words.");
    }

    void importThroughTheDialog()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        DocumentsShelf* shelf = s.view->documentsShelf();
        QCOMPARE(shelf->emptyTitle()->text(), QStringLiteral("No documents imported yet."));
        QVERIFY(shelf->emptyImportButton()->isVisible());
        s.picker->answer = bytes.isEmpty() ? s.fixture.writePdf(file, 3) : s.fixture.dir.write(file, bytes);
        QTest::mouseClick(s.view->header()->importButton(), Qt::LeftButton);
        QCOMPARE(s.picker->asked, 1);
        // The new document opens at once, titled by its name without the extension.
        QCOMPARE(s.state().route(), NotesRoute::documentReader);
        auto* reader = qobject_cast<DocumentReaderView*>(s.view->currentPage());
        QVERIFY(reader);
        QCOMPARE(reader->document().title(), QFileInfo(file).completeBaseName());
        QTest::mouseClick(reader->backButton(), Qt::LeftButton);
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        QCOMPARE(shelf->localModel()->rowCount(), 1);
        QVERIFY(!shelf->emptyCard()->isVisible());
        QVERIFY(!shelf->localHeading()->isVisible()); // no cloud block, so no heading
    }

    void failedImportShowsTheBannerUntilDismissed()
    {
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        DocumentsShelf* shelf = s.view->documentsShelf();
        s.picker->answer = s.fixture.dir.write("slides.key", "x");
        s.view->importDocumentWithDialog();
        QVERIFY(shelf->errorBanner()->isVisible());
        QCOMPARE(
            shelf->errorText()->text(), QStringLiteral("Choose a PDF, Markdown (.md), or plain text (.txt) file."));
        // Cancelling the dialog keeps the earlier error; so does switching shelves.
        s.picker->answer.reset();
        s.view->importDocumentWithDialog();
        s.state().setShelfKind(ShelfKind::notebooks);
        s.state().setShelfKind(ShelfKind::documents);
        QVERIFY(shelf->errorBanner()->isVisible());
        QTest::mouseClick(shelf->dismissErrorButton(), Qt::LeftButton);
        QVERIFY(!shelf->errorBanner()->isVisible());
        QCOMPARE(s.state().documentError(), std::nullopt);
    }

    void documentMenuOpensAndRemoves()
    {
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        s.picker->answer = s.fixture.dir.write("a.txt", "a");
        s.view->importDocumentWithDialog();
        s.state().closeDocument();
        std::unique_ptr<QMenu> menu(s.view->documentsShelf()->documentMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Open", "Remove from library" }));
        actionNamed(menu.get(), "Remove from library")->trigger();
        QVERIFY(s.fixture.library->documents().empty());
        QCOMPARE(s.view->documentsShelf()->emptyTitle()->text(), QStringLiteral("No documents imported yet."));
    }

    void cloudDocumentsOpenAtTheirReadingPlace()
    {
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        s.fixture.cloud.placeReplies.push_back(std::vector<ShelfReadingPlace> { { "pack", 4 } });
        s.state().setShelfKind(ShelfKind::documents);
        settle();
        DocumentsShelf* shelf = s.view->documentsShelf();
        QVERIFY(shelf->cloudBlock()->isVisible());
        QVERIFY(!shelf->emptyCard()->isVisible());
        QCOMPARE(shelf->cloudModel()->card(0).footer, QStringLiteral("Page 5 of 6"));
        shelf->cloudGrid()->setFocus();
        shelf->cloudGrid()->setCurrentIndex(shelf->cloudModel()->index(0));
        QTest::keyClick(shelf->cloudGrid(), Qt::Key_Return);
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("pack"));
        QCOMPARE(s.state().currentPageIndex(), 4);
    }

    void trashAndRestoreThroughThePopover()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        QCOMPARE(shelf->model()->rowCount(), 3);
        std::unique_ptr<QMenu> menu(shelf->tileMenu(2)); // "Loose notes"
        actionNamed(menu.get(), "Move to Trash")->trigger();
        QCOMPARE(shelf->model()->rowCount(), 2);
        QTest::mouseClick(s.view->header()->trashButton(), Qt::LeftButton);
        TrashPopover* trash = s.view->trashPopover();
        QVERIFY(trash && trash->isVisible());
        QCOMPARE(trash->rowCount(), 1);
        QTest::mouseClick(trash->restoreButton("loose"), Qt::LeftButton);
        settle();
        QVERIFY(!s.view->trashPopover());
        QVERIFY(s.view->header()->trashButton()->isHidden());
        QCOMPARE(shelf->model()->card(0).key, QStringLiteral("loose")); // back at the front
    }

    void tileMenuMovesBetweenFolders()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        // "Chemistry" is filed in Science: "No folder", then every folder in tree order, its own checked.
        std::unique_ptr<QMenu> menu(shelf->tileMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Move to folder", "Export PDF…", "Move to Trash" }));
        QMenu* move = menu->actions().first()->menu();
        QCOMPARE(
            actionTexts(move), (QStringList { "No folder", "—", "R&&D", "Science ✓", QStringLiteral("  ↳ Biology") }));
        actionNamed(move, "R&&D")->trigger();
        QCOMPARE(s.fixture.workspace->data().notebooks.front().folderID, std::optional<QString>("rd"));
        // Selecting Science no longer shows it; R&D does.
        QTest::mouseClick(shelf->chips()[2], Qt::LeftButton); // All, R&D, Science, Biology
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>("sci"));
        QCOMPARE(shelf->model()->rowCount(), 1);
        QCOMPARE(shelf->newFolderButton()->text(), QStringLiteral("Subfolder"));
        QTest::mouseClick(shelf->chips()[1], Qt::LeftButton);
        QCOMPARE(shelf->model()->card(0).key, QStringLiteral("chem"));
    }

    void tileMenuWithoutFolders()
    {
        WorkspaceSnapshot data;
        data.notebooks = { notebook("a", "A") };
        Screen s(data);
        std::unique_ptr<QMenu> menu(s.view->notebooksShelf()->tileMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Export PDF…", "Move to Trash" }));
        QCOMPARE(s.view->notebooksShelf()->chips().size(), size_t(1));
        QCOMPARE(s.view->notebooksShelf()->newFolderButton()->text(), QStringLiteral("Folder"));
    }

    void breadcrumbForANestedFolder()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        s.state().setSelectedFolderID("sci");
        QVERIFY(shelf->breadcrumb()->isHidden());
        s.state().setSelectedFolderID("bio");
        QVERIFY(!shelf->breadcrumb()->isHidden());
        const auto buttons = shelf->breadcrumb()->findChildren<KavoriButton*>();
        QStringList texts;
        for (KavoriButton* b : buttons)
            texts << b->text();
        QCOMPARE(texts, (QStringList { "All", "Science", "Biology" }));
        // Only the folder shown now stands out.
        QCOMPARE(buttons[0]->isChecked(), false);
        QCOMPARE(buttons[1]->isChecked(), false);
        QCOMPARE(buttons[2]->isChecked(), true);
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(buttons[2]->isChecked(), true);
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        QCOMPARE(s.state().selectedFolderID(), std::nullopt);
    }

    // Tab goes as the shelf reads: the header's search and actions, the folder chips, the folder
    // button, then the tiles, where the first tile takes the visible focus.
    void tabOrderFollowsTheShelf()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        // Folders change after the shelf was built: the new chips still come before the tiles.
        s.fixture.workspace->createFolder(QStringLiteral("Zoology"));
        settle();
        QLineEdit* search = s.view->findChild<QLineEdit*>();
        QVERIFY(search);
        search->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (auto* button = qobject_cast<QAbstractButton*>(now))
                visited << (button->text().isEmpty() ? button->accessibleName() : button->text());
            else if (now == shelf->findChild<QListView*>(QStringLiteral("notebooksGrid")))
                visited << QStringLiteral("tiles");
            if (visited.endsWith(QStringLiteral("tiles")))
                break;
        }
        const qsizetype all = visited.indexOf(QStringLiteral("All notebooks"));
        QVERIFY2(all > 0, qPrintable(visited.join(u'|'))); // after the header's actions
        QCOMPARE(visited.mid(all),
            (QStringList { "All notebooks", "R&D", "Science", "Biology", "Zoology", "Folder", "tiles" }));
        auto* grid = shelf->findChild<QListView*>(QStringLiteral("notebooksGrid"));
        QVERIFY(grid->currentIndex().isValid());
    }

    // The documents and shared shelves are built the first time they are shown, not with the
    // screen: once shown they hold what they show and Tab reaches them in the same order as a
    // shelf built with the screen (after the header, before nothing of a hidden shelf).
    void hiddenShelvesAreBuiltWhenFirstShown_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("documents first") << "documents"
                                         << "shared";
        QTest::newRow("shared first") << "shared"
                                      << "documents";
    }

    void hiddenShelvesAreBuiltWhenFirstShown()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        QVERIFY(!s.view->documentsShelf());
        QVERIFY(!s.view->sharedShelf());
        s.picker->answer = s.fixture.dir.write("a.txt", "a");
        s.view->importDocumentWithDialog();
        s.state().closeDocument();
        s.state().setDocumentError(QStringLiteral("Choose a PDF, Markdown (.md), or plain text (.txt) file."));
        // Importing and the error kept by the state build no shelf while the notebooks show.
        QVERIFY(!s.view->documentsShelf());
        // Every visit to the shared shelf loads it again.
        for (int i = 0; i < 3; ++i) {
            s.fixture.cloud.sharedReplies.push_back(
                std::vector<SharedShelfItem> { { "s1", "Physics", "o1", "Marie Curie", "olive", {} } });
        }
        // Something the window gains after the screen was built: a shelf built later still
        // comes before it.
        auto* later = new QPushButton(QStringLiteral("added later"), s.view.get());
        later->setGeometry(0, 0, 40, 20);
        later->show();
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));

        // Tab from the search field until it comes round again, naming each stop.
        auto tabStops = [&] {
            QLineEdit* search = s.view->header()->searchField();
            search->setFocus(Qt::TabFocusReason);
            QStringList stops;
            for (int i = 0; i < 30; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (now == search || !now)
                    break;
                DocumentsShelf* documents = s.view->documentsShelf();
                SharedShelf* shared = s.view->sharedShelf();
                if (documents && now == documents->cloudGrid())
                    stops << QStringLiteral("cloud documents");
                else if (documents && now == documents->localGrid())
                    stops << QStringLiteral("local documents");
                else if (documents && now == documents->dismissErrorButton())
                    stops << QStringLiteral("dismiss error");
                else if (shared && now == shared->grid())
                    stops << QStringLiteral("shared notebooks");
                else if (shared && now == shared->tryAgainButton())
                    stops << QStringLiteral("try again");
                else if (auto* button = qobject_cast<QAbstractButton*>(now))
                    stops << (button->text().isEmpty() ? button->accessibleName() : button->text());
                else
                    stops << QString::fromLatin1(now->metaObject()->className());
            }
            return stops;
        };
        const QStringList header = tabStops();
        auto show = [&](const QString& shelf) {
            s.state().setShelfKind(shelf == u"documents" ? ShelfKind::documents : ShelfKind::shared);
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        };
        // The notebooks shelf's stops come right after the search field; the later button, the
        // screen, its scroll area and the shelf switch close the round.
        const QStringList round { "added later", "kavori::NotesView", "QScrollArea", "kavori::PillSegments" };
        QCOMPARE(header.mid(header.size() - round.size()), round);
        auto expected = [&](const QString& shelf) {
            if (shelf == u"documents")
                return QStringList { "Import file…", "dismiss error", "cloud documents", "local documents" } + round;
            return QStringList { "Refresh", "shared notebooks" } + round;
        };
        show(first);
        QCOMPARE(tabStops(), expected(first));
        show(second);
        QCOMPARE(tabStops(), expected(second));
        show(first);
        QCOMPARE(tabStops(), expected(first));

        // What each shows is what the state holds.
        DocumentsShelf* documents = s.view->documentsShelf();
        QVERIFY(documents->errorBanner()->isVisibleTo(documents));
        QCOMPARE(documents->cloudModel()->rowCount(), 1);
        QCOMPARE(documents->localModel()->rowCount(), 1);
        QVERIFY(!documents->emptyCard()->isVisibleTo(documents));
        SharedShelf* shared = s.view->sharedShelf();
        QCOMPARE(shared->model()->rowCount(), 1);
        QCOMPARE(shared->model()->card(0).title, QStringLiteral("Physics"));
        // A shelf built once stays: the notebooks and back again show the same widgets.
        s.state().setShelfKind(ShelfKind::notebooks);
        show(second);
        QCOMPARE(s.view->documentsShelf(), documents);
        QCOMPARE(s.view->sharedShelf(), shared);
    }

    // A folder chip is drawn once per look and the picture is shared by every chip of that look;
    // a chip whose look changes gets a picture of its own, and going back finds the first again.
    void folderChipPictureIsKeptPerLook_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("selected") << "selected";
        QTest::newRow("focused") << "focused";
        QTest::newRow("dark") << "dark";
        QTest::newRow("renamed") << "renamed";
        QTest::newRow("wider") << "wider";
    }

    void folderChipPictureIsKeptPerLook()
    {
        QFETCH(QString, change);
        Appearance::shared().setThemeMode(ThemeMode::light);
        QWidget window;
        window.resize(400, 120);
        // It takes the focus as the window shows, so the chips start unfocused.
        auto* field = new QLineEdit(&window);
        field->move(200, 0);
        // Each row draws chips no other row drew, so the count below is this row's own.
        const QString name = QStringLiteral("Chip ") + QString::fromLatin1(QTest::currentDataTag());
        auto* chip = new FolderChip(name, 1, &window);
        auto* twin = new FolderChip(name, 1, &window);
        for (FolderChip* c : { chip, twin })
            c->resize(c->sizeHint());
        twin->move(0, 60);
        const int before = FolderChip::picturesDrawn();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage first = chip->grab().toImage();
        QCOMPARE(FolderChip::picturesDrawn(), before + 1);
        // The twin, the window's own paint and a repaint of the chip draw nothing more.
        QCOMPARE(twin->grab().toImage(), first);
        QCOMPARE(chip->grab().toImage(), first);
        QCOMPARE(FolderChip::picturesDrawn(), before + 1);

        auto apply = [&](bool on) {
            if (change == u"selected")
                chip->setSelected(on);
            else if (change == u"focused") {
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
                (on ? static_cast<QWidget*>(chip) : field)->setFocus(Qt::TabFocusReason);
            } else if (change == u"dark")
                Appearance::shared().setThemeMode(on ? ThemeMode::dark : ThemeMode::light);
            else if (change == u"renamed")
                chip->setText(on ? name.toUpper() : name);
            else
                chip->resize(chip->sizeHint() + QSize(on ? 30 : 0, 0));
        };
        apply(true);
        const QImage changed = chip->grab().toImage();
        QCOMPARE(FolderChip::picturesDrawn(), before + 2);
        QVERIFY(changed != first);
        QCOMPARE(changed.size(), chip->size() * chip->devicePixelRatio());
        apply(false);
        QCOMPARE(chip->grab().toImage(), first);
        QCOMPARE(FolderChip::picturesDrawn(), before + 2);
        Appearance::shared().setThemeMode(ThemeMode::light);
    }

    void newSubfolderWithTheKeyboard()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        std::unique_ptr<QMenu> menu(shelf->folderMenu("sci"));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "New subfolder…", "—", "Delete folder (keep notebooks)" }));
        actionNamed(menu.get(), "New subfolder…")->trigger();
        NewFolderPopover* popover = s.view->newFolderPopover();
        QVERIFY(popover && popover->isVisible());
        QCOMPARE(popover->title()->text(), QStringLiteral("New subfolder"));
        QCOMPARE(popover->subtitle()->text(), QStringLiteral("Inside “Science”"));
        QVERIFY(!popover->createButton()->isEnabled());
        QTest::keyClicks(popover->nameField(), "  Physics ");
        QVERIFY(popover->createButton()->isEnabled());
        QTest::keyClick(popover->nameField(), Qt::Key_Return);
        settle();
        QVERIFY(!s.view->newFolderPopover());
        const NoteFolder& made = s.fixture.workspace->data().folders.back();
        QCOMPARE(made.name, QStringLiteral("Physics"));
        QCOMPARE(made.parentID, std::optional<QString>("sci"));
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>(made.id));
    }

    // The presentation fades in over the page with the quick spring and out again, taking keys
    // from its first frame and giving them back to the page the moment it is closed.
    void presentationFadesInAndOut_data() { addReduceRows(); }
    void presentationFadesInAndOut()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        Q_EMIT page->presentRequested();
        QPointer<PresentPageOverlay> overlay = s.view->presentation();
        QVERIFY(overlay && overlay->isVisible());
        auto* fade = overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(fade);
        if (reduce) {
            QVERIFY(!fade->isRunning());
            QCOMPARE(fade->effect()->opacity(), 1.0);
            s.state().setPresenting(false);
            QVERIFY(overlay->isHidden());
            QTRY_VERIFY(!overlay);
            return;
        }
        QVERIFY(fade->isRunning());
        auto* animation = fade->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(fade->effect()->opacity(), 0.0);
        QCOMPARE(fade->effect()->scale(), 1.0);
        animation->setCurrentTime(50);
        QVERIFY2(fade->effect()->opacity() > 0.1 && fade->effect()->opacity() < 0.95,
            qPrintable(QString::number(fade->effect()->opacity())));
        // A key while it is still faint already steps the presented page, and the stepped page
        // shows at once: the fade, drawn from a picture of the first page, ends.
        QVERIFY(fade->effect()->isPrepared());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(s.state().currentPageIndex(), 1);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QVERIFY(fade->effect()->isAtRest());
        QVERIFY(!fade->effect()->isPrepared());
        QVERIFY(!fade->effect()->isEnabled());

        s.state().setPresenting(false);
        QVERIFY(!s.view->presentation());
        QVERIFY(fade->isLeaving() && overlay->isVisible());
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != overlay && !overlay->isAncestorOf(focused));
        animation->pause();
        animation->setCurrentTime(50);
        QVERIFY(fade->effect()->opacity() > 0.05 && fade->effect()->opacity() < 0.9);
        animation->resume();
        QTRY_VERIFY(!overlay); // gone once faded
        QCOMPARE(s.state().currentPageIndex(), 1);
    }

    // While the presentation fades in or out, the page under it is drawn from one picture taken
    // as the fade began: its frames repaint nothing of the page. Once the presentation has gone
    // the page is live and looks exactly as before; a key on the page during the fade out acts
    // and shows at once.
    void presentationFadeHoldsThePageStill()
    {
        MotionSettingScope motion(false, ColorScheme::light);
        Screen s;
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QTRY_VERIFY(!page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        settle();
        const QImage before = s.view->grab().toImage();

        const auto fadeFrames = [&](MotionTransition* fade) {
            auto* animation = fade->findChild<QVariantAnimation*>();
            animation->pause();
            animation->setCurrentTime(0);
            settle();
            PaintRecorder recorder(page);
            PaintRecorder canvas(page->canvas());
            for (const int ms : { 40, 80, 120 }) {
                animation->setCurrentTime(ms);
                settle();
            }
            QVERIFY2(recorder.painted.isEmpty() && canvas.painted.isEmpty(), "the page under the fade was repainted");
            animation->resume();
        };
        s.state().setPresenting(true);
        QPointer<PresentPageOverlay> overlay = s.view->presentation();
        auto* fade = overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(fade->isRunning());
        auto* picture = s.view->findChild<BeneathPicture*>();
        QVERIFY(picture && picture->isHolding());
        fadeFrames(fade);
        QTRY_VERIFY(!fade->isRunning());

        s.state().setPresenting(false);
        QVERIFY(fade->isLeaving() && picture->isHolding());
        fadeFrames(fade);
        // Once the presentation has gone the page comes back a band a frame: no frame repaints
        // all of it, and in the end all of it is live.
        struct Frames : QObject {
            QList<QRect> rects;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    rects.append(static_cast<QPaintEvent*>(event)->rect());
                return false;
            }
        } frames;
        page->canvas()->installEventFilter(&frames);
        QTRY_VERIFY(!overlay);
        QTRY_VERIFY(!picture->isHolding());
        page->canvas()->removeEventFilter(&frames);
        QVERIFY(frames.rects.size() > 1);
        QRegion uncovered;
        for (const QRect& rect : std::as_const(frames.rects)) {
            QVERIFY2(rect.height() <= page->height() / 4,
                qPrintable(QStringLiteral("a repaint %1 high").arg(rect.height())));
            uncovered += rect;
        }
        QVERIFY((page->canvas()->visibleRegion() - uncovered).isEmpty());
        settle();
        QCOMPARE(s.view->grab().toImage(), before);

        // A key on the page while the presentation fades out turns the page, shown at once.
        s.state().setPresenting(true);
        overlay = s.view->presentation();
        QTRY_VERIFY(!overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        s.state().setPresenting(false);
        QVERIFY(picture->isHolding());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(!picture->isHolding());
        QCOMPARE(s.state().currentPageIndex(), 1);
        QTRY_VERIFY(!overlay);

        // Closed while the screen is out of sight, it leaves no picture behind.
        s.state().setPresenting(true);
        overlay = s.view->presentation();
        QTRY_VERIFY(!overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        QVERIFY(picture->isHolding());
        s.view->hide();
        s.state().setPresenting(false);
        s.view->show();
        QVERIFY(!picture->isHolding());
    }

    // A notebook tile under the pointer rises and turns on the quick spring, repainting only
    // itself; under reduced motion only its shadow follows the pointer. A lifted tile is drawn
    // above the shelf, so in the first column it grows past the grid's edge instead of being cut.
    void tileLiftsUnderThePointer_data() { addReduceRows(); }
    void tileLiftsUnderThePointer()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        TileHoverMotion* lift = s.view->notebooksShelf()->tileLift();
        QVERIFY(lift);
        const QModelIndex first = grid->model()->index(0, 0);
        const QModelIndex second = grid->model()->index(1, 0);
        const QRect tile = grid->visualRect(first);
        // What the screen shows over an area of the grid.
        const auto shot = [&](const QRect& area) {
            return s.view->grab(QRect(grid->viewport()->mapTo(s.view.get(), area.topLeft()), area.size())).toImage();
        };
        const QRect top(tile.left() + 20, tile.top() + 12, tile.width() - 40, 40); // inside the cover
        // A strip just past the first column's leading edge, halfway down the cover.
        const QRect past(tile.left() - 2, tile.center().y() - 10, 1, 20);
        QCOMPARE(
            grid->mapTo(s.view.get(), QPoint(0, 0)).x(), grid->viewport()->mapTo(s.view.get(), tile.topLeft()).x());
        const QImage rest = shot(top);
        const QImage restPast = shot(past);

        QTest::mouseMove(grid->viewport(), tile.center());
        QCOMPARE(lift->hoveredIndex(), first);
        if (reduce) {
            QVERIFY(!lift->isAnimating());
            QCOMPARE(lift->lift(first), 1.0);
            settle();
            // Neither grown nor turned: the cover is drawn where it was.
            QCOMPARE(shot(top), rest);
            QTest::mouseMove(grid->viewport(), grid->visualRect(second).center());
            QCOMPARE(lift->lift(first), 0.0);
            QCOMPARE(lift->lift(second), 1.0);
            return;
        }
        QVERIFY(lift->isAnimating());
        auto* animation = lift->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(lift->lift(first), 0.0);
        settle();
        PaintRecorder recorder(grid->viewport());
        animation->setCurrentTime(60);
        const qreal middle = lift->lift(first);
        QVERIFY2(middle > 0.1 && middle < 0.95, qPrintable(QString::number(middle)));
        settle();
        const int margin = NotebookCoverTile::liftMargin;
        QVERIFY(!recorder.painted.isEmpty());
        QVERIFY(tile.adjusted(-margin, -margin, margin, margin).contains(recorder.painted.boundingRect()));
        animation->resume();
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 1.0);
        settle();
        QVERIFY(shot(top) != rest);
        // The cover reaches past the grid's leading edge, where the page's paper was.
        const QColor paper = restPast.pixelColor(0, 10);
        const QColor now = shot(past).pixelColor(0, 10);
        const int change
            = qAbs(now.red() - paper.red()) + qAbs(now.green() - paper.green()) + qAbs(now.blue() - paper.blue());
        QVERIFY2(change > 60, qPrintable(now.name() + u' ' + paper.name()));

        // The next tile rises while the first settles back, then both rest with nothing running.
        QTest::mouseMove(grid->viewport(), grid->visualRect(second).center());
        QCOMPARE(lift->hoveredIndex(), second);
        QVERIFY(lift->isAnimating());
        lift->setHovered({});
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
        QCOMPARE(lift->lift(second), 0.0);
        settle();
        QCOMPARE(shot(top), rest);
        QCOMPARE(shot(past), restPast);

        // A shelf that goes out of sight while a tile rises leaves it at rest, nothing running.
        QTest::mouseMove(grid->viewport(), tile.center());
        QVERIFY(lift->isAnimating());
        s.state().openNotebook("chem", 0);
        QVERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
    }

    // The lift grows the tile about its centre and turns it about its spine's edge, the far edge
    // coming up towards the eye: sampled at the start, the middle and the end of the lift.
    void tileGrowsFromItsCentre_data()
    {
        QTest::addColumn<qreal>("lift");
        QTest::newRow("start") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("end") << 1.0;
    }
    void tileGrowsFromItsCentre()
    {
        QFETCH(qreal, lift);
        const QRectF rect(10, 20, 180, 250);
        const QTransform t = NotebookCoverTile::liftTransform(rect, lift);
        if (lift == 0) {
            QVERIFY(t.isIdentity());
            return;
        }
        const qreal grow = 1 + (NotebookCoverTile::liftScale - 1) * lift;
        // The centre stays where it is (the turn moves it by well under a pixel).
        QVERIFY2(QLineF(t.map(rect.center()), rect.center()).length() < 0.75,
            qPrintable(QStringLiteral("%1,%2").arg(t.map(rect.center()).x()).arg(t.map(rect.center()).y())));
        // The spine's edge moves out by half the growth and keeps its middle's height.
        const QPointF spine = t.map(QPointF(rect.left(), rect.center().y()));
        QVERIFY2(qAbs(spine.x() - (rect.left() - rect.width() * (grow - 1) / 2)) < 0.1,
            qPrintable(QString::number(spine.x())));
        QVERIFY(qAbs(spine.y() - rect.center().y()) < 1e-6);
        // The top and bottom grow alike from the middle.
        const qreal up = rect.center().y() - t.map(QPointF(rect.center().x(), rect.top())).y();
        const qreal down = t.map(QPointF(rect.center().x(), rect.bottom())).y() - rect.center().y();
        QVERIFY2(
            qAbs(up - down) < 1e-6 && up > rect.height() / 2, qPrintable(QStringLiteral("%1 %2").arg(up).arg(down)));
        // The far edge comes nearer: longer than the spine's edge.
        const qreal leading = QLineF(t.map(rect.topLeft()), t.map(rect.bottomLeft())).length();
        const qreal trailing = QLineF(t.map(rect.topRight()), t.map(rect.bottomRight())).length();
        QVERIFY2(
            trailing > leading * (1 + 0.004 * lift), qPrintable(QStringLiteral("%1 %2").arg(leading).arg(trailing)));
        QVERIFY(qAbs(leading - rect.height() * grow) < 0.1);
    }

    // A cover swatch grows to 1.08 with the hover ease under the pointer and back when it leaves.
    void swatchGrowsUnderThePointer_data() { addReduceRows(); }
    void swatchGrowsUnderThePointer()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        s.state().setShowingNewNotebook(true);
        CoverSwatchButton* swatch = s.view->newNotebookSheet()->swatches()[2]; // blue, not chosen
        QVERIFY(swatch->isVisible());
        const QPoint edge(swatch->width() / 2 + 13, swatch->height() / 2); // just past the resting circle
        const QColor restColour = swatch->grab().toImage().pixelColor(edge);
        QVERIFY(restColour.rgba() != notebookCover(QStringLiteral("blue")).rgba());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), swatch->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(swatch, &enter);
        QVERIFY(swatch->isHovered());
        if (reduce) {
            QVERIFY(!swatch->isAnimating());
            QCOMPARE(swatch->scale(), 1.0);
            QCOMPARE(swatch->grab().toImage().pixelColor(edge).rgba(), restColour.rgba());
            return;
        }
        QVERIFY(swatch->isAnimating());
        auto* animation = swatch->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(swatch->scale(), 1.0);
        animation->setCurrentTime(50);
        QVERIFY2(swatch->scale() > 1.01 && swatch->scale() < 1.075, qPrintable(QString::number(swatch->scale())));
        animation->resume();
        QTRY_VERIFY(!swatch->isAnimating());
        QCOMPARE(swatch->scale(), 1.08);
        // Covered by the grown circle (give or take its smoothed rim).
        const QColor grown = swatch->grab().toImage().pixelColor(edge);
        const QColor blue = notebookCover(QStringLiteral("blue"));
        QVERIFY2(
            qAbs(grown.red() - blue.red()) + qAbs(grown.green() - blue.green()) + qAbs(grown.blue() - blue.blue()) < 12,
            qPrintable(grown.name()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(swatch, &leave);
        QVERIFY(swatch->isAnimating());
        QTRY_VERIFY(!swatch->isAnimating());
        QCOMPARE(swatch->scale(), 1.0);
    }

    void newNotebookSheetWithTheKeyboard()
    {
        Screen s;
        s.state().setSelectedFolderID("bio");
        QTest::mouseClick(s.view->header()->newNotebookButton(), Qt::LeftButton);
        NewNotebookSheet* sheet = s.view->newNotebookSheet();
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(sheet->swatches().front()->isSelected()); // terracotta
        QCOMPARE(sheet->templates()->selectedIndex(), 0); // Ruled
        QCOMPARE(sheet->templates()->options(), (QStringList { "Ruled", "Grid", "Dotted", "Blank" }));
        // Escape keeps what was typed for next time.
        QTest::keyClicks(sheet->titleField(), "Genetics");
        QTest::keyClick(sheet->titleField(), Qt::Key_Escape);
        QVERIFY(!s.view->newNotebookSheet());
        QVERIFY(s.fixture.workspace->data().notebooks.size() == 3);
        s.state().setShowingNewNotebook(true);
        sheet = s.view->newNotebookSheet();
        QCOMPARE(sheet->titleField()->text(), QStringLiteral("Genetics"));
        QTest::mouseClick(sheet->swatches()[4], Qt::LeftButton); // slate
        QVERIFY(sheet->swatches()[4]->isSelected());
        QTest::keyClick(sheet->titleField(), Qt::Key_Return);
        const Notebook& made = s.fixture.workspace->data().notebooks.front();
        QCOMPARE(made.title, QStringLiteral("Genetics"));
        QCOMPARE(made.cover, QStringLiteral("slate"));
        QCOMPARE(made.folderID, std::optional<QString>("bio"));
        // It opens at once on its first page.
        auto* page = qobject_cast<NotebookPageView*>(s.view->currentPage());
        QVERIFY(page);
        QCOMPARE(page->notebookID(), made.id);
        QCOMPARE(page->currentPageIndex(), 0);
    }

    void openingPlaceholderAndBack()
    {
        Screen s;
        s.fixture.cloud.gate.held = true;
        s.view->handlePageLink({ { "noteId", "elsewhere" }, { "page", 2 } });
        QCOMPARE(s.view->currentPage(), s.view->openingPlaceholder());
        auto* back = s.view->openingPlaceholder()->findChild<KavoriButton*>("backToLibrary");
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        s.fixture.cloud.gate.open();
    }

    void tileOpensWithClickAndKeyboard()
    {
        Screen s;
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("cells"));
        auto* page = qobject_cast<NotebookPageView*>(s.view->currentPage());
        QVERIFY(page);
        Q_EMIT page->closeRequested(); // its back control
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("cells"));
    }

    // A notebook's first page with much ink is drawn while its tile is pressed (or once the
    // keyboard reaches the tile), so the page that opens finds it drawn; a stroke that arrives
    // before the click ends shows on the opened page all the same.
    void tileAboutToOpenDrawsItsFirstPage_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("strokeAdded");
        QTest::addColumn<int>("width");
        QTest::newRow("pressed") << false << false << 1100;
        QTest::newRow("pressed, the page narrower than its widest") << false << false << 640;
        QTest::newRow("reached with the keyboard") << true << false << 1100;
        QTest::newRow("a stroke arriving before the release") << false << true << 1100;
    }
    void tileAboutToOpenDrawsItsFirstPage()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, strokeAdded);
        QFETCH(int, width);
        InkLayerCache& cache = InkLayerCache::shared();
        cache.waitForPreparations();
        cache.clear();
        WorkspaceSnapshot data = library();
        NotePage& first = data.notebooks[1].pages[0]; // Cells, the second tile
        for (int n = 0; n < int(InkLayerCache::interimStrokes); ++n) {
            InkPoints points;
            for (int i = 0; i < 20; ++i)
                points.push_back({ 0.1 + 0.04 * i, 0.1 + 0.7 * n / double(InkLayerCache::interimStrokes), 0.5 });
            first.strokes.push_back(InkStroke::make(QStringLiteral("s%1").arg(n), QStringLiteral("pen"),
                QStringLiteral("#2C2A28"), 0.003, std::nullopt, std::move(points)));
        }
        Screen s(data);
        s.view->resize(width, 760);
        settle();
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        const QPoint centre = grid->visualRect(grid->model()->index(1, 0)).center();
        if (keyboard) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, 0));
            QTest::keyClick(grid, Qt::Key_Right);
        } else {
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre);
        }
        cache.waitForPreparations();
        QCoreApplication::processEvents();
        QVERIFY(cache.bytes() > 0); // drawn before anything opened

        if (strokeAdded) {
            WorkspaceSnapshot pulled = s.fixture.workspace->data();
            pulled.notebooks[1].pages[0].strokes.push_back(
                InkStroke::make(QStringLiteral("late"), QStringLiteral("pen"), QStringLiteral("#D92C2C"), 0.02,
                    std::nullopt, { { 0.1, 0.95, 0.5 }, { 0.9, 0.95, 0.5 } }));
            s.fixture.workspace->setData(pulled);
        }
        if (keyboard)
            QTest::keyClick(grid, Qt::Key_Return);
        else
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("cells"));
        auto* view = qobject_cast<NotebookPageView*>(s.view->currentPage());
        QVERIFY(view);
        auto* canvas = view->findChild<InkCanvas*>();
        QVERIFY(canvas);
        const QImage shown = canvas->grab().toImage();
        const NotePage& opened = s.stored(QStringLiteral("cells")).pages[0];
        QCOMPARE(canvas->page(), opened);
        // The page that opened is the one drawn at the press, at the size it shows, unless its
        // ink changed meanwhile: then it is drawn anew, with the new stroke.
        QCOMPARE(canvas->rasterCount(), strokeAdded ? 1 : 0);
        QVERIFY(cache.contains(opened, canvas->pageRect().size(), 1));
        const QRectF page = canvas->pageRect();
        const QColor late
            = shown.pixelColor(QPointF(page.left() + page.width() / 2, page.top() + page.height() * 0.95).toPoint());
        QCOMPARE(late.red() > 200 && late.green() < 100, strokeAdded);
    }

    // Library and notebook take turns coming in at 0.98 of their size while fading in.
    void screensSwitchWithScaleAndFade()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        auto* motion = page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(motion);
        QVERIFY(motion->isRunning());
        auto* animation = motion->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(motion->effect()->scale(), 0.98);
        QCOMPARE(motion->effect()->opacity(), 0.0);
        animation->setCurrentTime(60);
        QVERIFY(motion->effect()->opacity() > 0.1 && motion->effect()->opacity() < 0.95);
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        QVERIFY(!motion->effect()->isEnabled()); // nothing between the page and the screen at rest
    }

    // The screen going leaves as the new one comes in: a picture of it in its place fades out
    // shrinking towards 0.98 while the new screen grows in, then goes; it takes no clicks. Under
    // reduced motion the switch is instant and nothing is left over the screen.
    void screensLeaveAsTheNextComesIn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reduce");
        for (const char* change : { "open notebook", "back to library", "flashcards", "close document" }) {
            QTest::addRow("%s", change) << QString::fromLatin1(change) << false;
            QTest::addRow("%s, reduced motion", change) << QString::fromLatin1(change) << true;
        }
    }
    void screensLeaveAsTheNextComesIn()
    {
        QFETCH(QString, change);
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        if (change == u"back to library" || change == u"flashcards")
            s.state().openNotebook("chem", 0);
        if (change == u"close document") {
            s.picker->answer = s.fixture.dir.write("a.txt", "Plain words.");
            s.view->importDocumentWithDialog();
            QCOMPARE(s.state().route(), NotesRoute::documentReader);
        }
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QTRY_VERIFY(s.view->findChildren<LeavingPicture*>().isEmpty());
        QWidget* before = s.view->currentPage();
        QVERIFY(before && before->isVisible());
        const QRect place = before->geometry();

        if (change == u"open notebook")
            s.state().openNotebook("chem", 0);
        else if (change == u"back to library")
            s.state().backToLibrary();
        else if (change == u"flashcards")
            s.state().setShowingFlashcards(true);
        else
            s.state().closeDocument();
        QWidget* after = s.view->currentPage();
        QVERIFY(after && after != before && after->isVisible());
        const auto pictures = s.view->findChildren<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly);
        if (reduce) {
            QVERIFY(pictures.isEmpty());
            QVERIFY(!MotionTransition::anyRunning());
            return;
        }
        QCOMPARE(pictures.size(), 1);
        QPointer<LeavingPicture> leaving = pictures.first();
        QCOMPARE(leaving->geometry(), place);
        QVERIFY(leaving->isVisible());
        QVERIFY(leaving->testAttribute(Qt::WA_TransparentForMouseEvents));
        MotionTransition* out = leaving->motion();
        QVERIFY(out->isLeaving() && out->isRunning());
        auto* entering = after->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(entering && entering->isRunning() && !entering->isLeaving());
        auto* animation = out->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(out->effect()->opacity(), 1.0);
        QCOMPARE(out->effect()->scale(), 1.0);
        animation->setCurrentTime(60);
        QVERIFY2(out->effect()->opacity() > 0.05 && out->effect()->opacity() < 0.95,
            qPrintable(QString::number(out->effect()->opacity())));
        QVERIFY(out->effect()->scale() > 0.98 && out->effect()->scale() < 1);
        animation->resume();
        QTRY_VERIFY(!leaving);
        QTRY_VERIFY(!entering->isRunning());
        QCOMPARE(s.view->currentPage(), after);
    }

    // Document and shared cards rise under the pointer: they grow to 1.015 about their centre on
    // the quick spring, their shadow deepening, and settle back when it leaves, repainting only
    // themselves; drawn above the shelf, the first column's grow past the grid's edge instead of
    // being cut. Under reduced motion only the shadow follows the pointer, at once.
    void cardsLiftUnderThePointer_data()
    {
        QTest::addColumn<QString>("shelf");
        QTest::addColumn<bool>("reduce");
        for (const char* shelf : { "documents", "cloud documents", "shared" }) {
            QTest::addRow("%s", shelf) << QString::fromLatin1(shelf) << false;
            QTest::addRow("%s, reduced motion", shelf) << QString::fromLatin1(shelf) << true;
        }
    }
    void cardsLiftUnderThePointer()
    {
        QFETCH(QString, shelf);
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        ShelfGridView* grid = nullptr;
        if (shelf == u"shared") {
            s.fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> {
                { "s1", "Physics", "o1", "Marie Curie", "olive", {} }, { "s2", "Maths", "o2", "Ada", "blue", {} } });
            s.state().setShelfKind(ShelfKind::shared);
            settle();
            grid = s.view->sharedShelf()->grid();
        } else {
            QVERIFY(s.fixture.library->importFile(s.fixture.writePdf(QStringLiteral("Lecture 3.pdf"), 3)));
            s.state().setShelfKind(ShelfKind::documents);
            settle();
            grid
                = shelf == u"documents" ? s.view->documentsShelf()->localGrid() : s.view->documentsShelf()->cloudGrid();
        }
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QVERIFY(grid && grid->isVisible());
        auto* lift = grid->findChild<TileHoverMotion*>();
        QVERIFY(lift);
        const QModelIndex first = grid->model()->index(0, 0);
        const QRect card = grid->visualRect(first);
        const auto shot = [&](const QRect& area) {
            return s.view->grab(QRect(grid->viewport()->mapTo(s.view.get(), area.topLeft()), area.size())).toImage();
        };
        // The title and header inside the card, and the card with room for its growth and shadow.
        const QRect inside = card.adjusted(10, 10, -10, -card.height() / 2);
        const int margin = DocumentShelfCard::liftMargin;
        const QRect around = card.adjusted(-margin, -margin, margin, margin);
        // The pointer away from the cards: the screen may have come up under it.
        QTest::mouseMove(s.view.get(), QPoint(2, 2));
        lift->setHovered({});
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a settled lift's motion
        settle();
        const QImage rest = shot(inside);
        const QImage restAround = shot(around);

        QTest::mouseMove(grid->viewport(), card.center());
        QCOMPARE(lift->hoveredIndex(), first);
        if (reduce) {
            QVERIFY(!lift->isAnimating());
            QCOMPARE(lift->lift(first), 1.0);
            settle();
            // Not grown: what is inside the card stays where it was; the shadow deepens.
            QCOMPARE(shot(inside), rest);
            QVERIFY(shot(around) != restAround);
            lift->setHovered({});
            QCOMPARE(lift->lift(first), 0.0);
            settle();
            QCOMPARE(shot(around), restAround);
            return;
        }
        QVERIFY(lift->isAnimating());
        auto* animation = lift->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        animation->pause();
        animation->setCurrentTime(0);
        settle();
        PaintRecorder recorder(grid->viewport());
        animation->setCurrentTime(60);
        const qreal middle = lift->lift(first);
        QVERIFY2(middle > 0.1 && middle < 0.95, qPrintable(QString::number(middle)));
        settle();
        QVERIFY(!recorder.painted.isEmpty());
        QVERIFY(around.contains(recorder.painted.boundingRect()));
        animation->resume();
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 1.0);
        settle();
        // Grown about its centre: its left side moves left and its right side right, by the same
        // amount (with its shadow, which spreads alike on both sides).
        const QImage lifted = shot(around);
        const auto edgeOf = [&](const QImage& image, bool fromLeft) {
            // Along the middle row, the first pixel from the side that is not the paper's.
            const int y = image.height() / 2;
            const QColor paper = image.pixelColor(fromLeft ? 0 : image.width() - 1, y);
            for (int i = 0; i < image.width(); ++i) {
                const int x = fromLeft ? i : image.width() - 1 - i;
                const QColor c = image.pixelColor(x, y);
                if (std::max(
                        { qAbs(c.red() - paper.red()), qAbs(c.green() - paper.green()), qAbs(c.blue() - paper.blue()) })
                    > 3)
                    return x;
            }
            return -1;
        };
        const int leftGrowth = edgeOf(restAround, true) - edgeOf(lifted, true);
        const int rightGrowth = edgeOf(lifted, false) - edgeOf(restAround, false);
        QVERIFY2(leftGrowth >= 1 && rightGrowth >= 1 && qAbs(leftGrowth - rightGrowth) <= 1,
            qPrintable(QStringLiteral("%1 %2").arg(leftGrowth).arg(rightGrowth)));
        QVERIFY(shot(inside) != rest);

        lift->setHovered({});
        QVERIFY(lift->isAnimating());
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
        settle();
        QCOMPARE(shot(around), restAround);
    }

    // Flashcards coming in over their notebook and the notebook coming back, or the library and
    // the notebook taking turns, each leaving as the other comes in: on the window's paper, each
    // frame of the flashcards after the first repaints only what moves (the notebook's page
    // covers most of the screen and is drawn whole),
    // and the screen shows what a fresh drawing does, frame by frame and once settled, light and
    // dark.
    void screenSwitchRepaintsOnlyWhatMoves_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("library");
        QTest::newRow("flashcards, light") << false << false;
        QTest::newRow("flashcards, dark") << true << false;
        QTest::newRow("library, dark") << true << true;
    }
    void screenSwitchRepaintsOnlyWhatMoves()
    {
        QFETCH(bool, dark);
        QFETCH(bool, library);
        NotesOnPaper onPaper(dark);
        QVERIFY(onPaper.exposed());
        Screen& s = onPaper.s;
        QWidget& window = onPaper.window;
        s.state().openNotebook("chem", 0);
        QTRY_VERIFY(!MotionTransition::anyRunning());
        // What the window's showing still has to draw (its activation) is drawn first.
        QTest::qWait(100);

        for (const bool away : { true, false }) {
            if (library && away)
                s.state().backToLibrary();
            else if (library)
                s.state().openNotebook("chem", 0);
            else
                s.state().setShowingFlashcards(away);
            QWidget* shown = s.view->currentPage();
            QVERIFY(shown && (away || shown == s.view->pageView()));
            auto* motion = shown->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(motion && motion->isRunning());
            // The screen coming in and the picture of the one leaving, held together.
            QList<QVariantAnimation*> held { motion->findChild<QVariantAnimation*>() };
            auto* leaving = s.view->findChild<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(leaving);
            held << leaving->motion()->findChild<QVariantAnimation*>();
            const auto holdAt = [&](int ms) {
                for (QVariantAnimation* animation : held) {
                    animation->pause();
                    animation->setCurrentTime(ms);
                }
            };
            holdAt(0);
            // The first frame takes the other screen away.
            QTest::qWait(20);
            PaintRecorder painted(&window);
            for (const int ms : { 40, 90, 140, 200 }) {
                holdAt(ms);
                QTRY_VERIFY(!painted.painted.isEmpty());
                // The library's shelf scrolls in a viewport that covers it whole, and nothing
                // under that is drawn again while it moves: only its settled state is compared.
                if (library && away)
                    continue;
                const ScreenPixels frame = screenPixels(&window);
                QCOMPARE(frame.shown, frame.fresh);
                painted.painted = QRegion();
            }
            for (QVariantAnimation* animation : held)
                animation->resume();
            QTRY_VERIFY(!motion->isRunning());
            QTRY_VERIFY(!s.view->findChild<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly));
            QTest::qWait(20);
            const ScreenPixels settled = screenPixels(&window);
            QCOMPARE(settled.shown, settled.fresh);
        }
    }

    // A settled notebook draws again over the window's paper without the window drawing that
    // paper beneath it first: the page covers it, light and dark, and the screen still shows what
    // a fresh drawing does. Coming back from its flashcards, the same.
    void settledNotebookRepaintsNothingBeneath_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("fromFlashcards");
        QTest::newRow("opened, light") << false << false;
        QTest::newRow("opened, dark") << true << false;
        QTest::newRow("back from flashcards") << false << true;
    }
    void settledNotebookRepaintsNothingBeneath()
    {
        QFETCH(bool, dark);
        QFETCH(bool, fromFlashcards);
        NotesOnPaper onPaper(dark);
        QVERIFY(onPaper.exposed());
        Screen& s = onPaper.s;
        QWidget& window = onPaper.window;
        s.state().openNotebook("chem", 0);
        if (fromFlashcards) {
            QTRY_VERIFY(!MotionTransition::anyRunning());
            s.state().setShowingFlashcards(true);
            QTRY_VERIFY(!MotionTransition::anyRunning());
            s.state().setShowingFlashcards(false);
        }
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page && s.view->currentPage() == page);
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QTest::qWait(50);

        PaintRecorder beneath(&window);
        PaintRecorder drawn(page);
        page->update();
        page->toolbar()->update();
        QTRY_VERIFY(!drawn.painted.isEmpty());
        QTest::qWait(20);
        QVERIFY2(beneath.painted.isEmpty(), "the window's paper was drawn under the page");
        const ScreenPixels settled = screenPixels(&window);
        QCOMPARE(settled.shown, settled.fresh);
    }

    // Back in the library from a notebook, the keyboard stays in Notes: it does not fall to the
    // window's next control (the sidebar), and Tab goes on into the library.
    void backToTheLibraryKeepsFocusInNotes()
    {
        Screen s;
        QWidget outside;
        auto* layout = new QHBoxLayout(&outside);
        auto* sidebarButton = new QPushButton(QStringLiteral("New task"));
        layout->addWidget(sidebarButton);
        s.view->setParent(&outside);
        const auto detach = qScopeGuard([&s] { s.view->setParent(nullptr); });
        layout->addWidget(s.view.get());
        outside.resize(1200, 760);
        outside.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outside));
        outside.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outside));
        s.state().openNotebook("chem", 0);
        QVERIFY(s.view->pageView());
        QTRY_VERIFY((QApplication::focusWidget() && s.view->pageView()->isAncestorOf(QApplication::focusWidget()))
            || QApplication::focusWidget() == s.view->pageView());
        s.view->pageView()->button(QStringLiteral("back"))->click();
        QCOMPARE(s.state().route(), NotesRoute::library);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(!sidebarButton->hasFocus());
        QVERIFY(focus == s.view.get() || s.view->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
        QVERIFY(s.view->isAncestorOf(QApplication::focusWidget()));
    }

    // Once a switch has settled, the screen shows the new screen drawn in full, both ways.
    void switchedScreensReachTheScreen()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        QTRY_VERIFY(!page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        QTest::qWait(50);
        ScreenPixels pixels = screenPixels(s.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);

        s.state().backToLibrary();
        QWidget* library = s.view->libraryScroll();
        QVERIFY(library && library->isVisible());
        QTRY_VERIFY(!library->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        QTest::qWait(50);
        pixels = screenPixels(s.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    void pageViewHostsItsSheetsAndOverlays()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        QCOMPARE(page->notebookID(), QStringLiteral("chem"));

        // Turning a page is the screen's page and a reading place kept and saved.
        page->turnPage(2);
        QCOMPARE(s.state().currentPageIndex(), 2);
        QCOMPARE(s.state().readingPlaces().value("chem"), 2);
        QCOMPARE(s.fixture.cloud.savedPlaces.last(), QStringLiteral("chem:2"));
        // The turn runs to its end through the screen's own redraw on the new page.
        page->turnPage(1);
        QVERIFY(page->isTurningPage());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isTurningPage(), 3000);
        page->turnPage(2);
        // A page link to the open notebook moves the page view.
        s.view->handlePageLink({ { "noteId", "chem" }, { "page", 1 } });
        QCOMPARE(page->currentPageIndex(), 1);

        // Each request opens its sheet over the page; dismissing it comes back to the page.
        Q_EMIT page->historyRequested();
        QVERIFY(qobject_cast<PageHistorySheet*>(s.view->sheet()));
        QVERIFY(page->pageTurnLocked());
        s.state().setShowingHistory(false);
        QVERIFY(!s.view->sheet());
        Q_EMIT page->shareRequested();
        QVERIFY(qobject_cast<ShareNotebookSheet*>(s.view->sheet()));
        s.state().setShowingShare(false);
        Q_EMIT page->studyHelpRequested();
        QVERIFY(qobject_cast<StudyHelpSheet*>(s.view->sheet()));
        s.state().setShowingStudyHelp(false);

        // The presentation lies over everything and moves the screen's page.
        Q_EMIT page->presentRequested();
        QVERIFY(s.view->presentation() && s.view->presentation()->isVisible());
        s.view->presentation()->stepPage(1);
        QCOMPARE(s.state().currentPageIndex(), 2);
        QCOMPARE(page->currentPageIndex(), 2);
        s.state().setPresenting(false);
        QVERIFY(!s.view->presentation());

        // Flashcards replace the page view until they close.
        Q_EMIT page->flashcardsRequested();
        QVERIFY(qobject_cast<FlashcardsView*>(s.view->currentPage()));
        s.state().setShowingFlashcards(false);
        QVERIFY(s.view->pageView());
    }

    void recordingIsStoredOnThePageItBeganOn_data()
    {
        QTest::addColumn<int>("turnBefore");
        QTest::addColumn<int>("turnDuring");
        QTest::addColumn<int>("expected");
        QTest::newRow("started on page 1, stopped on page 3") << 0 << 2 << 0;
        QTest::newRow("bar opened on page 1, started on page 3") << 2 << 0 << 2;
        QTest::newRow("started on page 2, page 2 moved later meanwhile") << 1 << -1 << 2;
    }

    void recordingIsStoredOnThePageItBeganOn()
    {
        QFETCH(int, turnBefore);
        QFETCH(int, turnDuring);
        QFETCH(int, expected);
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        page->button(QStringLiteral("mic"))->click();
        QVERIFY(s.view->audioBar());
        page->turnPage(turnBefore);
        const QString beganOn = s.stored("chem").pages[size_t(turnBefore)].id;
        s.view->audioBar()->recordButton()->click();
        QVERIFY(s.audio->recorder);
        // The file is named for the page it is recorded for.
        QVERIFY2(s.audio->recordedPaths.back().contains(beganOn), qPrintable(s.audio->recordedPaths.back()));
        if (turnDuring >= 0)
            page->turnPage(turnDuring);
        else
            page->movePageLater();
        s.fixture.cloud.uploads.clear();
        s.view->audioBar()->recordButton()->click();
        const Notebook& chem = s.stored("chem");
        for (int i = 0; i < int(chem.pages.size()); ++i)
            QCOMPARE(chem.pages[size_t(i)].recordingFileName.has_value(), i == expected);
        QCOMPARE(chem.pages[size_t(expected)].id, beganOn);
        QVERIFY(chem.pages[size_t(expected)].recordingFileName->contains(beganOn));
        QCOMPARE(s.fixture.cloud.uploads, QStringList { "chem" });
    }

    void leavingTheNotebookStopsAndSavesTheRecording_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("back to the library") << "library";
        QTest::newRow("the Library button") << "button";
        QTest::newRow("another notebook") << "other";
        QTest::newRow("leaving the Notes screen") << "screen";
    }

    void leavingTheNotebookStopsAndSavesTheRecording()
    {
        QFETCH(QString, how);
        Screen s;
        s.state().openNotebook("chem", 1);
        const QString pageID = s.stored("chem").pages[1].id;
        QVERIFY(s.startRecording());
        QVERIFY(s.audio->recorder && !s.audio->recorder->stopped);
        QPointer<NotebookPageView> page = s.view->pageView();
        if (how == "library")
            s.state().closeNotebook();
        else if (how == "button")
            page->button(QStringLiteral("back"))->click();
        else if (how == "other")
            s.state().openNotebook("loose", 0);
        else
            s.view.reset();
        // The microphone is closed: the recorder was stopped once and is gone.
        QCOMPARE(s.audio->recorderStops, 1);
        QTRY_VERIFY(!s.audio->recorder);
        QTRY_VERIFY(!page);
        const Notebook& chem = s.stored("chem");
        QCOMPARE(chem.pages[1].id, pageID);
        QVERIFY(chem.pages[1].recordingFileName);
        QCOMPARE(QFileInfo(s.audio->recordedPaths.back()).fileName(), *chem.pages[1].recordingFileName);
    }

    void recordingFinishedAfterTheViewIsGoneIsStillSaved()
    {
        // Writing the file's end takes the real recorder a moment after stop: the notebook may be
        // closed and the screen gone by then, and nothing of either may be called.
        Screen s;
        s.audio->finishOnStop = false;
        s.state().openNotebook("chem", 2);
        QVERIFY(s.startRecording());
        AudioRecorder* recorder = s.audio->recorder;
        s.view.reset();
        QCOMPARE(s.audio->recorderStops, 1);
        QVERIFY(!s.stored("chem").pages[2].recordingFileName);
        FakeAudioEngine::finishRecording(*recorder, true);
        QVERIFY(s.stored("chem").pages[2].recordingFileName);
        QCOMPARE(s.fixture.cloud.uploads.count("chem"), 1);
        settle();
    }

    void quittingTheAppStopsAndSavesTheRecording_data()
    {
        // Quit in the app menu, Ctrl+Q, the tray panel's Quit and an update's restart all ask
        // QCoreApplication::quit(); closing the only window asks the same without a tray.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("fileFinishesLater");
        QTest::newRow("Quit") << "quit" << false;
        QTest::newRow("closing the last window") << "close" << false;
        QTest::newRow("Quit while the file's end takes a moment") << "quit" << true;
        QTest::newRow("Quit twice while the file's end takes a moment") << "quit twice" << true;
    }

    void quittingTheAppStopsAndSavesTheRecording()
    {
        QFETCH(QString, how);
        QFETCH(bool, fileFinishesLater);
        Screen s;
        s.audio->finishOnStop = !fileFinishesLater;
        s.state().openNotebook("chem", 0);
        QVERIFY(s.startRecording());
        // The page shown when the app quits is not the one the recording began on.
        s.view->pageView()->turnPage(2);
        const QString beganOn = s.stored("chem").pages[0].id;

        // What the page holds at the moment the event loop ends, after which nothing more is
        // written.
        std::optional<QString> linkedAtExit;
        int stopsAtExit = -1;
        QObject context;
        connect(qApp, &QCoreApplication::aboutToQuit, &context, [&] {
            linkedAtExit = s.stored("chem").pages[0].recordingFileName;
            stopsAtExit = s.audio->recorderStops;
        });
        const bool quitOnClose = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(how == "close");
        QTimer::singleShot(0, &context, [&] {
            if (how == "close")
                s.view->close();
            else
                QCoreApplication::quit();
            if (how == "quit twice")
                QCoreApplication::quit();
        });
        bool finishedWhileRunning = false;
        if (fileFinishesLater) {
            QTimer::singleShot(300, &context, [&] {
                // The loop still runs: the quit waits for the file.
                QVERIFY(s.audio->recorder && s.audio->recorder->stopped);
                finishedWhileRunning = true;
                FakeAudioEngine::finishRecording(*s.audio->recorder, true);
            });
        }
        // A quit that never comes back fails here instead of hanging.
        QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(3); });
        const int code = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(quitOnClose);

        QCOMPARE(code, 0);
        QCOMPARE(finishedWhileRunning, fileFinishesLater);
        QCOMPARE(stopsAtExit, 1);
        QVERIFY(linkedAtExit);
        QCOMPARE(QFileInfo(s.audio->recordedPaths.back()).fileName(), *linkedAtExit);
        QVERIFY(linkedAtExit->contains(beganOn));
        const Notebook& chem = s.stored("chem");
        QVERIFY(!chem.pages[2].recordingFileName);
        QCOMPARE(s.fixture.cloud.uploads.count("chem"), 1);
        // Nothing is held any more: the next quit ends the loop at once.
        QTimer::singleShot(0, &context, [] { QCoreApplication::quit(); });
        QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void aQuitWithoutARecordingIsNotHeld()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        s.view->pageView()->button(QStringLiteral("mic"))->click();
        QVERIFY(s.view->audioBar());
        QObject context;
        QTimer::singleShot(0, &context, [] { QCoreApplication::quit(); });
        QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(s.audio->recorderStops, 0);
    }

    void aFailedRecordingLeavesThePagesEarlierOne_data()
    {
        QTest::addColumn<bool>("failsWhileRecording");
        QTest::newRow("the recorder fails mid-way (disk full)") << true;
        QTest::newRow("finishing the file fails") << false;
    }

    void aFailedRecordingLeavesThePagesEarlierOne()
    {
        QFETCH(bool, failsWhileRecording);
        WorkspaceSnapshot data = library();
        data.notebooks[0].pages[0].recordingFileName = QStringLiteral("lecture-earlier.m4a");
        Screen s(data);
        s.state().openNotebook("chem", 0);
        LectureAudioBar* bar = s.startRecording();
        QVERIFY(bar && bar->controller().isRecording());
        if (failsWhileRecording)
            s.audio->recorder->onFinished(false);
        else
            s.audio->finishSucceeds = false;
        s.fixture.cloud.uploads.clear();
        bar->recordButton()->click();
        QVERIFY(!bar->controller().isRecording());
        QCOMPARE(s.stored("chem").pages[0].recordingFileName, std::optional<QString>("lecture-earlier.m4a"));
        QVERIFY(s.fixture.cloud.uploads.isEmpty());
        QCOMPARE(bar->errorText(), QStringLiteral("Recording ended unexpectedly."));
        // The bar still offers the page's earlier recording.
        QCOMPARE(bar->controller().currentFileName(), std::optional<QString>("lecture-earlier.m4a"));
    }

    // Switching between the notebook and its flashcards hands the keys from screen to screen
    // directly: no control of either screen is focused on the way, or the entrance's picture,
    // taken during the switch, would show a focus ring on a button nobody tabbed to.
    void switchingScreensFocusesNoControlOnTheWay()
    {
        Screen s;
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        QTRY_COMPARE(QApplication::focusWidget(), page);
        QStringList focused;
        QObject watch;
        connect(qApp, &QApplication::focusChanged, &watch, [&focused](QWidget*, QWidget* now) {
            if (qobject_cast<QAbstractButton*>(now))
                focused << static_cast<QAbstractButton*>(now)->text();
        });

        Q_EMIT page->flashcardsRequested();
        auto* cards = qobject_cast<FlashcardsView*>(s.view->currentPage());
        QVERIFY(cards);
        QCOMPARE(focused, QStringList());
        QVERIFY(QApplication::focusWidget() == cards || cards->isAncestorOf(QApplication::focusWidget()));

        s.state().setShowingFlashcards(false);
        QCOMPARE(s.view->currentPage(), page);
        QCOMPARE(focused, QStringList());
        QCOMPARE(QApplication::focusWidget(), page);
    }

    void flashcardsAndBackKeepThePageView()
    {
        Screen s;
        s.state().openNotebook("chem", 1);
        QPointer<NotebookPageView> page = s.view->pageView();
        page->state().setPageZoom(1.5);
        page->button(QStringLiteral("rectangle.split.2x1"))->click();
        page->button(QStringLiteral("mic"))->click();
        QPointer<LectureAudioBar> bar = s.view->audioBar();
        page->toggleAddingBox();
        QTest::keyClicks(page->addTextField(), QStringLiteral("half-written"));

        Q_EMIT page->flashcardsRequested();
        QVERIFY(qobject_cast<FlashcardsView*>(s.view->currentPage()));
        s.state().setShowingFlashcards(false);
        QCOMPARE(s.view->pageView(), page.data());
        QCOMPARE(s.view->currentPage(), page.data());
        QCOMPARE(page->pageZoom(), 1.5);
        QCOMPARE(page->zoomText(), QStringLiteral("150%"));
        QVERIFY(page->splitMode() && s.state().splitMode());
        QCOMPARE(s.view->audioBar(), bar.data());
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(page->addTextField()->text(), QStringLiteral("half-written"));
        QCOMPARE(page->currentPageIndex(), 1);
    }

    void closingAndReopeningStartsFromTheDefaults()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        page->zoomIn();
        page->zoomIn();
        page->button(QStringLiteral("rectangle.split.2x1"))->click();
        page->button(QStringLiteral("mic"))->click();
        QVERIFY(s.view->audioBar());
        const std::optional<QString> splitNotebook = page->splitNotebookID();
        s.state().closeNotebook();
        QVERIFY(!s.view->pageView());
        QVERIFY(!s.view->audioBar());
        s.state().openNotebook("chem", 0);
        page = s.view->pageView();
        QVERIFY(page);
        QCOMPARE(page->pageZoom(), 1.0);
        QCOMPARE(page->zoomText(), QStringLiteral("100%"));
        QVERIFY(!page->splitMode() && !page->splitPane()->isVisible());
        QVERIFY(!page->showingAudioBar() && !s.view->audioBar());
        // The second pane's notebook is remembered for the next time split view is turned on.
        QCOMPARE(page->splitNotebookID(), splitNotebook);
    }

    void emptyShelfCardsShowTheirWholeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shelf");
        QTest::addColumn<QString>("search");
        for (const int width : { 887, 667 }) {
            const QByteArray w = QByteArray::number(width);
            QTest::newRow("documents, empty library, " + w) << width << "documents" << QString();
            QTest::newRow("documents, no match, " + w)
                << width << "documents" << QStringLiteral("photosynthesis in the late Cretaceous period notes");
            QTest::newRow("shared, no match, " + w)
                << width << "shared" << QStringLiteral("photosynthesis in the late Cretaceous period notes");
        }
    }

    void emptyShelfCardsShowTheirWholeText()
    {
        QFETCH(int, width);
        QFETCH(QString, shelf);
        QFETCH(QString, search);
        Screen s;
        if (shelf == "shared")
            s.fixture.cloud.sharedReplies.push_back(
                std::vector<SharedShelfItem> { { "s1", "Study group", "o1", "Ada", "olive", {} } });
        s.view->resize(width, 700);
        s.state().setShelfKind(shelf == "shared" ? ShelfKind::shared : ShelfKind::documents);
        s.state().setSearchQuery(search);
        QTRY_VERIFY(!s.state().loadingShared());
        settle();
        KavoriCard* card
            = shelf == "shared" ? s.view->sharedShelf()->emptyCard() : s.view->documentsShelf()->emptyCard();
        QVERIFY(card->isVisible());
        // Every line of every text in the card is drawn inside it, at the height its width needs.
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                qPrintable(QStringLiteral("%1: %2 < %3")
                               .arg(label->text())
                               .arg(label->height())
                               .arg(label->heightForWidth(label->width()))));
            QVERIFY2(card->rect().contains(QRect(label->mapTo(card, QPoint(0, 0)), label->size())),
                qPrintable(label->text()));
        }
    }

    void studyHelpInsertsOnThePageShownAndUploads()
    {
        Screen s;
        s.state().openNotebook("chem", 1);
        Q_EMIT s.view->pageView()->studyHelpRequested();
        auto* sheet = qobject_cast<StudyHelpSheet*>(s.view->sheet());
        QVERIFY(sheet);
        s.fixture.cloud.uploads.clear();
        sheet->addToPage(QStringLiteral("k = A e^(-Ea/RT)"));
        const Notebook& chem = s.fixture.workspace->data().notebooks.front();
        QCOMPARE(chem.pages[1].textBoxes.back().text, QStringLiteral("k = A e^(-Ea/RT)"));
        QCOMPARE(s.fixture.cloud.uploads, QStringList { "chem" });
    }

    void longShelfIsOneViewNotAWidgetPerTile()
    {
        WorkspaceSnapshot data;
        for (int i = 0; i < 500; ++i)
            data.notebooks.push_back(notebook(QStringLiteral("n%1").arg(i), QStringLiteral("Notebook %1").arg(i)));
        Screen s(data);
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        QCOMPARE(grid->model()->rowCount(), 500);
        QVERIFY(grid->viewport()->findChildren<QWidget*>().isEmpty());
        QVERIFY(grid->columnCount() >= 4);
        QVERIFY(grid->itemSize().width() >= 160 && grid->itemSize().width() <= 200);
        QTest::keyClicks(s.view->header()->searchField(), "7");
        QCOMPARE(grid->model()->rowCount(), 95); // 7, 17…97, 70…79, 107…, 170…179, 270… (every number with a 7)
        QTest::keyClicks(s.view->header()->searchField(), "zz");
        QVERIFY(s.view->notebooksShelf()->emptyCard()->isVisible());
    }

    void importDialogOpensInTheDocumentsFolder_data()
    {
        QTest::addColumn<bool>("hasDocuments");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }

    // The desktop's open dialog starts where documents live, whatever folder the app was started
    // from.
    void importDialogOpensInTheDocumentsFolder()
    {
        QFETCH(bool, hasDocuments);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        if (hasDocuments)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        const QString expected = hasDocuments ? home.filePath(QStringLiteral("Documents")) : home.path();

        QString shownFolder;
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            probe.stop();
            shownFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        probe.start();
        FileDialogDocumentPicker picker;
        QCOMPARE(picker.chooseDocument(nullptr), std::optional<QString>());
        QCOMPARE(QFileInfo(shownFolder).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
    }
};

QTEST_MAIN(TestNotesView)
#include "TestNotesView.moc"
