// The help sheet: its cards, the search field, closing by Done and Escape, and the mirrored
// layout for Arabic.
#include "app/help/HelpSheetView.h"
#include "app/ui/KavoriButton.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTest>

using namespace kavori;

namespace {

// The texts of a card's shown labels, top to bottom.
QStringList texts(QWidget* card)
{
    QStringList list;
    // isHidden() is true only for a label that is hidden itself. isVisible() would be false for
    // every label of a sheet that was never shown, as in cardsShowTheirTexts, and the list would
    // come out empty.
    for (QLabel* label : card->findChildren<QLabel*>()) {
        if (!label->isHidden())
            list.append(label->text());
    }
    return list;
}

QStringList cardNames(const HelpSheetView& sheet)
{
    QStringList list;
    // A card's object name carries the topic's id after the first colon. section() from field 1
    // returns everything behind that colon, so an id with a colon of its own stays whole.
    for (QWidget* card : sheet.cards())
        list.append(card->objectName().section(QLatin1Char(':'), 1));
    return list;
}

} // namespace

// Each test builds its own sheet from a language, a callback for closing and a folder of help
// files. The folder m_dir is shared and only read after initTestCase; tests that need other files,
// or change them, use a folder of their own.
class TestHelpSheet : public QObject {
    Q_OBJECT

    test::TempDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // The three topics cover a body without a summary, a summary without a body, and steps.
        // Only en.json is written, so a sheet in another language shows these English topics as
        // well.
        m_dir.write(QStringLiteral("Help/en.json"), R"({"topics": [
            {"id": "plain", "title": "Plain <b>title</b>", "summary": "", "body": "Line one\nLine two"},
            {"id": "bare", "title": "Bare", "summary": "Only a summary"},
            {"id": "steps", "title": "Steps", "summary": "S", "steps": ["First", "Second"]}]})");
    }

    void cardsShowTheirTexts()
    {
        HelpSheetView sheet(
            AppLanguage::en, [] {}, nullptr, m_dir.path());
        QCOMPARE(cardNames(sheet), (QStringList { "plain", "bare", "steps" }));
        const QList<QWidget*> cards = sheet.cards();
        // An empty summary shows no line; the title is shown as written, not as markup.
        QCOMPARE(texts(cards[0]), (QStringList { "Plain <b>title</b>", "Line one\nLine two" }));
        // QLabel guesses the format by default and would render the <b> in the title as bold, so
        // each label has to be set to plain text.
        for (QLabel* label : cards[0]->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        // No body: title and summary only.
        QCOMPARE(texts(cards[1]), (QStringList { "Bare", "Only a summary" }));
        QCOMPARE(texts(cards[2]), (QStringList { "Steps", "S", "• First\n• Second" }));
    }

    void typingFilters()
    {
        HelpSheetView sheet(
            AppLanguage::en, [] {}, nullptr, m_dir.path());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        sheet.searchField()->setFocus();
        // query() returns the text exactly as typed, blanks and capitals included, while the match
        // ignores both: " SECOND " finds the step "Second".
        QTest::keyClicks(sheet.searchField(), QStringLiteral(" SECOND "));
        QCOMPARE(sheet.query(), QStringLiteral(" SECOND "));
        QCOMPARE(cardNames(sheet), QStringList { "steps" });
        // The field has to be emptied first, or the next keys would be added to the old query.
        sheet.searchField()->clear();
        QTest::keyClicks(sheet.searchField(), QStringLiteral("nothing like it"));
        QVERIFY(sheet.cards().isEmpty());
        sheet.searchField()->clear();
        QCOMPARE(cardNames(sheet), (QStringList { "plain", "bare", "steps" }));
    }

    // Typing and reading the files again set the cards in place: a listed topic keeps its card
    // and the field keeps the focus and the caret; a topic that is gone takes its card along.
    void cardsStayWhileTyping()
    {
        // Uses its own folder because en.json is rewritten below, which would change the topics
        // for the other tests.
        test::TempDir dir;
        dir.write(QStringLiteral("Help/en.json"), R"({"topics": [
            {"id": "timer", "title": "Timer", "summary": "Rounds"},
            {"id": "notes", "title": "Notes", "body": "Pages"}]})");
        HelpSheetView sheet(
            AppLanguage::en, [] {}, nullptr, dir.path());
        sheet.show();
        // Waits for an active window, not just an exposed one: hasFocus() below is true only in
        // the active window.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        // QPointer turns null when its widget is deleted, so the test can tell a card that was
        // kept from one that was destroyed or replaced.
        const QPointer<QWidget> timer = sheet.cards().at(0);
        const QPointer<QWidget> notes = sheet.cards().at(1);
        sheet.searchField()->setFocus();
        QTest::keyClicks(sheet.searchField(), QStringLiteral("pag"));
        QCOMPARE(sheet.cards(), QList<QWidget*> { notes.data() });
        QTest::keyClick(sheet.searchField(), Qt::Key_Backspace);
        QTest::keyClick(sheet.searchField(), Qt::Key_Backspace);
        QTest::keyClick(sheet.searchField(), Qt::Key_Backspace);
        // The timer card was filtered out by "pag", yet the same widget returns, in its place
        // before the notes.
        QCOMPARE(sheet.cards(), (QList<QWidget*> { timer.data(), notes.data() }));
        QTest::keyClicks(sheet.searchField(), QStringLiteral("rounds"));
        QVERIFY(sheet.searchField()->hasFocus());
        // The caret stands after the six letters of "rounds"; a field that was rebuilt or refilled
        // while typing could lose it.
        QCOMPARE(sheet.searchField()->cursorPosition(), 6);

        // The files change while the sheet is away; it reads them again when it comes back.
        dir.write(QStringLiteral("Help/en.json"), R"({"topics": [
            {"id": "timer", "title": "Timer", "summary": "Rounds and breaks", "body": "Start"},
            {"id": "sync", "title": "Sync", "summary": "Rounds on every device"}]})");
        sheet.hide();
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        // The deletion may need a turn of the event loop, so this retries instead of checking
        // once.
        QTRY_VERIFY(!notes);
        QCOMPARE(cardNames(sheet), (QStringList { "timer", "sync" }));
        QCOMPARE(sheet.cards().first(), timer.data());
        // The kept card shows the new summary and gains a line for a body it did not have before.
        // "rounds" still filters, and the new topic is listed because its summary contains the
        // word.
        QCOMPARE(texts(timer), (QStringList { "Timer", "Rounds and breaks", "Start" }));
        QCOMPARE(sheet.query(), QStringLiteral("rounds"));
    }

    void languageChangeKeepsQuery()
    {
        test::TempDir dir;
        dir.write(QStringLiteral("Help/en.json"), R"({"topics": [{"id": "e", "title": "Timer"}]})");
        dir.write(QStringLiteral("Help/fr.json"),
            R"({"topics": [{"id": "f", "title": "Minuteur"}, {"id": "g", "title": "Notes"}]})");
        HelpSheetView sheet(
            AppLanguage::en, [] {}, nullptr, dir.path());
        // "minut" matches "Minuteur" but not "Timer", so the sheet is empty in English and lists
        // one card in French. "Notes" stays out, which shows that the query is applied to the new
        // topics too.
        sheet.setQuery(QStringLiteral("minut"));
        QVERIFY(sheet.cards().isEmpty());
        sheet.setLanguage(AppLanguage::fr);
        QCOMPARE(sheet.query(), QStringLiteral("minut"));
        QCOMPARE(cardNames(sheet), QStringList { "f" });
    }

    void doneAndEscapeClose()
    {
        // Counts the calls of the close callback: the button and Escape must each add exactly one,
        // and Escape has to work while the search field has the focus.
        int closes = 0;
        HelpSheetView sheet(
            AppLanguage::en, [&closes] { ++closes; }, nullptr, m_dir.path());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QTest::mouseClick(sheet.doneButton(), Qt::LeftButton);
        QCOMPARE(closes, 1);
        sheet.searchField()->setFocus();
        QTest::keyClick(sheet.searchField(), Qt::Key_Escape);
        QCOMPARE(closes, 2);
        // The sheet never hides itself: its presenter does.
        QVERIFY(sheet.isVisible());
    }

    void arabicIsMirrored()
    {
        HelpSheetView sheet(
            AppLanguage::ar, [] {}, nullptr, m_dir.path());
        sheet.resize(580, 520);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QCOMPARE(sheet.layoutDirection(), Qt::RightToLeft);
        QLabel* title = nullptr;
        for (QLabel* label : sheet.findChildren<QLabel*>()) {
            // The title is found by its English text although the sheet is Arabic, since this test
            // installs no translation. Only the layout follows the language here.
            if (label->text() == QStringLiteral("Kavori Help"))
                title = label;
        }
        QVERIFY(title);
        // "Done" at the left edge, the title at the right.
        QVERIFY(sheet.doneButton()->geometry().right() < title->mapTo(&sheet, QPoint(0, 0)).x());
        QLabel* cardTitle = sheet.cards().first()->findChildren<QLabel*>().first();
        // A label may store a left alignment that Qt flips in a right-to-left layout.
        // visualAlignment() gives the side the text really appears on.
        QVERIFY(QStyle::visualAlignment(cardTitle->layoutDirection(), cardTitle->alignment()) & Qt::AlignRight);

        // Built while the Arabic sheet still exists, which shows that the direction belongs to
        // each sheet and is not set for the whole application.
        HelpSheetView english(
            AppLanguage::en, [] {}, nullptr, m_dir.path());
        QCOMPARE(english.layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestHelpSheet)
#include "TestHelpSheet.moc"
