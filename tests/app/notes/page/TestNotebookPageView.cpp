#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PageRecording.h"
#include "app/notes/page/PageTableView.h"
#include "app/notes/page/PageTextBoxView.h"
#include "app/notes/page/PageTurnOverlay.h"
#include "app/notes/page/SplitFocusStrip.h"
#include "app/notes/page/SplitSecondaryPane.h"
#include "app/notes/page/TableCellView.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PaintRecorder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/PixelDifference.h"
#include "tests/support/TempDir.h"

#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVariantAnimation>
#include <cmath>

using namespace kavori;
using kavori::test::FakeClock;
using kavori::test::TempDir;

namespace {

// A tooltip's words (tooltips are set as escaped plain text).
QString plainTextOf(const QString& toolTip)
{
    return QTextDocumentFragment::fromHtml(toolTip).toPlainText();
}

struct Fixture {
    TempDir dir;
    FakeClock clock;
    std::unique_ptr<Workspace> ws;
    // Never reached: these tests replace the upload, and the refresh on opening fails quietly.
    CloudAPI api { QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment { &clock } };
    std::unique_ptr<AccountSession> session;
    std::unique_ptr<NotebookPageView> view;
    // Each requested upload: the notebook as sent and the workspace's copy at that moment.
    std::vector<Notebook> uploads;
    // What the save dialog answers, set by a test before it exports.
    NotebookPDFExporter::SaveUi pdfUi;
    QString openID;

    explicit Fixture(int pages = 1, int otherNotebooks = 0)
    {
        kavori::test::useIsolatedStandardPaths();
        ws = std::make_unique<Workspace>(dir.filePath(QStringLiteral("workspace.json")), clock);
        session = std::make_unique<AccountSession>(api, *ws);
        for (int i = 0; i < otherNotebooks; ++i)
            ws->createNotebook(QStringLiteral("Other %1").arg(i + 1), QStringLiteral("sage"), QStringLiteral("grid"));
        const Notebook open
            = ws->createNotebook(QStringLiteral("Biology"), QStringLiteral("sage"), QStringLiteral("ruled"));
        openID = open.id;
        for (int i = 1; i < pages; ++i)
            ws->addPage(openID, i % 2 ? QStringLiteral("grid") : QStringLiteral("ruled"));
        NotebookPageView::Services services;
        services.upload = [this](const Notebook& n) { uploads.push_back(n); };
        services.pdfUi = NotebookPDFExporter::SaveUi { [this](QWidget* parent, const QString& proposed) {
                                                          return pdfUi.chooseFile(parent, proposed);
                                                      },
            [this](QWidget* parent, const QString& message) { pdfUi.alert(parent, message); } };
        view = std::make_unique<NotebookPageView>(
            *ws, *session, openID, KavoriAccent::ocean, nullptr, nullptr, std::move(services));
        view->resize(1100, 760);
    }

    Notebook stored(const QString& id = {}) const
    {
        for (const Notebook& n : ws->data().notebooks) {
            if (n.id == (id.isEmpty() ? openID : id))
                return n;
        }
        return {};
    }

    void show()
    {
        view->show();
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
};

// Switches one of the bands under the toolbar on or off, as its control does.
QWidget* switchBand(Fixture& f, const QString& which, bool on)
{
    if (which == u"strip") {
        if (f.view->splitMode() != on)
            f.view->toggleSplit();
        return f.view->focusStrip();
    }
    if (which == u"add text") {
        if (f.view->addTextPanel()->isHidden() == on)
            f.view->toggleAddingBox();
        return f.view->addTextPanel();
    }
    f.view->setShowingAudioBar(on);
    return f.view->audioBand();
}

// A page without a table list has no tables.
size_t tableCount(const NotePage& page)
{
    return page.tables ? page.tables->size() : 0;
}

} // namespace

class TestNotebookPageView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageControlsFollowThePage_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("one page") << 1 << 0 << "Page 1 of 1" << false << false << false << false << false;
        QTest::newRow("first of three") << 3 << 0 << "Page 1 of 3" << false << true << false << true << true;
        QTest::newRow("last of three") << 3 << 2 << "Page 3 of 3" << true << false << true << false << true;
        QTest::newRow("index beyond the end shows the last")
            << 3 << 7 << "Page 3 of 3" << true << false << true << false << true;
    }
    void pageControlsFollowThePage()
    {
        QFETCH(int, pages);
        QFETCH(int, index);
        Fixture f(pages);
        f.view->setCurrentPageIndex(index);
        QTEST(f.view->pageCounterText(), "counter");
        QTEST(f.view->button(QStringLiteral("chevron.left"))->isEnabled(), "previous");
        QTEST(f.view->button(QStringLiteral("chevron.right"))->isEnabled(), "next");
        const QList<QAction*> options = f.view->pageOptionsMenu()->actions();
        QCOMPARE(options[0]->text(), QStringLiteral("Move page earlier"));
        QTEST(options[0]->isEnabled(), "earlier");
        QTEST(options[1]->isEnabled(), "later");
        QCOMPARE(options[3]->text(), QStringLiteral("Delete page"));
        QTEST(options[3]->isEnabled(), "deletable");
    }

    void turningRecordsTheReadingPlaceAndUploadsNothing()
    {
        Fixture f(3);
        QSignalSpy places(f.view.get(), &NotebookPageView::readingPlaceChanged);
        f.view->button(QStringLiteral("chevron.right"))->click();
        QCOMPARE(f.view->currentPageIndex(), 1);
        QCOMPARE(places.size(), 1);
        QCOMPARE(places[0][0].toString(), f.openID);
        QCOMPARE(places[0][1].toLongLong(), 1);
        QCOMPARE(f.view->canvas()->page().id, f.stored().pages[1].id);
        QVERIFY(f.uploads.empty());
    }

    void addPageTurnsToItAndUploads()
    {
        Fixture f(4);
        f.view->setCurrentPageIndex(1); // page 2 of 4, a grid page
        QSignalSpy places(f.view.get(), &NotebookPageView::readingPlaceChanged);
        f.view->button(QStringLiteral("plus.rectangle.on.rectangle"))->click();
        const Notebook nb = f.stored();
        QCOMPARE(nb.pages.size(), size_t(5));
        QCOMPARE(nb.pages[4].title, std::optional<QString>(QStringLiteral("Page 5")));
        QCOMPARE(nb.pages[4].templateName, QStringLiteral("grid"));
        QCOMPARE(f.view->currentPageIndex(), 4);
        QCOMPARE(places.size(), 1);
        QCOMPARE(places[0][1].toLongLong(), 4);
        QCOMPARE(f.uploads.size(), size_t(1));
        QCOMPARE(f.uploads[0].pages.size(), size_t(5));
    }

    void deletingAndMovingPages()
    {
        Fixture f(5);
        const QString third = f.stored().pages[2].id;
        f.view->setCurrentPageIndex(4);
        f.view->deletePage();
        QCOMPARE(f.view->currentPageIndex(), 3);
        f.view->setCurrentPageIndex(1);
        f.view->deletePage();
        QCOMPARE(f.view->currentPageIndex(), 1);
        QCOMPARE(f.view->canvas()->page().id, third);
        QCOMPARE(f.stored().pages.size(), size_t(3));
        f.view->movePageLater();
        QCOMPARE(f.view->currentPageIndex(), 2);
        QCOMPARE(f.stored().pages[2].id, third);
        QCOMPARE(f.uploads.size(), size_t(3));
        QCOMPARE(f.uploads.back(), f.stored());
    }

    void zoomButtons()
    {
        Fixture f;
        QAbstractButton* out = f.view->button(QStringLiteral("minus.magnifyingglass"));
        QAbstractButton* in = f.view->button(QStringLiteral("plus.magnifyingglass"));
        out->click();
        QCOMPARE(f.view->zoomText(), QStringLiteral("85%"));
        out->click();
        QCOMPARE(f.view->zoomText(), QStringLiteral("75%"));
        QVERIFY(!out->isEnabled());
        f.view->resetZoom();
        QCOMPARE(f.view->scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        in->click();
        QCOMPARE(f.view->zoomText(), QStringLiteral("115%"));
        QCOMPARE(f.view->scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        for (int i = 0; i < 6; ++i)
            in->click();
        QCOMPARE(f.view->pageZoom(), 2.0);
        QVERIFY(!in->isEnabled());
        QVERIFY(f.uploads.empty());
    }

    void addTextPanel()
    {
        Fixture f(2);
        f.show();
        f.view->button(QStringLiteral("character.textbox"))->click();
        QVERIFY(f.view->addTextPanel()->isVisible());
        QVERIFY(f.view->addTextField()->hasFocus());
        // While the panel is open the arrow keys do not turn pages.
        QVERIFY(!f.view->button(QStringLiteral("chevron.right"))->isEnabled());

        // Only spaces: Place is disabled; Return adds nothing but closes, clears and uploads.
        QTest::keyClicks(f.view->addTextField(), QStringLiteral("   "));
        QVERIFY(!f.view->placeButton()->isEnabled());
        QTest::keyClick(f.view->addTextField(), Qt::Key_Return);
        QTRY_VERIFY(!f.view->addTextPanel()->isVisible());
        QVERIFY(f.view->addTextField()->text().isEmpty());
        QVERIFY(f.stored().pages[0].textBoxes.empty());
        QCOMPARE(f.uploads.size(), size_t(1));

        f.view->toggleAddingBox();
        QTest::keyClicks(f.view->addTextField(), QStringLiteral("  Mitosis has four phases "));
        f.view->placeButton()->click();
        const std::vector<TextBox> boxes = f.stored().pages[0].textBoxes;
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Mitosis has four phases"));
        QCOMPARE(f.uploads.size(), size_t(2));
        QCOMPARE(f.uploads.back().pages[0].textBoxes.size(), size_t(1));
        QCOMPARE(f.view->canvas()->textBoxViews().size(), size_t(1));

        // With the panel closed the arrow keys turn pages again.
        f.view->setFocus();
        QTest::keyClick(f.view.get(), Qt::Key_Right);
        QCOMPARE(f.view->currentPageIndex(), 1);
        QTest::keyClick(f.view.get(), Qt::Key_Left);
        QCOMPARE(f.view->currentPageIndex(), 0);
    }

    void canvasEditsGoThroughTheWorkspace()
    {
        Fixture f;
        f.show();
        f.view->addTable();
        QCOMPARE(f.uploads.size(), size_t(1));
        const NoteTable table = f.stored().pages[0].tables->front();
        QCOMPARE(table.cells[0][0], QStringLiteral("Header 1"));
        PageTableView* tableView = f.view->canvas()->tableViews().front();
        QLineEdit* cell = tableView->cell(1, 1)->field();
        cell->setFocus();
        // Editing a cell locks page turning.
        QVERIFY(f.view->pageTurnLocked());
        QTest::keyClicks(cell, QStringLiteral("ab"));
        QCOMPARE(f.stored().pages[0].tables->front().cells[1][1], QStringLiteral("ab"));
        QCOMPARE(f.uploads.size(), size_t(3)); // one per keystroke
        QCOMPARE(tableView->cell(1, 1)->field(), cell);
        QVERIFY(cell->hasFocus());
        f.view->setFocus();
        QVERIFY(!f.view->pageTurnLocked());

        tableView->deleteButton()->click();
        QCOMPARE(tableCount(f.stored().pages[0]), size_t(0));
        QCOMPARE(f.uploads.size(), size_t(4));
    }

    void textBoxEditorSavesTrimmedTextAndStyles()
    {
        Fixture f;
        f.ws->addTextBox(f.openID, 0, QStringLiteral("draft"));
        f.show();
        PageTextBoxView* box = f.view->canvas()->textBoxViews().front();
        box->editButton()->click();
        TextBoxEditorSheet* sheet = f.view->textBoxEditor();
        QVERIFY(sheet);
        QVERIFY(f.view->pageTurnLocked());
        QCOMPARE(sheet->editor()->toPlainText(), QStringLiteral("draft"));
        QVERIFY(!sheet->boldToggle()->isChecked());
        sheet->bulletButton()->click();
        QCOMPARE(sheet->editor()->toPlainText(), QStringLiteral("draft\n• "));
        sheet->editor()->setPlainText(QStringLiteral("  Key terms  \n"));
        sheet->boldToggle()->click();
        sheet->saveButton()->click();
        QTRY_VERIFY(!f.view->textBoxEditor());
        const TextBox saved = f.stored().pages[0].textBoxes.front();
        QCOMPARE(saved.text, QStringLiteral("Key terms"));
        QCOMPARE(saved.isBold, std::optional<bool>(true));
        QCOMPARE(saved.isItalic, std::nullopt);
        QCOMPARE(f.uploads.size(), size_t(1));
        QVERIFY(!f.view->pageTurnLocked());

        // Bold off is stored as absent; blank text removes the box; Cancel writes nothing.
        f.view->canvas()->textBoxViews().front()->editButton()->click();
        f.view->textBoxEditor()->cancelButton()->click();
        QTRY_VERIFY(!f.view->textBoxEditor());
        QCOMPARE(f.uploads.size(), size_t(1));
        f.view->canvas()->textBoxViews().front()->editButton()->click();
        QVERIFY(f.view->textBoxEditor()->boldToggle()->isChecked());
        f.view->textBoxEditor()->boldToggle()->click();
        f.view->textBoxEditor()->saveButton()->click();
        QTRY_VERIFY(!f.view->textBoxEditor());
        QCOMPARE(f.stored().pages[0].textBoxes.front().isBold, std::nullopt);
        f.view->canvas()->textBoxViews().front()->editButton()->click();
        f.view->textBoxEditor()->editor()->setPlainText(QStringLiteral(" \n  "));
        f.view->textBoxEditor()->saveButton()->click();
        QTRY_VERIFY(!f.view->textBoxEditor());
        QVERIFY(f.stored().pages[0].textBoxes.empty());
    }

    void toolbarFitsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("allInRow");
        // The page view in a main window 1440, 1120 and 900 wide, and at the window's least width.
        QTest::newRow("1440") << 1207 << true;
        QTest::newRow("1120") << 887 << false;
        QTest::newRow("900") << 667 << false;
        QTest::newRow("860") << 627 << false;
    }

    void toolbarFitsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, allInRow);
        Fixture f;
        f.ws->editData(
            [](WorkspaceSnapshot& s) { s.notebooks.front().title = QStringLiteral("Organic chemistry, second term"); });
        f.view->resize(width, 600);
        f.show();
        QCOMPARE(f.view->width(), width);
        QWidget* toolbar = f.view->toolbar();
        QList<QWidget*> shown;
        for (QWidget* w : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible())
                shown << w;
        }
        // Nothing is cut off or drawn over another.
        for (int i = 0; i < shown.size(); ++i) {
            const QRect a = shown[i]->geometry();
            QVERIFY2(toolbar->rect().contains(a), qPrintable(shown[i]->metaObject()->className()));
            QVERIFY2(a.width() >= shown[i]->minimumSizeHint().width(),
                qPrintable(QStringLiteral("%1 %2 %3<%4")
                               .arg(plainTextOf(shown[i]->toolTip()), shown[i]->property("text").toString())
                               .arg(a.width())
                               .arg(shown[i]->minimumSizeHint().width())));
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!a.intersects(shown[j]->geometry()),
                    qPrintable(QStringLiteral("%1 over %2").arg(shown[i]->toolTip(), shown[j]->toolTip())));
        }
        // Every tool is in the row or in "More tools", which Tab reaches.
        QCOMPARE(f.view->moreToolsButton()->isVisible(), !allInRow);
        f.view->fillMoreMenu();
        QStringList inMenu;
        for (const QAction* a : f.view->moreToolsMenu()->actions()) {
            if (a->isSeparator())
                continue;
            inMenu << a->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            // Each entry shows its tool's symbol, a submenu's too.
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
        const QStringList tools { "tablecells", "mic", "rectangle.split.2x1", "wand.and.stars",
            "clock.arrow.circlepath", "square.and.arrow.up.on.square", "rectangle.stack", "square.and.arrow.up",
            "play.rectangle" };
        for (const QString& symbol : tools) {
            QAbstractButton* button = f.view->button(symbol);
            QVERIFY2(button->isVisible() != inMenu.contains(plainTextOf(button->toolTip())), qPrintable(symbol));
        }
        QVERIFY(f.view->livingPageMenu()->menuAction()->isVisible());
        if (!allInRow)
            QVERIFY(f.view->moreToolsButton()->focusPolicy() & Qt::TabFocus);
        // The title stays readable: at least a few letters before the tools gave way.
        QVERIFY(f.view->toolbar()->findChild<QLabel*>()->width() >= 40);
    }

    // Fitting the toolbar to a new width reckons each level's width from the row as it stands: a
    // tool that ends in "More tools" is never shown on the way (showing every tool to hide it again
    // laid the row out once for each level tried, a good part of a page's first frame).
    void fittingTheToolbarShowsNoToolItHides()
    {
        Fixture f;
        f.view->resize(627, 600);
        f.show();
        struct Shown : QObject {
            QSet<QObject*> shown;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    shown.insert(watched);
                return false;
            }
        } shown;
        const QList<QWidget*> tools = f.view->toolbar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* tool : tools)
            tool->installEventFilter(&shown);
        for (const int width : { 667, 700, 887, 667 }) {
            shown.shown.clear();
            f.view->resize(width, 600);
            QCOMPARE(f.view->width(), width);
            for (QWidget* tool : tools)
                QVERIFY2(!tool->isHidden() || !shown.shown.contains(tool), qPrintable(tool->toolTip()));
        }
        // At the widest the rarer tools are back in the row.
        f.view->resize(1207, 600);
        QVERIFY(!f.view->moreToolsButton()->isVisible());
        QVERIFY(f.view->button(QStringLiteral("play.rectangle"))->isVisible());
    }

    void textBoxEditorFromTheKeyboard()
    {
        Fixture f;
        f.ws->addTextBox(f.openID, 0, QStringLiteral("draft"));
        f.show();
        // Escape cancels: nothing written, nothing uploaded.
        f.view->canvas()->textBoxViews().front()->editButton()->click();
        QTest::keyClicks(f.view->textBoxEditor()->editor(), QStringLiteral(" more"));
        QTest::keyClick(f.view->textBoxEditor()->editor(), Qt::Key_Escape);
        QTRY_VERIFY(!f.view->textBoxEditor());
        QCOMPARE(f.stored().pages[0].textBoxes.front().text, QStringLiteral("draft"));
        QVERIFY(f.uploads.empty());
        // Return writes a line break in the text; Ctrl+Return saves.
        f.view->canvas()->textBoxViews().front()->editButton()->click();
        QVERIFY(QTest::qWaitForWindowActive(f.view->textBoxEditor()));
        QPlainTextEdit* editor = f.view->textBoxEditor()->editor();
        // The footer names both keys, so nobody looks for a Return that saves.
        QCOMPARE(f.view->textBoxEditor()->keysHintText(),
            QStringLiteral("Return starts a new line · Ctrl+Return saves · Esc cancels"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("line two"));
        QVERIFY(f.view->textBoxEditor());
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!f.view->textBoxEditor());
        QCOMPARE(f.stored().pages[0].textBoxes.front().text, QStringLiteral("draft\nline two"));
        QCOMPARE(f.uploads.size(), size_t(1));
    }

    void pageTurnShowsBothPagesThenTheNewOne()
    {
        Fixture f(2);
        f.show();
        f.view->button(QStringLiteral("chevron.right"))->click();
        // The canvas holds the new page at once; the turn only covers it while it runs.
        QCOMPARE(f.view->canvas()->page().id, f.stored().pages[1].id);
        QVERIFY(f.view->isTurningPage());
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        // Zooming keeps the page: no turn.
        f.view->zoomIn();
        QVERIFY(!f.view->isTurningPage());
    }

    // The pages either side of the one shown are drawn ahead once it is on screen: turning to
    // one, and back, draws no page again.
    void turnedToPageWasDrawnAhead()
    {
        InkLayerCache::shared().clear();
        Fixture f(3);
        f.view->turnPage(1);
        f.show();
        InkCanvas* canvas = f.view->canvas();
        const std::vector<NotePage> pages = f.stored().pages;
        for (size_t i : { size_t(0), size_t(2) }) {
            QTRY_VERIFY(InkLayerCache::shared().contains(
                pages[i], canvas->pageRectFor(pages[i]).size(), canvas->devicePixelRatioF()));
        }
        const int drawn = canvas->rasterCount();
        QVERIFY(drawn >= 1);
        f.view->button(QStringLiteral("chevron.right"))->click();
        QCOMPARE(canvas->page().id, pages[2].id);
        f.view->button(QStringLiteral("chevron.left"))->click();
        QCOMPARE(canvas->page().id, pages[1].id);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        QCOMPARE(canvas->rasterCount(), drawn);
    }

    // The focus strip, the lecture audio band and the add-text panel slide down from under the
    // toolbar while fading, and go back up the same way; under reduced motion they are simply
    // there and gone.
    void bandsSlideFromTheTopEdge_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("reduce");
        for (const bool reduce : { false, true }) {
            for (const char* which : { "strip", "audio", "add text" })
                QTest::addRow("%s%s", which, reduce ? ", reduced motion" : "") << QString::fromLatin1(which) << reduce;
        }
    }
    void bandsSlideFromTheTopEdge()
    {
        QFETCH(QString, which);
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Fixture f(2, 1);
        auto* bar = new QWidget;
        bar->setMinimumHeight(44);
        f.view->setAudioBar(bar);
        f.show();

        QWidget* band = switchBand(f, which, true);
        QVERIFY(band->isVisible());
        auto* transition = band->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(transition);
        if (reduce) {
            QVERIFY(!transition->isRunning());
            QVERIFY(transition->effect()->isAtRest());
            switchBand(f, which, false);
            QVERIFY(band->isHidden());
            return;
        }
        QVERIFY(transition->isRunning());
        auto* animation = transition->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(transition->effect()->opacity(), 0.0);
        QCOMPARE(transition->effect()->shift(), QPointF(0, -band->sizeHint().height()));
        QCOMPARE(transition->effect()->scale(), 1.0);
        animation->setCurrentTime(60);
        const qreal opacity = transition->effect()->opacity();
        const qreal shift = transition->effect()->shift().y();
        QVERIFY2(opacity > 0.1 && opacity < 0.95, qPrintable(QString::number(opacity)));
        QVERIFY2(shift < 0 && shift > -band->sizeHint().height(), qPrintable(QString::number(shift)));
        animation->resume();
        QTRY_VERIFY(!transition->isRunning());
        QVERIFY(transition->effect()->isAtRest());
        QVERIFY(!transition->effect()->isEnabled()); // nothing drawn through the effect once still
        if (which == u"add text")
            QVERIFY(f.view->addTextField()->hasFocus());

        switchBand(f, which, false);
        QVERIFY(transition->isLeaving());
        QVERIFY(band->isVisible());
        // Keys are back on the page at once, not in a panel on its way out.
        QVERIFY(!band->isAncestorOf(QApplication::focusWidget()));
        animation->pause();
        animation->setCurrentTime(60);
        QVERIFY(transition->effect()->shift().y() < 0);
        QVERIFY(transition->effect()->opacity() < 0.95);
        animation->resume();
        QTRY_VERIFY(band->isHidden());
        QVERIFY(!transition->isRunning());
    }

    // Every turn brings the new page in from the trailing edge and sends the old one towards the
    // leading edge, turning back as well; a right-to-left language mirrors both.
    void pageTurnComesFromTheTrailingEdge_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("forward") << 0 << 1 << false;
        QTest::newRow("back") << 1 << 0 << false;
        QTest::newRow("forward, right to left") << 0 << 1 << true;
        QTest::newRow("back, right to left") << 1 << 0 << true;
    }
    void pageTurnComesFromTheTrailingEdge()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, rightToLeft);
        MotionSettingScope motion(false, ColorScheme::light);
        Fixture f(2);
        if (rightToLeft)
            f.view->setLayoutDirection(Qt::RightToLeft);
        f.view->setCurrentPageIndex(from);
        f.show();
        f.view->turnPage(to);
        QVERIFY(f.view->isTurningPage());
        auto* turn = f.view->findChild<PageTurnOverlay*>();
        QVERIFY(turn);
        auto* animation = turn->findChild<QVariantAnimation*>();
        animation->pause();
        const qreal trailing = rightToLeft ? -1 : 1;
        animation->setCurrentTime(0);
        QCOMPARE(turn->incomingOpacity(), 0.0);
        QCOMPARE(turn->outgoingPosition().x(), 0.0);
        const qreal start = turn->incomingPosition().x();
        QVERIFY2(trailing * start > 100, qPrintable(QString::number(start)));
        animation->setCurrentTime(90);
        const qreal incoming = turn->incomingPosition().x();
        QVERIFY2(
            trailing * incoming > 0 && trailing * incoming < trailing * start, qPrintable(QString::number(incoming)));
        QVERIFY(trailing * turn->outgoingPosition().x() < 0);
        QVERIFY(turn->incomingOpacity() > 0.1 && turn->incomingOpacity() < 0.95);
        animation->resume();
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        QCOMPARE(f.view->canvas()->page().id, f.stored().pages[size_t(to)].id);
    }

    // A frame of the turn draws only the two page pictures taken as it began, placed on whole
    // device pixels: the canvas under it is not repainted. A key during the turn acts on the page
    // it turns to, and once the turn ends the page shows exactly as it does at rest.
    void pageTurnFramesOnlyPlaceItsPictures()
    {
        MotionSettingScope motion(false, ColorScheme::light);
        Fixture f(3);
        f.view->setCurrentPageIndex(1);
        f.show();
        f.view->turnPage(0);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        const QImage atRest = f.view->grab().toImage();
        f.view->turnPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);

        f.view->turnPage(0);
        auto* turn = f.view->findChild<PageTurnOverlay*>();
        QVERIFY(turn && turn->isVisible());
        QVERIFY(turn->testAttribute(Qt::WA_OpaquePaintEvent));
        auto* animation = turn->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCoreApplication::processEvents();
        PaintRecorder canvas(f.view->canvas());
        PaintRecorder overlay(turn);
        const qreal dpr = turn->devicePixelRatioF();
        for (const int ms : { 40, 90, 160 }) {
            animation->setCurrentTime(ms);
            turn->repaint();
            const qreal incoming = turn->incomingPosition().x() * dpr;
            const qreal outgoing = turn->outgoingPosition().x() * dpr;
            QCOMPARE(incoming, std::round(incoming));
            QCOMPARE(outgoing, std::round(outgoing));
        }
        QVERIFY(!overlay.painted.isEmpty());
        QVERIFY2(canvas.painted.isEmpty(), "the canvas under the turn was repainted");

        // A key while the turn runs goes on from the page it turns to.
        QTest::keyClick(f.view.get(), Qt::Key_Right);
        QCOMPARE(f.view->canvas()->page().id, f.stored().pages[1].id);
        animation->resume();
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        f.view->turnPage(0);
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        QCOMPARE(f.view->grab().toImage(), atRest);
    }

    // A frame of the turn draws again only where the pages were and where they are now: the
    // ground round them stays as drawn, and the window shows what drawing all of it would.
    void pageTurnRepaintsOnlyWhereThePagesMove()
    {
        MotionSettingScope motion(false, ColorScheme::light);
        Fixture f(2);
        f.show();
        f.view->turnPage(1);
        auto* turn = f.view->findChild<PageTurnOverlay*>();
        QVERIFY(turn && turn->isVisible());
        auto* animation = turn->findChild<QVariantAnimation*>();
        animation->pause();
        const auto frameAt = [&](int ms) {
            animation->setCurrentTime(ms);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        };
        frameAt(0);
        // Early on, the ground on the leading side is left alone.
        QVERIFY(turn->pagesArea().boundingRect().left() > 0);
        for (const auto& [from, to] : { std::pair { 0, 30 }, std::pair { 90, 120 }, std::pair { 250, 280 } }) {
            frameAt(from);
            const QRegion before = turn->pagesArea();
            PaintRecorder overlay(turn);
            frameAt(to);
            const QRegion after = turn->pagesArea();
            QVERIFY(!overlay.painted.isEmpty());
            QCOMPARE(overlay.painted, before + after);
        }
        // After those frames the window shows what a frame drawing the whole overlay draws.
        const auto* shown = static_cast<const QImage*>(turn->window()->backingStore()->paintDevice());
        const qreal dpr = shown->devicePixelRatio();
        const QRect area(turn->mapTo(turn->window(), QPoint(0, 0)) * dpr, turn->size() * dpr);
        QCOMPARE(shown->copy(area).convertToFormat(QImage::Format_RGB32),
            turn->grab().toImage().convertToFormat(QImage::Format_RGB32));
        animation->resume();
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
    }

    // A turn begins from the page exactly as the window showed it, wherever it was scrolled to:
    // the old page's picture holds the page and its shadow as drawn, on the same device pixels.
    void pageTurnBeginsFromThePageAsShown_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("scrolled");
        QTest::newRow("forward") << 0 << 1 << 0;
        QTest::newRow("back") << 1 << 0 << 0;
        QTest::newRow("forward, scrolled down") << 0 << 1 << 120;
        QTest::newRow("forward, scrolled to the end") << 0 << 1 << -1;
    }
    void pageTurnBeginsFromThePageAsShown()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, scrolled);
        MotionSettingScope motion(false, ColorScheme::light);
        Fixture f(2);
        f.ws->addTextBox(f.openID, 0, QStringLiteral("first page"));
        f.ws->addTextBox(f.openID, 1, QStringLiteral("second page"));
        f.view->setCurrentPageIndex(from);
        f.show();
        QScrollBar* bar = f.view->scrollArea()->verticalScrollBar();
        bar->setValue(scrolled < 0 ? bar->maximum() : scrolled);
        QVERIFY(bar->value() > 0 || scrolled == 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QWidget* area = f.view->scrollArea()->viewport();
        const auto onScreen = [area] {
            const auto* shown = static_cast<const QImage*>(area->window()->backingStore()->paintDevice());
            const qreal dpr = shown->devicePixelRatio();
            return shown->copy(QRect(area->mapTo(area->window(), QPoint(0, 0)) * dpr, area->size() * dpr))
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage before = onScreen();

        f.view->turnPage(to);
        auto* turn = f.view->findChild<PageTurnOverlay*>();
        QVERIFY(turn && turn->isVisible());
        auto* animation = turn->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        // The translucent edge of the page's rounded corners over its shadow is blended onto the
        // transparent picture first, then onto the ground: a level or two apart from blending it
        // onto the ground at once. Nothing else may differ.
        const int difference = test::colourDifference(onScreen(), before);
        QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
        animation->resume();
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
        QCOMPARE(bar->value(), 0);
    }

    // A turn's first frame draws the turn and what the turn changed (the counter, the page
    // buttons), not the rest of the view: the scroll bar and the other tools stay as drawn.
    void pageTurnFirstFrameLeavesTheRestOfTheViewAlone()
    {
        MotionSettingScope motion(false, ColorScheme::light);
        Fixture f(3);
        f.show();
        QScrollBar* bar = f.view->scrollArea()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        std::vector<std::pair<QString, std::unique_ptr<PaintRecorder>>> untouched;
        untouched.emplace_back(QStringLiteral("scroll bar"), std::make_unique<PaintRecorder>(bar));
        for (const char* tool : { "mic", "rectangle.split.2x1", "plus.magnifyingglass", "minus.magnifyingglass" })
            untouched.emplace_back(
                QString::fromLatin1(tool), std::make_unique<PaintRecorder>(f.view->button(QString::fromLatin1(tool))));
        auto* turn = f.view->findChild<PageTurnOverlay*>();
        PaintRecorder overlay(turn);
        PaintRecorder previous(f.view->button(QStringLiteral("chevron.left")));

        f.view->turnPage(1);
        QVERIFY(f.view->isTurningPage());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCOMPARE(overlay.painted, QRegion(turn->rect()));
        QVERIFY(!previous.painted.isEmpty()); // enabled now
        for (const auto& [name, recorder] : untouched)
            QVERIFY2(recorder->painted.isEmpty(), qPrintable(name));
        QTRY_VERIFY_WITH_TIMEOUT(!f.view->isTurningPage(), 3000);
    }

    // The view's own ground, hairline and separators take a new theme at once: the window shows
    // what drawing the view afresh draws.
    void themeChangeRepaintsTheWholeView()
    {
        MotionSettingScope motion(false, ColorScheme::light);
        Fixture f(2);
        f.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        PaintRecorder view(f.view.get());
        motion.desktop.set(ColorScheme::dark, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QVERIFY(view.painted.contains(QRect(0, f.view->toolbar()->geometry().bottom() + 1, f.view->width(), 1)));
        const auto* shown = static_cast<const QImage*>(f.view->backingStore()->paintDevice());
        const qreal dpr = shown->devicePixelRatio();
        QCOMPARE(shown->copy(QRect(QPoint(0, 0), f.view->size() * dpr)).convertToFormat(QImage::Format_RGB32),
            f.view->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void pageTurnIsInstantUnderReducedMotion()
    {
        MotionSettingScope motion(true, ColorScheme::light);
        Fixture f(2);
        f.show();
        f.view->turnPage(1);
        QVERIFY(!f.view->isTurningPage());
        QCOMPARE(f.view->canvas()->page().id, f.stored().pages[1].id);
    }

    void textBoxDeleteAndMoveFromTheCanvas()
    {
        Fixture f;
        f.ws->addTextBox(f.openID, 0, QStringLiteral("one"));
        f.ws->addTextBox(f.openID, 0, QStringLiteral("two"));
        f.show();
        f.view->canvas()->textBoxViews().front()->deleteButton()->click();
        QCOMPARE(f.stored().pages[0].textBoxes.size(), size_t(1));
        QCOMPARE(f.stored().pages[0].textBoxes.front().text, QStringLiteral("two"));
        f.view->canvas()->textBoxViews().front()->editButton()->click();
        f.view->textBoxEditor()->deleteButton()->click();
        QTRY_VERIFY(!f.view->textBoxEditor());
        QVERIFY(f.stored().pages[0].textBoxes.empty());
        QCOMPARE(f.uploads.size(), size_t(2));
    }

    void livingPagesFromTheMenu_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("today") << 0 << "today"
                               << "Today snapshot";
        QTest::newRow("week") << 1 << "week"
                              << "This week snapshot";
        QTest::newRow("session") << 2 << "session"
                                 << "Focus session";
    }
    void livingPagesFromTheMenu()
    {
        QFETCH(int, entry);
        Fixture f(2);
        f.view->livingPageMenu()->actions()[entry]->trigger();
        const Notebook nb = f.stored();
        QCOMPARE(nb.pages.size(), size_t(3));
        QVERIFY(nb.pages[2].live);
        QTEST(nb.pages[2].live->type, "type");
        QTEST(nb.pages[2].title.value_or(QString()), "title");
        QCOMPARE(f.view->currentPageIndex(), 2);
        QVERIFY(f.view->canvas()->livingCard());
        QCOMPARE(f.uploads.size(), size_t(1));
        QCOMPARE(f.uploads[0], nb);
    }

    void studyHelpTextLandsOnTheShownPage()
    {
        Fixture f(3);
        f.view->setCurrentPageIndex(9);
        f.view->insertTextOnPage(QStringLiteral("An answer"));
        QCOMPARE(f.stored().pages[2].textBoxes.size(), size_t(1));
        QCOMPARE(f.uploads.size(), size_t(1));
        // Blank text changes nothing; the upload is still requested.
        f.view->insertTextOnPage(QStringLiteral("  \n"));
        QCOMPARE(f.stored().pages[2].textBoxes.size(), size_t(1));
        QCOMPARE(f.uploads.size(), size_t(2));
    }

    void recordingsAreStoredOnTheirPage()
    {
        Fixture f(2);
        const QString firstPage = f.stored().pages[0].id;
        QVERIFY(!pageRecording::attach(*f.ws, QStringLiteral("lecture.m4a"), f.openID, QStringLiteral("no-such-page")));
        QVERIFY(!pageRecording::attach(*f.ws, QStringLiteral("lecture.m4a"), QStringLiteral("missing"), firstPage));
        QVERIFY(!f.stored().pages[0].recordingFileName && !f.stored().pages[1].recordingFileName);
        // The page is found by id: moved to second place meanwhile, it still gets its recording.
        f.view->movePageLater();
        QVERIFY(pageRecording::attach(*f.ws, QStringLiteral("lecture.m4a"), f.openID, firstPage));
        QCOMPARE(f.stored().pages[1].recordingFileName, std::optional<QString>(QStringLiteral("lecture.m4a")));
        QVERIFY(!f.stored().pages[0].recordingFileName);
        QVERIFY(f.view->canvas()->audioBadge());
        // Saved to the workspace file, not only in memory.
        Workspace reread(f.dir.filePath(QStringLiteral("workspace.json")), f.clock);
        QCOMPARE(reread.data().notebooks.front().pages[1].recordingFileName,
            std::optional<QString>(QStringLiteral("lecture.m4a")));
    }

    void splitView()
    {
        Fixture f(2, 2); // notebooks: Biology, Other 2, Other 1
        const QString other = f.ws->data().notebooks[1].id;
        f.show();
        f.view->button(QStringLiteral("rectangle.split.2x1"))->click();
        QVERIFY(f.view->splitMode());
        QCOMPARE(f.view->splitNotebookID(), std::optional<QString>(other));
        QVERIFY(f.view->splitPane()->isVisible());
        QVERIFY(f.view->focusStrip()->isVisible());
        QCOMPARE(f.view->splitPane()->pageLabel(), QStringLiteral("Page 1 of 1"));
        QVERIFY(!f.view->splitPane()->previousButton()->isEnabled());
        QVERIFY(!f.view->splitPane()->nextButton()->isEnabled());

        // A table deleted in the pane goes from the pane's notebook and page, and that notebook
        // is uploaded.
        f.ws->addTable(other, 0, 2, 2);
        f.ws->addTable(f.openID, 0, 2, 2);
        f.view->splitPane()->canvas()->tableViews().front()->deleteButton()->click();
        QCOMPARE(tableCount(f.stored(other).pages[0]), size_t(0));
        QCOMPARE(tableCount(f.stored().pages[0]), size_t(1));
        QCOMPARE(f.uploads.size(), size_t(1));
        QCOMPARE(f.uploads[0].id, other);
        // The pane offers no text-box edits.
        f.ws->addTextBox(other, 0, QStringLiteral("read only here"));
        QMenu menu;
        f.view->splitPane()->canvas()->textBoxViews().front()->fillContextMenu(menu);
        QVERIFY(menu.isEmpty());

        // Choosing the open notebook shows it in both columns, each at its own page.
        f.view->chooseSplitNotebook(f.openID);
        f.view->turnPage(1);
        QCOMPARE(f.view->splitPane()->pageLabel(), QStringLiteral("Page 1 of 2"));
        QVERIFY(f.view->splitPane()->nextButton()->isEnabled());
        f.view->splitPane()->nextButton()->click();
        QCOMPARE(f.view->splitPaneIndex(), 1);

        // Closing keeps the notebook and page for the next time.
        f.view->splitPane()->closeButton()->click();
        QVERIFY(!f.view->splitMode());
        QVERIFY(!f.view->splitPane()->isVisible());
        f.view->toggleSplit();
        QCOMPARE(f.view->splitNotebookID(), std::optional<QString>(f.openID));
        QCOMPARE(f.view->splitPaneIndex(), 1);
    }

    void splitWithOneNotebookShowsItTwice()
    {
        Fixture f(3);
        f.view->turnPage(2);
        f.view->toggleSplit();
        QCOMPARE(f.view->splitNotebookID(), std::optional<QString>(f.openID));
        QCOMPARE(f.view->splitPaneIndex(), 0);
        // Pages removed below the pane's page: it shows the last one.
        f.view->chooseSplitNotebook(f.openID);
        f.view->splitPane()->nextButton()->click();
        f.view->splitPane()->nextButton()->click();
        QCOMPARE(f.view->splitPaneIndex(), 2);
        f.ws->deletePage(f.openID, 2);
        QCOMPARE(f.view->splitPaneIndex(), 1);
        QCOMPARE(f.view->splitPane()->pageLabel(), QStringLiteral("Page 2 of 2"));
    }

    // The split pane takes the theme's colours as it is made and when the theme changes, without
    // telling the rest of the app that the theme changed: every screen and motion would redraw.
    void splitPaneColoursItselfAlone()
    {
        MotionSettingScope motion(false, ColorScheme::dark);
        QSignalSpy changes(&Appearance::shared(), &Appearance::changed);
        Fixture f(2);
        f.view->toggleSplit();
        QCOMPARE(changes.size(), 0);
        QLabel* label = nullptr;
        for (QLabel* candidate : f.view->splitPane()->findChildren<QLabel*>())
            if (candidate->text() == f.view->splitPane()->pageLabel())
                label = candidate;
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), kavoriInkSoft(ColorScheme::dark));
        motion.desktop.set(ColorScheme::light, false);
        QCOMPARE(label->palette().color(QPalette::WindowText), kavoriInkSoft(ColorScheme::light));
    }

    void focusStripFollowsTheTimer()
    {
        Fixture f;
        f.view->toggleSplit();
        SplitFocusStrip* strip = f.view->focusStrip();
        QCOMPARE(strip->statusText(), QStringLiteral("Focus"));
        QCOMPARE(strip->button()->text(), QStringLiteral("Start focus"));
        QVERIFY(strip->taskText().isEmpty());
        strip->button()->click();
        QVERIFY(f.ws->running());
        QCOMPARE(strip->button()->text(), QStringLiteral("Pause"));
        strip->button()->click();
        QVERIFY(!f.ws->running());
    }

    void hostedSheetsLockPageTurns()
    {
        Fixture f(2);
        QSignalSpy help(f.view.get(), &NotebookPageView::studyHelpRequested);
        QSignalSpy present(f.view.get(), &NotebookPageView::presentRequested);
        QSignalSpy close(f.view.get(), &NotebookPageView::closeRequested);
        f.view->button(QStringLiteral("wand.and.stars"))->click();
        f.view->button(QStringLiteral("play.rectangle"))->click();
        f.view->button(QStringLiteral("back"))->click();
        QCOMPARE(help.size(), 1);
        QCOMPARE(present.size(), 1);
        QCOMPARE(close.size(), 1);
        f.view->setSheetOpen(true);
        QVERIFY(!f.view->button(QStringLiteral("chevron.right"))->isEnabled());
        f.view->setSheetOpen(false);
        QVERIFY(f.view->button(QStringLiteral("chevron.right"))->isEnabled());

        // The mic shows the band the screen placed, and its symbol stays filled on a recorded page.
        auto* bar = new QWidget;
        f.view->setAudioBar(bar);
        QSignalSpy shown(f.view.get(), &NotebookPageView::audioBarShownChanged);
        f.view->button(QStringLiteral("mic"))->click();
        QVERIFY(f.view->showingAudioBar());
        QCOMPARE(shown.size(), 1);
        QVERIFY(f.uploads.empty());
    }

    // A notebook standing in for one whose pages were not read yet (a light first sync, offline
    // since) says its pages are on their way; study help, the presentation and the export wait
    // for them and produce nothing from the blank page. Once they came, all three work.
    void aStandInHoldsWhatWouldReadItsPages()
    {
        Fixture f;
        f.ws->editData([&](WorkspaceSnapshot& data) { data.notebooks.front().awaitingPages = true; });
        f.show();
        const QString target = f.dir.filePath(QStringLiteral("Biology.pdf"));
        QStringList alerts;
        f.pdfUi.chooseFile = [&](QWidget*, const QString&) -> std::optional<QString> { return target; };
        f.pdfUi.alert = [&](QWidget*, const QString& message) { alerts << message; };
        QSignalSpy help(f.view.get(), &NotebookPageView::studyHelpRequested);
        QSignalSpy present(f.view.get(), &NotebookPageView::presentRequested);
        const QStringList readers { QStringLiteral("wand.and.stars"), QStringLiteral("play.rectangle"),
            QStringLiteral("square.and.arrow.up") };

        QTRY_VERIFY(f.view->awaitingPagesBand()->isVisible());
        QCOMPARE(f.view->awaitingPagesText()->text(), QStringLiteral("Pages are still on their way…"));
        for (const QString& tool : readers) {
            QVERIFY2(!f.view->button(tool)->isEnabled(), qPrintable(tool));
            f.view->button(tool)->click();
        }
        // Asked for directly (as a shortcut would), the export tells why instead of saving.
        f.view->exportPDF();
        QCOMPARE(help.size(), 0);
        QCOMPARE(present.size(), 0);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(alerts,
            QStringList { QStringLiteral("“Biology” can’t be exported yet: its pages are still on their way.") });
        // The page itself can still be written on: that edit is merged into the pages once read.
        QVERIFY(f.view->button(QStringLiteral("character.textbox"))->isEnabled());

        // The pages arrive.
        f.ws->editData([&](WorkspaceSnapshot& data) {
            Notebook& book = data.notebooks.front();
            book.awaitingPages.reset();
            book.pages.front().title = QStringLiteral("Cells");
            book.pages.push_back(NotePage::defaultPage());
        });
        QTRY_VERIFY(f.view->awaitingPagesBand()->isHidden());
        for (const QString& tool : readers) {
            QVERIFY2(f.view->button(tool)->isEnabled(), qPrintable(tool));
            f.view->button(tool)->click();
        }
        QCOMPARE(help.size(), 1);
        QCOMPARE(present.size(), 1);
        QCOMPARE(alerts.size(), 1);
        QVERIFY(TempDir::read(target).startsWith("%PDF"));
    }

    void exportThroughTheSaveDialog()
    {
        Fixture f(3);
        const QString target = f.dir.filePath(QStringLiteral("Biology.pdf"));
        QString proposed;
        f.pdfUi.chooseFile = [&](QWidget*, const QString& path) -> std::optional<QString> {
            proposed = path;
            return target;
        };
        f.pdfUi.alert = [](QWidget*, const QString& message) { QFAIL(qPrintable(message)); };
        f.view->button(QStringLiteral("square.and.arrow.up"))->click();
        QVERIFY(proposed.endsWith(QStringLiteral("/Biology.pdf")));
        QVERIFY(TempDir::read(target).startsWith("%PDF"));
        QVERIFY(f.uploads.empty());
    }
};

QTEST_MAIN(TestNotebookPageView)
#include "TestNotebookPageView.moc"
