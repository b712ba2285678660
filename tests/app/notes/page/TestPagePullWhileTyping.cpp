// Two devices of one account against the in-process local service: the Notes screen of the first
// shows a notebook page while someone types on it, and a pull brings the other device's edits of
// the same notebook. What is typed, its caret and selection and the page shown stay; the pulled
// pages repaint; pages whose edits have not reached the service keep them.
#include "app/notes/library/NotesView.h"
#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PageTableView.h"
#include "app/notes/page/PageTextBoxView.h"
#include "app/notes/page/TableCellView.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/ui/KavoriButton.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"
#include "core/notes/DocumentLibrary.h"
#include "core/notes/NotebookMerge.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FaultyNetwork.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

const QString email = QStringLiteral("ada@example.com");

// One installation signed in to the shared account: its network (which can refuse notebook
// saves), client, workspace and account session.
struct Device {
    FaultyNetwork network;
    bool refuseNotebookSaves = false;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;

    bool signIn(ServiceFixture& service, bool firstOfTheAccount)
    {
        network.policy = [this](const QByteArray& method, const QString& path) {
            const bool save = method == "PUT" && path.startsWith(QLatin1String("/api/notes"));
            return save && refuseNotebookSaves ? FaultyNetwork::Fault::refused : FaultyNetwork::Fault::none;
        };
        if (firstOfTheAccount)
            api = service.signedInApp(email, { &network }, QStringLiteral("Ada"));
        else
            api = ServiceAccounts::signIn(*service.service, email, { &network });
        if (!api)
            return false;
        ws = std::make_unique<Workspace>(WorkspaceSnapshot {}, Clock::system());
        session = std::make_unique<AccountSession>(*api, *ws);
        return true;
    }

    // The notebook the test works on (earlier tests' notebooks stay on the service).
    QString notebookID;
    const Notebook& notebook() const
    {
        const std::vector<Notebook>& all = ws->data().notebooks;
        const auto it = std::find_if(all.begin(), all.end(), [this](const Notebook& n) { return n.id == notebookID; });
        return it == all.end() ? all.front() : *it;
    }
    // Sends the notebook; true once no upload of it is left unconfirmed (an edit's own upload
    // may be on its way already, in which case this copy follows it).
    bool upload()
    {
        runVoid(session->notebooks().uploadNotebook(notebook()));
        return QTest::qWaitFor([this] { return !unsent(); }, 10000);
    }
    void pull() { runVoid(session->notebooks().pullNotebooks()); }
    bool unsent() const { return session->notebooks().hasUnsavedUpload(notebook().id); }
};

QStringList boxTexts(const NotePage& page)
{
    QStringList texts;
    for (const TextBox& box : page.textBoxes)
        texts << box.text;
    return texts;
}

const NotePage* pageWithID(const Notebook& notebook, const QString& id)
{
    for (const NotePage& page : notebook.pages) {
        if (page.id == id)
            return &page;
    }
    return nullptr;
}

// Where the typing happens on the first device.
enum class Typing { addTextField, textBoxEditor, tableCell, textBoxDeletedElsewhere };

} // namespace

Q_DECLARE_METATYPE(Typing)

class TestPagePullWhileTyping : public QObject {
    Q_OBJECT

    ServiceFixture m_service;
    Device m_a;
    Device m_b;

    // Both devices hold "Cell biology" with three pages, the second with a table and a text box.
    void startNotebook()
    {
        const Notebook made = m_a.ws->createNotebook(QStringLiteral("Cell biology"), "sage", "ruled");
        m_a.notebookID = made.id;
        m_a.ws->addPage(made.id, QStringLiteral("ruled"));
        m_a.ws->addPage(made.id, QStringLiteral("grid"));
        m_a.ws->addTable(made.id, 1, 3, 2);
        m_a.ws->addTextBox(made.id, 1, QStringLiteral("Mitosis"));
        QVERIFY2(m_a.upload(), qPrintable(m_a.ws->lastReceipt().value_or(QString())));
        // The service's id, when it gave the notebook another.
        if (m_a.notebook().id != made.id)
            m_a.notebookID = m_a.ws->data().notebooks.front().id;
        m_b.notebookID = m_a.notebookID;
        m_b.pull();
        QCOMPARE(m_b.notebook().id, m_a.notebookID);
        QVERIFY(samePagesForService(m_b.notebook().pages, m_a.notebook().pages));
    }

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
        QVERIFY(m_a.signIn(m_service, true));
        QVERIFY(m_b.signIn(m_service, false));
    }

    void cleanup() { m_a.refuseNotebookSaves = false; }

    void typingSurvivesAPull_data()
    {
        QTest::addColumn<Typing>("typing");
        QTest::newRow("add-text field") << Typing::addTextField;
        QTest::newRow("text box editor") << Typing::textBoxEditor;
        QTest::newRow("table cell the other device also changed") << Typing::tableCell;
        QTest::newRow("text box the other device deleted") << Typing::textBoxDeletedElsewhere;
    }

    // The other device puts a new page in front of the page being typed on and writes on that
    // page; the pull leaves the typing as it was and shows the other device's text beside it.
    void typingSurvivesAPull()
    {
        QFETCH(Typing, typing);
        startNotebook();
        if (QTest::currentTestFailed())
            return;
        const QString id = m_a.notebook().id;
        const QString pageID = m_a.notebook().pages[1].id;

        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        NotesView screen(*m_a.ws, library, *m_a.session, NotesCloudLink::forSession(*m_a.session), NotesViewHooks {});
        screen.resize(1120, 760);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        screen.state().openNotebook(id, 1);
        QTRY_VERIFY(screen.pageView());
        QPointer<NotebookPageView> view = screen.pageView();
        QTRY_VERIFY(!view->isRefreshing());
        QCOMPARE(view->pageCounterText(), QStringLiteral("Page 2 of 3"));

        // Typing "Prophase" by the keyboard, then selecting its last three letters.
        QPointer<QLineEdit> line;
        QPointer<QPlainTextEdit> plain;
        if (typing == Typing::addTextField) {
            view->button(QStringLiteral("character.textbox"))->click();
            line = view->addTextField();
            QTRY_VERIFY(line->hasFocus());
        } else if (typing == Typing::tableCell) {
            line = view->canvas()->tableViews().front()->cell(1, 1)->field();
            line->setFocus();
            QTRY_VERIFY(line->hasFocus());
        } else {
            view->canvas()->textBoxViews().front()->editButton()->click();
            QTRY_VERIFY(view->textBoxEditor());
            QVERIFY(QTest::qWaitForWindowActive(view->textBoxEditor()));
            plain = view->textBoxEditor()->editor();
            QTest::keyClick(plain, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(plain, Qt::Key_Space);
        }
        QWidget* field = line ? static_cast<QWidget*>(line.data()) : plain.data();
        QTest::keyClicks(field, QStringLiteral("Prophase"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        const auto typed = [&] { return line ? line->text() : plain->toPlainText(); };
        const auto selected = [&] { return line ? line->selectedText() : plain->textCursor().selectedText(); };
        const auto caret = [&] { return line ? line->cursorPosition() : plain->textCursor().position(); };
        const QString typedBefore = typed();
        const int caretBefore = caret();
        QCOMPARE(selected(), QStringLiteral("ase"));
        // The cell wrote every keystroke through; those uploads have ended.
        QTRY_VERIFY_WITH_TIMEOUT(!m_a.unsent(), 10000);

        // The other device: a page in front, "Anaphase" on the page being typed on, and the
        // cell or the box being typed in changed or deleted.
        m_b.ws->addPage(id, QStringLiteral("dotted"));
        m_b.ws->movePage(id, 3, 0);
        QCOMPARE(m_b.notebook().pages[2].id, pageID);
        m_b.ws->addTextBox(id, 2, QStringLiteral("Anaphase"));
        if (typing == Typing::tableCell) {
            const QString tableID = m_b.notebook().pages[2].tables->front().id;
            m_b.ws->updateTableCell(id, 2, tableID, 1, 1, QStringLiteral("Telophase"));
        } else if (typing == Typing::textBoxDeletedElsewhere) {
            m_b.ws->deleteTextBox(id, 2, m_b.notebook().pages[2].textBoxes.front().id);
        }
        QVERIFY(m_b.upload());

        m_a.pull();
        QCoreApplication::processEvents();

        // The same view shows the same page, now third, with the other device's text on it.
        QCOMPARE(screen.pageView(), view.data());
        QCOMPARE(m_a.notebook().pages.size(), size_t(4));
        QCOMPARE(view->currentPageIndex(), 2);
        QCOMPARE(screen.state().currentPageIndex(), 2);
        QCOMPARE(view->pageCounterText(), QStringLiteral("Page 3 of 4"));
        QCOMPARE(view->canvas()->page().id, pageID);
        QVERIFY2(boxTexts(view->canvas()->page()).contains(QStringLiteral("Anaphase")),
            qPrintable(boxTexts(view->canvas()->page()).join(u", ")));
        QVERIFY(!view->isTurningPage());
        // The typing is untouched: the same field, its text, selection, caret and focus.
        QVERIFY(field);
        QVERIFY(field->hasFocus());
        QCOMPARE(typed(), typedBefore);
        QCOMPARE(selected(), QStringLiteral("ase"));
        QCOMPARE(caret(), caretBefore);

        // Typing goes on where it was, then ends the way each field ends.
        QTest::keyClick(field, Qt::Key_End, plain ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClicks(field, QStringLiteral(" begins"));
        if (typing == Typing::addTextField)
            QTest::keyClick(field, Qt::Key_Return);
        else if (plain)
            QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!view->textBoxEditor());
        QTRY_VERIFY_WITH_TIMEOUT(!m_a.unsent(), 10000);

        const NotePage* mine = pageWithID(m_a.notebook(), pageID);
        QVERIFY(mine);
        const QStringList texts = boxTexts(*mine);
        QVERIFY2(texts.contains(QStringLiteral("Anaphase")), qPrintable(texts.join(u", ")));
        switch (typing) {
        case Typing::addTextField:
            QVERIFY2(texts.contains(QStringLiteral("Prophase begins")), qPrintable(texts.join(u", ")));
            QVERIFY(texts.contains(QStringLiteral("Mitosis")));
            break;
        case Typing::textBoxEditor:
        case Typing::textBoxDeletedElsewhere:
            QVERIFY2(texts.contains(QStringLiteral("Mitosis Prophase begins")), qPrintable(texts.join(u", ")));
            QVERIFY(!texts.contains(QStringLiteral("Mitosis")));
            break;
        case Typing::tableCell:
            QCOMPARE(mine->tables->front().cells[1][1], QStringLiteral("Prophase begins"));
            QCOMPARE(line->text(), QStringLiteral("Prophase begins"));
            break;
        }

        // The other device reads the same pages back.
        m_b.pull();
        QVERIFY(samePagesForService(m_b.notebook().pages, m_a.notebook().pages));
    }

    // An edit whose upload failed stays on its page through a pull, while the page another
    // device changed takes that change at once and repaints; the retry then brings both to the
    // service and to the other device.
    void unsentPagesKeepTheirEditsOtherPagesTakeThePull()
    {
        startNotebook();
        if (QTest::currentTestFailed())
            return;
        const QString id = m_a.notebook().id;

        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        NotesView screen(*m_a.ws, library, *m_a.session, NotesCloudLink::forSession(*m_a.session), NotesViewHooks {});
        screen.resize(1120, 760);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        screen.state().openNotebook(id, 2);
        QTRY_VERIFY(screen.pageView());
        NotebookPageView* view = screen.pageView();
        QTRY_VERIFY(!view->isRefreshing());

        // Written on the third page here while the service cannot be reached for saves.
        m_a.refuseNotebookSaves = true;
        m_a.ws->setLastReceipt(std::nullopt);
        view->button(QStringLiteral("character.textbox"))->click();
        QTRY_VERIFY(view->addTextField()->hasFocus());
        QTest::keyClicks(view->addTextField(), QStringLiteral("Krebs cycle"));
        QTest::keyClick(view->addTextField(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_a.ws->lastReceipt().has_value(), 10000);
        QVERIFY(m_a.unsent());
        // Back to the first page.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(view->currentPageIndex(), 0);

        // Meanwhile the other device writes on the first page.
        m_b.ws->addTextBox(id, 0, QStringLiteral("Glycolysis"));
        QVERIFY(m_b.upload());

        // The pull (its retry of the save refused again) takes the first page and keeps the third.
        m_a.pull();
        QVERIFY(m_a.unsent());
        QCOMPARE(boxTexts(m_a.notebook().pages[0]), QStringList { QStringLiteral("Glycolysis") });
        QCOMPARE(boxTexts(m_a.notebook().pages[2]), QStringList { QStringLiteral("Krebs cycle") });
        QCOMPARE(boxTexts(view->canvas()->page()), QStringList { QStringLiteral("Glycolysis") });
        QCOMPARE(view->canvas()->textBoxViews().size(), size_t(1));

        // Saves go through again: the next pull sends the merge, and the other device reads both.
        m_a.refuseNotebookSaves = false;
        m_a.pull();
        QVERIFY(!m_a.unsent());
        m_b.pull();
        QCOMPARE(boxTexts(m_b.notebook().pages[0]), QStringList { QStringLiteral("Glycolysis") });
        QCOMPARE(boxTexts(m_b.notebook().pages[2]), QStringList { QStringLiteral("Krebs cycle") });
        QVERIFY(samePagesForService(m_b.notebook().pages, m_a.notebook().pages));
    }
};

QTEST_MAIN(TestPagePullWhileTyping)
#include "TestPagePullWhileTyping.moc"
