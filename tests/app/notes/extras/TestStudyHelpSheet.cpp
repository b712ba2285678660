// The study tools sheet against the in-process local service and a fake model endpoint: the
// opt-in, study answers and failures, copying, adding to the page, and LaTeX from a page's ink
// and from a typed expression.
#include "ExtrasServiceFixture.h"
#include "app/notes/extras/MathPictures.h"
#include "app/notes/extras/StudyHelpSheet.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriSwitch.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "tests/support/FakeModelEndpoint.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Drives StudyHelpSheet through its own widgets and compares what it shows with what the fake
// model endpoint received. One endpoint and two services start in initTestCase and serve the whole
// run, while each test signs in a new user and opens a Sheet on that session's workspace. A
// request runs on the event loop, so the usual order is to set the model's reply, click, wait
// until isBusy() is false and then look. The model keeps its request list and its reply setting
// between tests, so tests count requests from a number taken beforehand and set an answer again
// after a refusal.
NotePage inkedPage()
{
    NotePage page = NotePage::defaultPage();
    InkStroke s;
    s.id = QStringLiteral("s1");
    s.color = QStringLiteral("#000000");
    s.width = 0.004;
    s.points = { { 0.2, 0.3, 1 }, { 0.8, 0.3, 1 } };
    page.strokes.push_back(s);
    return page;
}

// Opted in unless told otherwise. Passing an empty optional gives a workspace where the choice was
// never stored, which is a different state from a stored false.
WorkspaceSnapshot allowed(std::optional<bool> value = true)
{
    WorkspaceSnapshot snapshot;
    snapshot.aiHelpEnabled = value;
    return snapshot;
}

// The sheet with what it handed out.
struct Sheet {
    std::vector<QString> inserted;
    int closes = 0;
    // Declared last so that it is destroyed first, while the list and the counter its callbacks
    // write to still exist.
    std::unique_ptr<StudyHelpSheet> view;

    // The callbacks capture this, so a Sheet has to stay where it was built; moving it would leave
    // them writing to the old object. The session must outlive it too, because the sheet works on
    // that session's workspace.
    Sheet(SignedInSession& s, std::optional<NotePage> page = std::nullopt, bool canInsert = true)
    {
        // Left empty when canInsert is false. An empty function is how a caller says there is no
        // page to add to, and the sheet then has no add buttons.
        std::function<void(const QString&)> insert;
        if (canInsert)
            insert = [this](const QString& t) { inserted.push_back(t); };
        view = std::make_unique<StudyHelpSheet>(*s.workspace, *s.session, KavoriAccent::ocean,
            QStringLiteral("Cells have parts."), std::move(page), insert, [this] { ++closes; });
        view->show();
        // Key events and focus checks depend on the sheet being the active window; tests that type
        // through the focus widget also wait for the activation.
        QApplication::setActiveWindow(view.get());
    }
};

// The image a request to the model carried, as the PNG bytes.
QByteArray sentPng(const QJsonObject& request)
{
    // The picture is taken from the last part of the last message, so a text part before it does
    // not matter.
    const QJsonArray parts = request["messages"].toArray().last().toObject()["content"].toArray();
    const QString url = parts.last().toObject()["image_url"].toObject()["url"].toString();
    const QString prefix = QStringLiteral("data:image/png;base64,");
    // A request without a PNG data URL yields empty bytes. These decode to a null image, so the
    // caller's size comparison fails instead of passing by accident.
    return url.startsWith(prefix) ? QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()) : QByteArray();
}

} // namespace

// Qt Test runs the slots in declaration order on one object, so these members carry over from test
// to test and from data row to data row.
class TestStudyHelpSheet : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeModelEndpoint> m_model;
    // Started with the model's URL. Declared after m_model, so it is torn down before the endpoint
    // it talks to.
    ServiceFixture m_service;
    // Started without a model URL, for the row where the service itself has to turn the question
    // down.
    ServiceFixture m_unconfigured;
    int m_users = 0;

    // Counts up before use, so the first user is number 1. Data-driven tests call it again for
    // each row, which keeps a row from signing in to an account an earlier row used.
    QString nextEmail() { return QStringLiteral("study%1@example.com").arg(++m_users); }

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        m_model = std::make_unique<FakeModelEndpoint>();
        // The endpoint has to listen before m_service starts, since its URL is handed over in that
        // call.
        QVERIFY(m_model->listening());
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error, m_model->url()), qPrintable(error));
        QVERIFY2(m_unconfigured.startOnSystemClock(&error), qPrintable(error));
    }

    // A choice never made and a stored false must look the same to the user: both show the opt-in
    // card and hide the tabs.
    void theOptInComesFirst_data()
    {
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::newRow("absent") << std::optional<bool>();
        QTest::newRow("false") << std::optional(false);
    }
    void theOptInComesFirst()
    {
        QFETCH(std::optional<bool>, stored);
        SignedInSession s(allowed(stored));
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s);
        QVERIFY(sheet.view->optInCard()->isVisible());
        QVERIFY(!sheet.view->tabSwitch()->isVisible());
        // The list already holds requests from other tests, so the later check compares against
        // this count and not against zero.
        const size_t before = m_model->requests().size();
        sheet.view->optInSwitch()->click();
        // Checked with no wait after the click: the switch writes to the workspace at once, and
        // the card and tabs follow in the same step.
        QCOMPARE(s.workspace->data().aiHelpEnabled, std::optional(true));
        QVERIFY(!sheet.view->optInCard()->isVisible());
        QVERIFY(sheet.view->tabSwitch()->isVisible());
        QCOMPARE(sheet.view->tabSwitch()->selectedIndex(), 0);
        QCOMPARE(sheet.view->tabSwitch()->options(), (QStringList { "Study help", "Maths to LaTeX" }));
        QCOMPARE(m_model->requests().size(), before);
    }

    void aSuggestionIsTheQuestionSent()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s);
        // Text is already there so the test can tell that a suggestion replaces the question and
        // is not appended to it.
        sheet.view->questionField()->setText(QStringLiteral("something typed"));
        m_model->answerWith(QStringLiteral("Q1: What do cells have?"));
        sheet.view->suggestionButtons().at(1)->click();
        QCOMPARE(sheet.view->question(), QStringLiteral("Quiz me"));
        // No event loop has run since the click, so the busy state must be set inside the click
        // handler. If it came later, a quick second click could send another request.
        QVERIFY(sheet.view->isBusy());
        QVERIFY(!sheet.view->askButton()->isEnabled());
        QVERIFY(sheet.view->askButton()->text().isEmpty()); // the spinner shows instead
        for (KavoriButton* b : sheet.view->suggestionButtons())
            QVERIFY(!b->isEnabled());
        // The field stays usable on purpose: the next question can be typed during the wait, as
        // returnDoesNothingWhileARequestRuns does.
        QVERIFY(sheet.view->questionField()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        // The model gets both the question and the page text that Sheet passes to the constructor.
        QVERIFY(m_model->lastUserText().contains(QStringLiteral("Quiz me")));
        QVERIFY(m_model->lastUserText().contains(QStringLiteral("Cells have parts.")));
        QCOMPARE(sheet.view->answerLabel()->text(), QStringLiteral("Q1: What do cells have?"));
        QCOMPARE(sheet.view->askButton()->text(), QStringLiteral("Ask"));
    }

    void aBlankQuestionSendsNothing()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s);
        const size_t before = m_model->requests().size();
        // Blanks around a newline: a plain isEmpty() check would let this through, so the sheet
        // has to judge the trimmed text.
        sheet.view->questionField()->setText(QStringLiteral("  \n "));
        QVERIFY(!sheet.view->askButton()->isEnabled());
        // Return is a second way to ask that does not go through the button, so a disabled button
        // alone does not prove that nothing is sent.
        QTest::keyClick(sheet.view->questionField(), Qt::Key_Return);
        QVERIFY(!sheet.view->isBusy());
        QCOMPARE(m_model->requests().size(), before);
    }

    void returnDoesNothingWhileARequestRuns()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s);
        // Keeps the reply back, so the sheet stays busy for as long as the test needs and the
        // second Return surely falls into that time.
        m_model->hold(true);
        m_model->answerWith(QStringLiteral("First"));
        // Typed from the keyboard: focus lands in the question when the sheet takes it.
        QVERIFY(QTest::qWaitForWindowActive(sheet.view.get()));
        sheet.view->setFocus();
        QCOMPARE(QApplication::focusWidget(), sheet.view->questionField());
        // The blanks around the question are there for the trimming check further down.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("  Why?  "));
        const size_t before = m_model->requests().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(sheet.view->isBusy());
        // Waits until the first request has reached the model. Otherwise it might arrive during
        // the pause below and be mistaken for a second one.
        QTRY_COMPARE_WITH_TIMEOUT(m_model->requests().size(), before + 1, 10000);
        sheet.view->questionField()->setText(QStringLiteral("Another"));
        QTest::keyClick(sheet.view->questionField(), Qt::Key_Return);
        // Proving that nothing was sent needs some time in which a wrongly sent request could
        // arrive.
        QTest::qWait(300);
        QCOMPARE(m_model->requests().size(), before + 1);
        // The hold is lifted as well as the waiting request released, so that requests in later
        // tests are not kept back.
        m_model->hold(false);
        m_model->release();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        QVERIFY(m_model->lastUserText().contains(QStringLiteral("Why?")));
        // Together with the line before, this shows that the leading blanks were cut: "Why?" is in
        // the text sent, but not with two blanks in front.
        QVERIFY(!m_model->lastUserText().contains(QStringLiteral("  Why?")));
        // The arriving answer must leave alone what was typed while the request ran.
        QCOMPARE(sheet.view->question(), QStringLiteral("Another"));
        QCOMPARE(sheet.view->studyAnswer(), std::optional(QStringLiteral("First")));
    }

    // The first row knows the whole message, because the service words it. The second gives just
    // the common start, and the test then asks for some text after it.
    void failuresKeepTheOldAnswer_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("modelStatus");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no endpoint") << false << 200
                                     << "Study help failed: AI help is not set up on this Kavori service.";
        QTest::newRow("model refuses") << true << 500 << "Study help failed: ";
    }
    void failuresKeepTheOldAnswer()
    {
        QFETCH(bool, configured);
        QFETCH(int, modelStatus);
        QFETCH(QString, prefix);
        SignedInSession s(allowed());
        QVERIFY(s.signIn(configured ? m_service : m_unconfigured, nextEmail()));
        Sheet sheet(s);
        // An earlier answer is made in the configured row alone, so the later has_value() check
        // covers both sides: a failure keeps an answer that was there and does not invent one.
        if (configured) {
            m_model->answerWith(QStringLiteral("Earlier answer"));
            sheet.view->setQuestion(QStringLiteral("First"));
            sheet.view->askButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        }
        m_model->refuseWith(modelStatus);
        sheet.view->setQuestion(QStringLiteral("Second"));
        sheet.view->askButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        // Ends the refusal, both for the ask at the end of this test and for later tests, since
        // they share the model.
        m_model->answerWith(QString());
        // Must come before the lines below, which dereference the optional; a failed QVERIFY
        // returns from the test.
        QVERIFY(sheet.view->errorMessage());
        QVERIFY2(sheet.view->errorMessage()->startsWith(prefix), qPrintable(*sheet.view->errorMessage()));
        QVERIFY(sheet.view->errorMessage()->size() > QStringLiteral("Study help failed: ").size());
        QCOMPARE(sheet.view->errorLine()->text(), *sheet.view->errorMessage());
        QCOMPARE(sheet.view->studyAnswer().has_value(), configured);
        // The line survives a tab switch and clears when the next request starts.
        sheet.view->setTab(StudyHelpSheet::Tab::latex);
        sheet.view->setTab(StudyHelpSheet::Tab::study);
        QVERIFY(sheet.view->errorLine()->isVisible());
        sheet.view->askButton()->click();
        // Looked at before any reply can arrive, so it is the start of the request that clears the
        // message and not its success.
        QVERIFY(!sheet.view->errorMessage());
        // Lets the request finish before the sheet and its session are destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
    }

    void copyAndAddToPage()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s);
        // The ampersand shows that copying and adding pass on the plain answer, neither escaped
        // nor read as a shortcut marker.
        m_model->answerWith(QStringLiteral("Cells & parts"));
        sheet.view->setQuestion(QStringLiteral("Summarize"));
        sheet.view->askButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);

        sheet.view->copyAnswerButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Cells & parts"));
        QCOMPARE(sheet.view->copyAnswerButton()->text(), QStringLiteral("Copied"));
        // The session's clock moves only when told to. The first copy is at 0 ms and the second at
        // 1000 ms; after the next step it is 2000 ms, when the first copy's reset is due.
        s.clock.advance(std::chrono::milliseconds(1000));
        sheet.view->copyAnswerButton()->click();
        s.clock.advance(std::chrono::milliseconds(1000));
        // The first copy's reset ends the state, two seconds after the first copy.
        QCOMPARE(sheet.view->copyAnswerButton()->text(), QStringLiteral("Copy"));

        sheet.view->addAnswerButton()->click();
        QCOMPARE(sheet.inserted, std::vector<QString> { QStringLiteral("Cells & parts") });
        // Adding to the page also closes the sheet, and reports that exactly once.
        QCOMPARE(sheet.closes, 1);
    }

    void withoutInsertThereIsNoAddButton()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s, std::nullopt, false);
        // Without an insert function the accessors return null, so code using them has to check
        // before it clicks.
        QVERIFY(!sheet.view->addAnswerButton());
        QVERIFY(!sheet.view->addLatexButton());
        QVERIFY(QTest::qWaitForWindowActive(sheet.view.get()));
        sheet.view->questionField()->setFocus();
        // Sent to the question field and not to the sheet, to show that a focused line edit does
        // not swallow Escape.
        QTest::keyClick(sheet.view->questionField(), Qt::Key_Escape);
        QCOMPARE(sheet.closes, 1);
    }

    void latexFromThePageInk()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s, inkedPage());
        sheet.view->setTab(StudyHelpSheet::Tab::latex);
        QVERIFY(sheet.view->inkBlock()->isVisible());
        // The "Or" refers to the ink block shown with it; latexFromATypedExpression checks the
        // other wording for a page without ink.
        QCOMPARE(
            sheet.view->mathHint()->text(), QStringLiteral("Or type an expression below to convert it into LaTeX."));
        // The reply comes wrapped in $$ signs. The label, the clipboard and the inserted text
        // below must all be without them.
        m_model->answerWith(QStringLiteral("$$\\int_0^\\pi \\sin x\\,dx$$"));
        sheet.view->inkButton()->click();
        QCOMPARE(sheet.view->inkButton()->text(), QStringLiteral("Converting ink…"));
        // Both ways to LaTeX share one busy state, so converting ink also blocks the typed
        // expression.
        QVERIFY(!sheet.view->convertButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        QCOMPARE(sheet.view->latexLabel()->text(), QStringLiteral("\\int_0^\\pi \\sin x\\,dx"));
        const QImage sent = QImage::fromData(sentPng(m_model->requests().back()), "PNG");
        // Uses the app's own helper with the same page proportions, so the expected size follows
        // the page's shape and is not a fixed number.
        const double height = mathPictures::inkHeight(inkedPage().widthToHeightRatio());
        QCOMPARE(sent.size(), QSize(1440, int(std::lround(height * 2))));
        // The stroke runs from 0.2 to 0.8 of the width at 0.3 of the height. On 1440 pixels that
        // is x 288 to 1152, so the middle, 720, at 0.3 of the picture's height must be ink.
        QCOMPARE(sent.pixelColor(720, int(sent.height() * 0.3)), QColor(Qt::black));

        sheet.view->copyLatexButton()->click();
        QCOMPARE(sheet.view->copyLatexButton()->text(), QStringLiteral("Copied LaTeX"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\\int_0^\\pi \\sin x\\,dx"));
        sheet.view->addLatexButton()->click();
        QCOMPARE(sheet.inserted, std::vector<QString> { QStringLiteral("\\int_0^\\pi \\sin x\\,dx") });
    }

    void latexFromATypedExpression()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        // A default page has no strokes, so there is nothing to convert: the ink block is hidden
        // and the hint mentions drawing first.
        Sheet sheet(s, NotePage::defaultPage());
        sheet.view->setTab(StudyHelpSheet::Tab::latex);
        QVERIFY(!sheet.view->inkBlock()->isVisible());
        QCOMPARE(sheet.view->mathHint()->text(),
            QStringLiteral("Draw handwritten maths on a page or type an expression below to convert it into LaTeX."));
        sheet.view->mathField()->setText(QStringLiteral("   "));
        QVERIFY(!sheet.view->convertButton()->isEnabled());
        m_model->answerWith(QStringLiteral("x^{2}"));
        sheet.view->mathField()->setText(QStringLiteral("  x squared \n"));
        // Return converts just as the button does, and the blanks and newline around the text do
        // not stop it.
        QTest::keyClick(sheet.view->mathField(), Qt::Key_Return);
        QVERIFY(sheet.view->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        QCOMPARE(sheet.view->latexOutput(), std::optional(QStringLiteral("x^{2}")));
        // A typed expression also reaches the model as a picture, here of a fixed size and
        // independent of the page.
        QCOMPARE(QImage::fromData(sentPng(m_model->requests().back()), "PNG").size(), QSize(1280, 360));
        // The conversion does not tidy up the field: the user's text stays exactly as entered.
        QCOMPARE(sheet.view->mathInput(), QStringLiteral("  x squared \n"));

        m_model->refuseWith(500);
        sheet.view->convertButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        m_model->answerWith(QString());
        QVERIFY(sheet.view->errorMessage()->startsWith(QStringLiteral("LaTeX conversion failed: ")));
        // As with study answers, a failed conversion leaves the earlier result in place.
        QCOMPARE(sheet.view->latexOutput(), std::optional(QStringLiteral("x^{2}")));
    }

    // Each keystroke changes the sheet (the buttons follow the text), and so may the workspace
    // meanwhile: the field keeps its focus and its caret where the typing left it.
    void typingKeepsTheFieldFocusAndCaret_data()
    {
        QTest::addColumn<bool>("maths");
        QTest::newRow("question") << false;
        QTest::newRow("maths expression") << true;
    }
    void typingKeepsTheFieldFocusAndCaret()
    {
        QFETCH(bool, maths);
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s, inkedPage());
        if (maths)
            sheet.view->setTab(StudyHelpSheet::Tab::latex);
        QLineEdit* field = maths ? sheet.view->mathField() : sheet.view->questionField();
        QVERIFY(QTest::qWaitForWindowActive(sheet.view.get()));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("abc"));
        // Moves the caret from 3 to 2, between b and c. At the end of the text, a caret wrongly
        // reset to the end would go unnoticed.
        QTest::keyClick(field, Qt::Key_Left);
        // Writes the value that is already stored, and the next line edits a part unrelated to the
        // sheet; neither kind of edit may disturb the typing.
        s.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
        s.workspace->editData([](WorkspaceSnapshot& d) { d.parkingLot.clear(); });
        // Goes to whatever has the focus now, not to field, so a lost focus or a replaced field
        // shows up.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QStringLiteral("abXc"));
        // The X went in at 2, so the caret stands right behind it at 3.
        QCOMPARE(field->cursorPosition(), 3);
        QVERIFY((maths ? sheet.view->convertButton() : sheet.view->askButton())->isEnabled());
    }

    // Turning the tools off and on, switching tabs, an answer and a copy all change the sheet in
    // place: its widgets stay the same ones.
    void changesKeepTheSheetsWidgets()
    {
        SignedInSession s(allowed());
        QVERIFY(s.signIn(m_service, nextEmail()));
        Sheet sheet(s, inkedPage());
        const QList<QWidget*> parts { sheet.view->questionField(), sheet.view->askButton(), sheet.view->answerLabel(),
            sheet.view->copyAnswerButton(), sheet.view->tabSwitch(), sheet.view->mathField(), sheet.view->inkButton(),
            sheet.view->latexLabel(), sheet.view->errorLine(), sheet.view->optInSwitch(),
            sheet.view->suggestionButtons().first() };
        // A QPointer turns null when its widget is deleted. A new widget at the same address
        // therefore cannot pass for the old one, as it could with a raw pointer.
        QList<QPointer<QWidget>> kept;
        for (QWidget* w : parts)
            kept << QPointer(w);
        // Catches widgets added beside the kept ones, which the pointer comparison would miss.
        const int children = int(sheet.view->findChildren<QWidget*>().size());

        sheet.view->optInSwitch()->click(); // hidden while on; turned off through the workspace
        // The sheet has to follow a change made elsewhere in the workspace, not just its own
        // switch.
        s.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = false; });
        QVERIFY(sheet.view->optInCard()->isVisible());
        sheet.view->optInSwitch()->click();
        QVERIFY(sheet.view->tabSwitch()->isVisible());
        m_model->answerWith(QStringLiteral("An answer"));
        sheet.view->setQuestion(QStringLiteral("Why?"));
        sheet.view->askButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.view->isBusy(), 10000);
        sheet.view->copyAnswerButton()->click();
        sheet.view->setTab(StudyHelpSheet::Tab::latex);
        sheet.view->setMathInput(QStringLiteral("x"));
        sheet.view->setTab(StudyHelpSheet::Tab::study);
        // deleteLater() takes effect when this event is delivered. Sending it now makes replaced
        // widgets really go, so their pointers are null before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        for (qsizetype i = 0; i < kept.size(); ++i)
            QVERIFY2(kept[i] == parts[i], qPrintable(QString::number(i)));
        QCOMPARE(int(sheet.view->findChildren<QWidget*>().size()), children);
        QCOMPARE(sheet.view->answerLabel()->text(), QStringLiteral("An answer"));
        // Still "Copied" in spite of the real time spent, because nobody advanced the session's
        // clock.
        QCOMPARE(sheet.view->copyAnswerButton()->text(), QStringLiteral("Copied"));
    }
};

QTEST_MAIN(TestStudyHelpSheet)
#include "TestStudyHelpSheet.moc"
