/*
 * Checks how pasted lists and CSV text become task drafts. Small helpers pass text to the importer
 * with one fixed instant and one Berlin calendar, so relative dates have constant answers, and the
 * slots compare the drafts with expected values. The tests move from line markers and raw CSV rows
 * to the two CSV layouts, one with TYPE and CONTENT columns and one found by its title column, and
 * then to dates. The last group feeds random, malformed and very large input, where the shared
 * shape check, the draft limit and elapsed time matter more than exact content.
 */
#include "core/kit/Text.h"
#include "core/tasks/TaskImporter.h"
#include "tests/support/Sanitizers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace kavori;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

const QTimeZone berlin("Europe/Berlin");
// Built from berlin during static initialisation, which follows the order of definition within a
// source file, so berlin must stay above it.
const DayCalendar calendar(berlin);

// 2025-03-14 10:00 in Berlin.
Instant fixedNow()
{
    return Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(10, 0), berlin));
}

// Reads a file below the directory named by KAVORI_TEST_DATA, which must be set for the fixture
// tests. A missing file ends the whole run through qFatal, because QVERIFY returns without a value
// and cannot be used in a function that returns a string.
QString fixture(const QString& name)
{
    QFile file(qEnvironmentVariable("KAVORI_TEST_DATA") + QStringLiteral("/tasks/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// The second argument holds titles of tasks that are already open; drafts that match one are
// flagged as duplicates.
std::vector<ImportedTaskDraft> plain(const QString& text, const QStringList& open = {})
{
    return TaskImporter::parsePlainList(text, open, fixedNow(), calendar);
}

// Serves both CSV layouts: the importer picks the layout from the header row, so the tests choose
// it by the header they write.
std::vector<ImportedTaskDraft> csv(
    const QString& text, const QString& defaultProject = QStringLiteral("Inbox"), const QStringList& open = {})
{
    return TaskImporter::parseTodoistCSV(text, defaultProject, open, fixedNow(), calendar);
}

// Keeps the order of the drafts, so one comparison covers their number, order and text.
QStringList titles(const std::vector<ImportedTaskDraft>& drafts)
{
    QStringList out;
    for (const ImportedTaskDraft& d : drafts)
        out.append(d.title);
    return out;
}

QStringList stepTitles(const ImportedTaskDraft& draft)
{
    QStringList out;
    for (const FocusSubtask& s : draft.subtasks)
        out.append(s.title);
    return out;
}

// What every draft promises, whatever the input.
void checkDraftShape(const ImportedTaskDraft& d)
{
    // A failed check returns from this function only. The test is still marked as failed, while
    // the calling loop goes on to the next draft.
    QVERIFY(!d.id.isNull());
    QVERIFY(!d.title.isEmpty());
    QCOMPARE(d.title, text::trimmed(d.title));
    // Limits count characters as text::characterCount does, not UTF-16 units, so size() would give
    // a different answer for flags or combined letters.
    QVERIFY(text::characterCount(d.title) <= 200);
    QVERIFY(!d.project.isEmpty());
    QVERIFY(text::characterCount(d.project) <= 80);
    QVERIFY(d.priority == u"High" || d.priority == u"Normal" || d.priority == u"Low");
    // A draft without a note holds no value; an empty string would be a second way to say the same
    // and is not allowed.
    if (d.note) {
        QVERIFY(!d.note->isEmpty());
        QVERIFY(text::characterCount(*d.note) <= 2000);
    }
    // The bounds are inclusive. A missing estimate is fine, but zero is not a way to express it.
    if (d.estimatedMinutes)
        QVERIFY(*d.estimatedMinutes >= 1 && *d.estimatedMinutes <= 240);
    QVERIFY(d.subtasks.size() <= 50);
}

std::optional<QString> some(const QString& s)
{
    return s;
}
// An integer such as some(30) picks this overload and is widened to qint64, so both sides of a
// QCOMPARE have the same optional type.
std::optional<qint64> some(qint64 v)
{
    return v;
}
// Typed empty values, for the same reason: QCOMPARE and the data columns need
// std::optional<QString> or std::optional<qint64>, not std::nullopt.
const std::optional<QString> noText;
const std::optional<qint64> noNumber;

} // namespace

// The class has no fields, so no slot depends on what another one left behind, and a single slot
// or row can be run alone.
class TestTaskImporter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- plain lists ---------------------------------------------------------------------

    void plainListFixture()
    {
        const auto drafts = plain(fixture(QStringLiteral("plain-list.txt")));
        QCOMPARE(titles(drafts),
            QStringList({ "Buy milk", "Call mum", "Read", "buy MILK", QString::fromUtf8("Écrire le résumé"),
                "10. Done already" }));
        for (const auto& d : drafts)
            checkDraftShape(d);
        // The day after fixedNow(): relative words in a list line are resolved against the instant
        // and calendar that plain() passes.
        QCOMPARE(drafts[1].dueDate, some(QStringLiteral("2025-03-15")));
        QCOMPARE(drafts[2].estimatedMinutes, some(30));
        QCOMPARE(drafts[2].project, QStringLiteral("Biology"));
        QCOMPARE(drafts[2].priority, QStringLiteral("High"));
        // Project and priority are plain strings in a draft, so they fall back to Inbox and Normal
        // instead of staying empty.
        QCOMPARE(drafts[0].project, QStringLiteral("Inbox"));
        QCOMPARE(drafts[0].priority, QStringLiteral("Normal"));
        QCOMPARE(drafts[4].project, QString::fromUtf8("Français"));
        QCOMPARE(drafts[4].estimatedMinutes, some(60));
        // Only index 3 is flagged: "buy MILK" equals "Buy milk" at index 0 when case is ignored.
        // The first of the two keeps a clear flag, and the second is still returned.
        const QList<bool> duplicates = { false, false, false, true, false, false };
        for (size_t i = 0; i < drafts.size(); ++i)
            QCOMPARE(drafts[i].isDuplicate, duplicates[qsizetype(i)]);
        // Each draft needs its own identity, because titles may repeat within one import.
        QVERIFY(drafts[0].id != drafts[1].id);
        QVERIFY(drafts[0].subtasks.empty());
        QCOMPARE(drafts[0].note, noText);
    }

    // Together the rows fix the order of removal. One number with a dot or parenthesis may come
    // first and needs whitespace after it. Bullets and checkboxes may then follow in any number
    // and mix; a bullet needs whitespace after it, a checkbox does not. What remains is the title.
    void markers_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title"); // empty: no draft
        QTest::newRow("number without space stays") << "1.Buy milk"
                                                    << "1.Buy milk";
        QTest::newRow("parenthesis number") << "2) Call"
                                            << "Call";
        // With no text behind it, the bullet itself stays as the title "-". A checkbox alone, in
        // the next row, leaves nothing and makes no draft.
        QTest::newRow("bullet alone") << "- "
                                      << "-";
        QTest::newRow("checkbox alone") << "[ ]"
                                        << "";
        // The markers go one after another: "1. ", then "- ", then "[x] ". A ticked box does not
        // drop the line; it is imported like an open one.
        QTest::newRow("number, bullet, checkbox") << "1. - [x] Read"
                                                  << "Read";
        // A number counts as a marker only at the start of the line, so behind a bullet it belongs
        // to the title.
        QTest::newRow("number after a bullet stays") << "- 1. Read"
                                                     << "1. Read";
        QTest::newRow("stacked bullets") << QString::fromUtf8("* • ◦ ▪ Deep") << "Deep";
        QTest::newRow("checkbox then bullet") << "[X] - Done"
                                              << "Done";
        QTest::newRow("checkbox without space") << "[x]Done"
                                                << "Done";
        QTest::newRow("number once only") << "1. 2. Two"
                                          << "2. Two";
        QTest::newRow("tab after number") << "3.\tTabbed"
                                          << "Tabbed";
        // The brackets may hold a space, x or X. Another mark leaves the line untouched, including
        // the dash inside, which does not act as a bullet.
        QTest::newRow("other checkbox mark stays") << "[-] Maybe"
                                                   << "[-] Maybe";
        // Removing both tokens would leave no title, so the full text is kept rather than losing
        // the line.
        QTest::newRow("only tokens keep text") << "tomorrow 30m"
                                               << "tomorrow 30m";
        QTest::newRow("blank") << " \t "
                               << "";
        QTest::newRow("bullet without space stays") << "-Dash"
                                                    << "-Dash";
    }

    void markers()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        const auto drafts = plain(line);
        if (title.isEmpty()) {
            QVERIFY(drafts.empty());
        } else {
            // A failed QCOMPARE leaves the slot here, so drafts[0] below is not read from an empty
            // vector.
            QCOMPARE(drafts.size(), size_t(1));
            QCOMPARE(drafts[0].title, title);
        }
    }

    void plainListLineEnds()
    {
        // CRLF, a lone CR and a lone LF each end a line, and no stray CR is left in a title.
        QCOMPARE(titles(plain("a\r\nb\rc\nd")), QStringList({ "a", "b", "c", "d" }));
        // The byte-order mark must go before markers are looked for; otherwise the dash would not
        // stand at the start and the title would keep an invisible character.
        QCOMPARE(titles(plain(QString(QChar(0xFEFF)) + "- First")), QStringList({ "First" }));
    }

    void longTitleIsCut()
    {
        const QString longTitle = QString(250, u'x');
        const auto drafts = plain(longTitle);
        QCOMPARE(drafts.size(), size_t(1));
        // The excess is cut off without an ellipsis or an error: 250 characters become the first
        // 200.
        QCOMPARE(drafts[0].title, QString(200, u'x'));
        // A character of several code points counts once.
        const QString flags = QString::fromUtf8("🇩🇪").repeated(201);
        // A flag is two code points and four UTF-16 units. The 201 flags hold 804 units, and 200
        // characters remain; a cut by units would stop after 50 flags.
        QCOMPARE(text::characterCount(plain(flags)[0].title), 200);
    }

    void duplicates()
    {
        // Case and inner spacing are ignored, so the open title with two spaces matches both first
        // lines. The blank open title must not match anything. Duplicates are only flagged, which
        // is why three drafts come back.
        const auto drafts = plain("essay draft\nEssay Draft\nNew one", { "Essay  draft", "   ", "Other" });
        QCOMPARE(drafts.size(), size_t(3));
        QVERIFY(drafts[0].isDuplicate);
        QVERIFY(drafts[1].isDuplicate);
        QVERIFY(!drafts[2].isDuplicate);
        // Without open tasks only the second of two equal titles is flagged.
        const auto twice = plain("Read\nread");
        QVERIFY(!twice[0].isDuplicate);
        QVERIFY(twice[1].isDuplicate);
    }

    // --- CSV rows ------------------------------------------------------------------------

    void csvRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        // Semicolons outnumber commas two to one, so the semicolon separates and "c,d" stays one
        // cell. The choice holds for the whole text, which keeps "3,4" together as well.
        QTest::newRow("semicolons win") << "a;b;c,d\n1;2;3,4"
                                        << QList<QStringList> { { "a", "b", "c,d" }, { "1", "2", "3,4" } };
        // One tab against one comma: on a tie the comma is used and the tab stays inside its cell.
        QTest::newRow("tab ties comma") << "a\tb,c\n1\t2,3" << QList<QStringList> { { "a\tb", "c" }, { "1\t2", "3" } };
        QTest::newRow("no delimiter reads comma") << "title\nx,y" << QList<QStringList> { { "title" }, { "x", "y" } };
        // Inside quotes, two quotes stand for one, so the cell reads a"b.
        QTest::newRow("doubled quote") << "h1,h2,h3\n1,\"a\"\"b\",3"
                                       << QList<QStringList> { { "h1", "h2", "h3" }, { "1", "a\"b", "3" } };
        // Delimiters and line breaks inside quotes are data. The CRLF in the cell arrives as a
        // single LF, so later steps see one kind of line break.
        QTest::newRow("quoted delimiter and line break")
            << "h,i\n\"x, y\",\"line\r\nbreak\"" << QList<QStringList> { { "h", "i" }, { "x, y", "line\nbreak" } };
        // A quote opens a quoted cell only as its very first character. After a space it is
        // ordinary text, the comma splits, and both quotes remain in the two cells.
        QTest::newRow("space before quote")
            << "h,i\n \"a,b\"" << QList<QStringList> { { "h", "i" }, { " \"a", "b\"" } };
        QTest::newRow("quote inside field") << "h\nab\"c" << QList<QStringList> { { "h" }, { "ab\"c" } };
        // Text behind the closing quote is appended to the cell, not dropped: "ab" followed by cd
        // gives abcd.
        QTest::newRow("text after closing quote") << "h\n\"ab\"cd" << QList<QStringList> { { "h" }, { "abcd" } };
        QTest::newRow("CR only") << "a,b\r1,2\r3,4" << QList<QStringList> { { "a", "b" }, { "1", "2" }, { "3", "4" } };
        QTest::newRow("CRLF") << "a,b\r\n1,2\r\n" << QList<QStringList> { { "a", "b" }, { "1", "2" } };
        // A row whose cells are all blank is left out, so the empty line, the lone comma and the
        // spaced comma produce nothing.
        QTest::newRow("blank and delimiter-only lines") << "a,b\n\n,\n  , \n1,2\n"
                                                        << QList<QStringList> { { "a", "b" }, { "1", "2" } };
        // Cells come back with their spaces; trimming is the business of the code that reads a
        // given column.
        QTest::newRow("fields stay untrimmed") << " a , b " << QList<QStringList> { { " a ", " b " } };
        // Rows are neither padded nor cut to the header's width, so whoever looks up a column must
        // check that the row is long enough.
        QTest::newRow("ragged rows") << "a,b,c\n1\n1,2,3,4"
                                     << QList<QStringList> { { "a", "b", "c" }, { "1" }, { "1", "2", "3", "4" } };
        // An open quote swallows delimiters and line breaks up to the end of the text, and the
        // unfinished row is still returned.
        QTest::newRow("lone quote takes the rest")
            << "a,b\n\"x,y\nz" << QList<QStringList> { { "a", "b" }, { "x,y\nz" } };
        // Text ending in a delimiter has one more, empty cell behind it.
        QTest::newRow("trailing delimiter") << "a,b," << QList<QStringList> { { "a", "b", "" } };
        QTest::newRow("empty quoted field") << "\"\",x" << QList<QStringList> { { "", "x" } };
        // No text means no rows at all, not one row with an empty cell.
        QTest::newRow("empty") << "" << QList<QStringList> {};
    }

    void csvRows()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        const std::vector<QStringList> got = TaskImporter::csvRows(text);
        QCOMPARE(QList<QStringList>(got.begin(), got.end()), rows);
    }

    // --- Todoist exports -----------------------------------------------------------------

    void todoistFixture()
    {
        // The default subject has spaces around it and the open title one at its end. The checks
        // below expect "Chemistry" without them and still find the duplicate.
        const auto drafts = csv(fixture(QStringLiteral("todoist-export.csv")), QStringLiteral(" Chemistry "),
            { "Read \"Molecules\" ch. 1 " });
        for (const auto& d : drafts)
            checkDraftShape(d);
        // "today" and "#French" stay in these titles: words in a CSV title are not taken as quick
        // tokens, unlike those in a plain list.
        QCOMPARE(titles(drafts),
            QStringList({ "Revise chapter 4 today", QString::fromUtf8("Lernen für die Prüfung, Teil 2"),
                QString::fromUtf8("Café vocabulary 📚 #French"), "Read \"Molecules\" ch. 1",
                "revise CHAPTER 4 today" }));

        const ImportedTaskDraft& revise = drafts[0];
        QCOMPARE(revise.priority, QStringLiteral("High"));
        QCOMPARE(revise.dueDate, some(QStringLiteral("2025-06-01"))); // "every monday" is not a date
        QCOMPARE(revise.estimatedMinutes, some(90));
        QCOMPARE(revise.project, QStringLiteral("Chemistry"));
        // The note gathers several sources, one below the other. Date text that could not be read
        // is kept here, and labels are written as lower-case words with a hash, so neither is lost
        // in the import.
        QCOMPARE(revise.note,
            some(QStringLiteral("Kinetics first, then equilibria\nevery monday\n#exam #urgent\n"
                                "Ask about \"resonance\", twice")));
        QCOMPARE(stepTitles(revise), QStringList({ "Draw the mechanisms", "SN1 vs SN2" }));
        for (const FocusSubtask& step : revise.subtasks) {
            QVERIFY(!step.completed);
            // Step ids are strings holding a UUID in upper case. Since fromString gives a null id
            // for text it cannot read, the next check proves that the string is well formed.
            QCOMPARE(step.id, step.id.toUpper());
            QVERIFY(QUuid::fromString(step.id).isNull() == false);
        }
        QVERIFY(!revise.isDuplicate);

        const ImportedTaskDraft& lernen = drafts[1];
        QCOMPARE(lernen.priority, QStringLiteral("High"));
        QCOMPARE(lernen.dueDate, some(QStringLiteral("2025-03-09")));
        QCOMPARE(lernen.estimatedMinutes, some(120));
        QCOMPARE(lernen.note, noText);

        const ImportedTaskDraft& cafe = drafts[2];
        QCOMPARE(cafe.priority, QStringLiteral("Normal"));
        // The date text "9 mars" gives no due date here and therefore turns up as the first line
        // of the note.
        QCOMPARE(cafe.dueDate, noText);
        QCOMPARE(cafe.estimatedMinutes, noNumber); // "mins" is not a unit the export writes
        QCOMPARE(cafe.note, some(QStringLiteral("9 mars\nLine one\nLine two")));

        const ImportedTaskDraft& read = drafts[3];
        QCOMPARE(read.priority, QStringLiteral("Low"));
        QCOMPARE(read.dueDate, some(QStringLiteral("2025-03-09")));
        QCOMPARE(read.estimatedMinutes, some(240));
        QVERIFY(read.isDuplicate); // an open task has this title

        QVERIFY(drafts[4].isDuplicate); // same as the first, apart from case and spacing
        QCOMPARE(drafts[4].priority, QStringLiteral("Normal"));
    }

    void todoistSteps()
    {
        // An indent above 1 makes a row a step of the task before it. The first such row has no
        // task to belong to, so it becomes a task itself and collects the steps that follow.
        QString text = QStringLiteral("TYPE,CONTENT,INDENT\nnote,orphan note,\ntask,Orphan step,2\n");
        // Odd steps get indent 2 and even ones indent 3; both end up in the same flat list. Step
        // 51 is one more than a draft may hold.
        for (int i = 1; i <= 51; ++i)
            text += QStringLiteral("task,Step %1,%2\n").arg(i).arg(i % 2 ? 2 : 3);
        // The middle row has nothing but bold marks around spaces, so its title is empty once the
        // markup is gone and no draft is made.
        text += QStringLiteral("task,Next,1\ntask,**  **,1\ntask,Last step,2\n");
        const auto drafts = csv(text);
        QCOMPARE(titles(drafts), QStringList({ "Orphan step", "Next" }));
        QCOMPARE(drafts[0].note, noText); // the note before any task is ignored
        QCOMPARE(drafts[0].subtasks.size(), size_t(50));
        // The first fifty steps are kept and the one after them is dropped without affecting the
        // task.
        QCOMPARE(drafts[0].subtasks.back().title, QStringLiteral("Step 50"));
        // An empty task row does not end the previous task's steps.
        QCOMPARE(stepTitles(drafts[1]), QStringList({ "Last step" }));
    }

    void todoistLabels_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("note");
        // Labels move from the title to the note, lower-cased and separated by a space, and the
        // bold marks around "today" disappear.
        QTest::newRow("labels and markup") << "Revise chapter 4 @exam @Urgent **today**"
                                           << "Revise chapter 4 today" << some(QStringLiteral("#exam #urgent"));
        // An at sign in the middle of a word starts no label, so the address stays whole.
        QTest::newRow("e-mail is no label") << "Mail ana@example.org"
                                            << "Mail ana@example.org" << noText;
        // Repeats are found after lower-casing, so @A adds nothing to @a. Hyphen and underscore
        // belong to the label's name.
        QTest::newRow("repeated label once") << "@a x @A @b-c_d"
                                             << "x" << some(QStringLiteral("#a #b-c_d"));
        QTest::newRow("non-ASCII label") << QString::fromUtf8("Üben @Prüfung") << QString::fromUtf8("Üben")
                                         << some(QString::fromUtf8("#prüfung"));
        // Without the labels no title is left, so the row makes no draft and its labels are not
        // kept anywhere.
        QTest::newRow("labels only") << "@one @two"
                                     << "" << noText;
    }

    void todoistLabels()
    {
        QFETCH(QString, content);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, note);
        // The content is placed inside quotes, so a comma in it would not split the cell; a quote
        // in it would have to be doubled.
        const auto drafts = csv(QStringLiteral("TYPE,CONTENT\ntask,\"%1\"").arg(content));
        if (title.isEmpty()) {
            QVERIFY(drafts.empty());
            return;
        }
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts[0].title, title);
        QCOMPARE(drafts[0].note, note);
    }

    // The number and the unit come from two cells. Whole positive numbers are converted to minutes
    // and capped at 240; anything else leaves the estimate open while the task is still imported.
    void durations_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<std::optional<qint64>>("minutes");
        QTest::newRow("90 minute") << "90"
                                   << "minute" << some(90);
        QTest::newRow("2 hour") << "2"
                                << "hour" << some(120);
        // 6 * 60 = 360 is lowered to 240. A CSV duration above the range is capped, whereas in
        // typed text a word such as 5h is not taken as an estimate.
        QTest::newRow("6 hour") << "6"
                                << "hour" << some(240);
        // Multiplying this number by 60 would overflow qint64, so the cap has to take effect
        // without doing that multiplication first.
        QTest::newRow("huge hours") << "9223372036854775807"
                                    << "hour" << some(240);
        QTest::newRow("2 hours") << "2"
                                 << "hours" << some(120);
        QTest::newRow("3 hr") << "3"
                              << "hr" << some(180);
        QTest::newRow("1 h") << "1"
                             << "h" << some(60);
        QTest::newRow("HOUR upper case") << "1"
                                         << "HOUR" << some(60);
        // A missing unit means minutes, and the cap applies to the 300 here too.
        QTest::newRow("300 no unit") << "300"
                                     << "" << some(240);
        QTest::newRow("45 m") << "45"
                              << "m" << some(45);
        QTest::newRow("45 min") << "45"
                                << "min" << some(45);
        QTest::newRow("45 minutes") << "45"
                                    << "minutes" << some(45);
        // Zero and negative numbers are not raised to the lower bound of 1; they give no estimate.
        QTest::newRow("0") << "0"
                           << "minute" << noNumber;
        QTest::newRow("-5") << "-5"
                            << "minute" << noNumber;
        QTest::newRow("1.5") << "1.5"
                             << "hour" << noNumber;
        // Units are matched against a fixed set of spellings: min and minutes are known, mins is
        // not, just as hr is known and hrs is not.
        QTest::newRow("30 mins") << "30"
                                 << "mins" << noNumber;
        QTest::newRow("2 hrs") << "2"
                               << "hrs" << noNumber;
        QTest::newRow("1 day") << "1"
                               << "day" << noNumber;
        QTest::newRow("empty") << ""
                               << "" << noNumber;
    }

    void durations()
    {
        QFETCH(QString, duration);
        QFETCH(QString, unit);
        QFETCH(std::optional<qint64>, minutes);
        // The spaces around the first placeholder show that the duration cell is trimmed before it
        // is read.
        const auto drafts
            = csv(QStringLiteral("TYPE,CONTENT,DURATION,DURATION_UNIT\ntask,T, %1 ,%2").arg(duration, unit));
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts[0].estimatedMinutes, minutes);
    }

    // Each cell is tried under both headers. Four numeric levels fold into three names: 1 and 2
    // are High, 3 is Normal, 4 is Low, with or without a p in front.
    void priorities_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("todoist");
        QTest::addColumn<QString>("generic");
        QTest::newRow("1") << "1"
                           << "High"
                           << "High";
        QTest::newRow("2") << "2"
                           << "High"
                           << "High";
        QTest::newRow("3") << "3"
                           << "Normal"
                           << "Normal";
        QTest::newRow("4") << "4"
                           << "Low"
                           << "Low";
        QTest::newRow("p1") << "P1"
                            << "High"
                            << "High";
        QTest::newRow("p2") << "p2"
                            << "High"
                            << "High";
        QTest::newRow("p3") << "p3"
                            << "Normal"
                            << "Normal";
        QTest::newRow("p4") << "p4"
                            << "Low"
                            << "Low";
        QTest::newRow("high") << " High "
                              << "High"
                              << "High";
        QTest::newRow("low") << "LOW"
                             << "Low"
                             << "Low";
        // The one cell on which the layouts differ: the word counts as High only under the generic
        // header.
        QTest::newRow("urgent") << "urgent"
                                << "Normal"
                                << "High";
        QTest::newRow("medium") << "medium"
                                << "Normal"
                                << "Normal";
        QTest::newRow("empty") << ""
                               << "Normal"
                               << "Normal";
        // Values outside the known set, like an empty cell, fall back to Normal, so a priority
        // cannot make a row fail.
        QTest::newRow("5") << "5"
                           << "Normal"
                           << "Normal";
    }

    void priorities()
    {
        QFETCH(QString, cell);
        QFETCH(QString, todoist);
        QFETCH(QString, generic);
        // at(0) throws when no draft came back, where an index operator would read past the end of
        // the vector.
        QCOMPARE(csv(QStringLiteral("TYPE,CONTENT,PRIORITY\ntask,T,%1").arg(cell)).at(0).priority, todoist);
        QCOMPARE(csv(QStringLiteral("TITLE,PRIORITY\nT,%1").arg(cell)).at(0).priority, generic);
    }

    void todoistProject()
    {
        // The blank default is passed on purpose: it replaces the helper's own "Inbox", so the
        // fallback expected below must come from the importer.
        const auto drafts = csv(
            QStringLiteral("TYPE,CONTENT,PROJECT\ntask,A,Biology\ntask,B,\ntask,C,%1\ntask,D").arg(QString(90, u'p')),
            QStringLiteral("   "));
        QCOMPARE(drafts.size(), size_t(4));
        QCOMPARE(drafts[0].project, QStringLiteral("Biology"));
        QCOMPARE(drafts[1].project, QStringLiteral("Inbox")); // blank default subject
        // A project name is cut like a title, but at 80 characters, so ten of the 90 are lost.
        QCOMPARE(drafts[2].project, QString(80, u'p'));
        QCOMPARE(drafts[3].project, QStringLiteral("Inbox")); // row shorter than the header
    }

    // --- generic CSV ---------------------------------------------------------------------

    void genericFixture()
    {
        const auto drafts = csv(fixture(QStringLiteral("generic.csv")), QStringLiteral("Reading"));
        for (const auto& d : drafts)
            checkDraftShape(d);
        QCOMPARE(titles(drafts), QStringList({ "Essay outline", "Flashcards", "Lab report", "essay OUTLINE" }));
        QCOMPARE(drafts[0].project, QStringLiteral("History"));
        QCOMPARE(drafts[0].priority, QStringLiteral("High"));
        QCOMPARE(drafts[0].dueDate, some(QStringLiteral("2025-04-02")));
        QCOMPARE(drafts[0].note, some(QStringLiteral("Intro; body; end")));
        QCOMPARE(drafts[0].estimatedMinutes, some(45));
        // Only this draft takes the default subject passed above; the first one keeps the History
        // it was given.
        QCOMPARE(drafts[1].project, QStringLiteral("Reading"));
        QCOMPARE(drafts[1].priority, QStringLiteral("Low"));
        QCOMPARE(drafts[1].dueDate, some(QStringLiteral("2025-04-03")));
        QCOMPARE(drafts[1].estimatedMinutes, some(240));
        // A row without a usable date or duration is still imported, with those fields left open.
        QCOMPARE(drafts[2].dueDate, noText);
        QCOMPARE(drafts[2].estimatedMinutes, noNumber);
        QCOMPARE(drafts[2].priority, QStringLiteral("Normal"));
        QVERIFY(!drafts[0].isDuplicate);
        QVERIFY(drafts[3].isDuplicate);
        QVERIFY(drafts[0].subtasks.empty());
    }

    void genericLayouts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        // Without a column that can supply a title there is nothing to import, and the result is
        // empty rather than an error.
        QTest::newRow("no title column") << "subject,due\nMath,today" << QStringList {};
        // A type column alone does not select the TYPE and CONTENT layout; without content the
        // text is read as generic and the name column supplies the title.
        QTest::newRow("type without content") << "type,name\ntask,Named" << QStringList { "Named" };
        QTest::newRow("header only") << "TYPE,CONTENT\r\n" << QStringList {};
        // The choice goes by column name, not position: title wins although name stands to its
        // left.
        QTest::newRow("title preferred over name") << "name,title\nN,T" << QStringList { "T" };
        // The title cell exists but is empty, so the row makes no draft even though name holds N.
        QTest::newRow("falls back to next title column") << "title,name\n,N" << QStringList {};
        // Here the row ends before the title column, and in that case the name column is used. A
        // missing cell and an empty one are thus treated differently.
        QTest::newRow("short row falls back") << "name,x,title\nN" << QStringList { "N" };
        // Labels and bold marks are only interpreted under the TYPE and CONTENT header.
        QTest::newRow("labels stay in generic titles")
            << "title\nRead @home **now**" << QStringList { "Read @home **now**" };
        QTest::newRow("nothing") << "" << QStringList {};
    }

    void genericLayouts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        // The leading :: is needed because QFETCH has just declared a local variable called
        // titles, which hides the helper function.
        QCOMPARE(::titles(csv(text)), titles);
    }

    // --- dates ---------------------------------------------------------------------------

    void flexibleDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QString>>("key");
        // Both strings are decoded as UTF-8, which the rows with Arabic-Indic digits rely on.
        auto row = [](const char* name, const char* text, const char* lang, std::optional<QString> key) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(lang) << key;
        };
        row("ISO with time", "2025-03-09T14:00:00Z", "", some(QStringLiteral("2025-03-09")));
        row("ISO with short time", "2025-03-09T14:00", "", some(QStringLiteral("2025-03-09")));
        row("ISO", "2025-03-09", "de", some(QStringLiteral("2025-03-09")));
        // The shape is right but the day does not exist; it is rejected, not moved on to 2 March.
        row("impossible ISO", "2025-02-30", "", noText);
        // After an ISO date only a time part is accepted, so further words make the whole text
        // unreadable.
        row("ISO with trailing words", "2025-03-09 soon", "", noText);
        row("month first with year and time", "Mar 9, 2025 at 5:30 pm", "en", some(QStringLiteral("2025-03-09")));
        row("month first no comma", "mar 9 2025", "", some(QStringLiteral("2025-03-09")));
        // Before the year a comma must be followed by a space, while a space without a comma is
        // enough.
        row("comma without space", "Mar 9,2025", "", noText);
        row("day first with dot", "9 Sep. 2026", "", some(QStringLiteral("2026-09-09")));
        // Without a year the date is the next one that has not passed. Seen from 14 March 2025, 9
        // March is over and moves to 2026, while 14 March itself still counts as this year.
        row("passed day is next year", "9 march", "", some(QStringLiteral("2026-03-09")));
        row("today stays this year", "14 March", "", some(QStringLiteral("2025-03-14")));
        row("later this year", "sept 5", "en-GB", some(QStringLiteral("2025-09-05")));
        row("january is next year", "Jan 1", "EN", some(QStringLiteral("2026-01-01")));
        // 2025 has no 29 February, and the search does not run on to the next leap year.
        row("no leap day this year", "Feb 29", "", noText);
        row("leap day with year", "Feb 29, 2024", "", some(QStringLiteral("2024-02-29")));
        row("day 32", "mar 32", "", noText);
        row("unknown month", "foo 9", "", noText);
        // This could mean 9 March or 3 September, so no reading is chosen.
        row("slashes", "03/09/2025", "", noText);
        row("french month", "9 mars", "fr", noText);
        // The relative words are read under fr as well, although the month name in the row before
        // gives nothing.
        row("french today", "today", "fr", some(QStringLiteral("2025-03-14")));
        row("tomorrow with time", "Tomorrow at 9:00", "", some(QStringLiteral("2025-03-15")));
        row("tmrw", "tmrw", "", some(QStringLiteral("2025-03-15")));
        row("today at sign", "today @ 17:30", "", some(QStringLiteral("2025-03-14")));
        row("time only", "at 5:30 pm", "", noText);
        row("blank", "   ", "", noText);
        row("blank language is English", "Apr 3", "  ", some(QStringLiteral("2025-04-03")));
        // Only ASCII digits count. QChar::isDigit accepts these characters too, so it would not be
        // a strict enough test for a date.
        row("arabic-indic ISO", "٢٠٢٥-٠٣-٠٩", "", noText);
        row("arabic-indic day", "mar ٩", "", noText);
        row("recurring", "every monday", "en", noText);
    }

    void flexibleDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, key);
        QCOMPARE(TaskImporter::parseFlexibleDate(text, language, fixedNow(), calendar), key);
    }

    void flexibleDateFollowsTheZone()
    {
        // 23:30 UTC on 31 December is already New Year in Berlin.
        const Instant now = Instant::fromDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 30), Qt::UTC));
        // Winter time puts Berlin one hour ahead, at 00:30 on 1 January 2025.
        QCOMPARE(TaskImporter::parseFlexibleDate("today", "", now, DayCalendar(berlin)), some("2025-01-01"));
        // In Berlin the old year's 31 December has just passed, so the next one is in 2025. In UTC
        // it is still that day, and it counts as not yet passed.
        QCOMPARE(TaskImporter::parseFlexibleDate("Dec 31", "", now, DayCalendar(berlin)), some("2025-12-31"));
        QCOMPARE(TaskImporter::parseFlexibleDate("Dec 31", "", now, DayCalendar(QTimeZone("UTC"))), some("2024-12-31"));
    }

    // --- outside input -------------------------------------------------------------------

    void hostileBytes()
    {
        // The fixed seed makes the byte sequence repeatable, so a failing round fails again on the
        // next run.
        QRandomGenerator random(20250314);
        // Mostly characters the importer reacts to, such as quotes, delimiters, markers and
        // digits, with a few bytes that break UTF-8. Purely random bytes would seldom form such
        // syntax.
        const QByteArray alphabet = QByteArrayLiteral("\",;\t\r\n @#-*[]xX0123456789!.:)TYPECONTENT\xff\xfe\xc3");
        for (int round = 0; round < 300; ++round) {
            // The upper bound is exclusive, giving 1 to 399 bytes. They start uninitialised
            // because the loop below writes every one.
            QByteArray bytes(int(random.bounded(1, 400)), Qt::Uninitialized);
            // About one byte in three is fully random; the others come from the alphabet.
            for (char& b : bytes)
                b = random.bounded(3) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(alphabet.size())];
            // A third of the rounds gets the header with TYPE and CONTENT and a third a generic
            // one with semicolons, so that the noise reaches the code behind the header. The rest
            // start with noise.
            if (round % 3 == 0)
                bytes.prepend("TYPE,CONTENT,INDENT,DATE,DURATION,DURATION_UNIT,PRIORITY\n");
            else if (round % 3 == 1)
                bytes.prepend("title;due;minutes;notes\n");
            const QString text = QString::fromUtf8(bytes); // invalid sequences become U+FFFD
            for (const auto& d : csv(text))
                checkDraftShape(d);
            for (const auto& d : plain(text))
                checkDraftShape(d);
            // The result is ignored on purpose; the call only has to return for whatever text it
            // gets.
            for (const QString& part : text.split(u','))
                TaskImporter::parseFlexibleDate(part, QString(), fixedNow(), calendar);
        }
    }

    void invalidUtf8AndOddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("csvDrafts");
        // The broken bytes are replaced while decoding, so a title remains and the row still
        // counts as one draft.
        QTest::newRow("invalid UTF-8 title") << QByteArray("title\n\xff\xfeRead\xc3\n") << 1;
        QTest::newRow("lone quote") << QByteArray("\"") << 0;
        QTest::newRow("lone quote after header") << QByteArray("TYPE,CONTENT\ntask,\"never closed\n") << 1;
        QTest::newRow("header only") << QByteArray("TYPE,CONTENT,INDENT\r\n") << 0;
        // The explicit length is needed: 6 bytes for the header line and 4 for A, NUL, B and the
        // line feed. Without it the array would end at the NUL.
        QTest::newRow("NUL bytes") << QByteArray("title\nA\0B\n", 10) << 1;
        QTest::newRow("only a byte-order mark") << QByteArray("\xef\xbb\xbf") << 0;
    }

    void invalidUtf8AndOddFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, csvDrafts);
        const QString text = QString::fromUtf8(bytes);
        const auto drafts = csv(text);
        QCOMPARE(int(drafts.size()), csvDrafts);
        for (const auto& d : drafts)
            checkDraftShape(d);
        // The table gives no count for the plain reading of these bytes; only the shape of its
        // drafts is checked.
        for (const auto& d : plain(text))
            checkDraftShape(d);
    }

    // Inputs that would make a careless scanner or pattern quadratic finish in linear time.
    void pathologicalInputsStayLinear_data()
    {
        QTest::addColumn<QString>("text");
        // Smaller in a sanitized build, whose every allocation is several times slower.
        const qsizetype n = test::addressSanitizerOn ? 500'000 : 2'000'000;
        // A pattern with several flexible gaps could retry this run of blanks from each position.
        QTest::newRow("spaces inside a date cell") << QStringLiteral("title,due\nx,a%1b").arg(QString(n, u' '));
        // Each marker is two characters long, so the text has about n of them. Copying the
        // remaining text after every removed bullet would make the work quadratic.
        QTest::newRow("many bullets") << QStringLiteral("- ").repeated(n / 2) + u'x';
        QTest::newRow("many checkboxes") << QStringLiteral("[ ]").repeated(n / 3) + u'x';
        // The same label comes back n / 3 times inside a quote that stays open, which exercises
        // both label removal and the search for repeats.
        QTest::newRow("many labels") << QStringLiteral("TYPE,CONTENT\ntask,\"") + QStringLiteral("@a ").repeated(n / 3);
        QTest::newRow("one huge field") << QStringLiteral("title\n\"") + QString(n, u'a');
        // With n at 2,000,000 this makes 20,000 rows of 306 characters, all for one note that may
        // hold only 2,000, so rebuilding an ever longer note for each row would show up here.
        QTest::newRow("many note rows") << QStringLiteral("TYPE,CONTENT\ntask,T\n")
                + QStringLiteral("note,%1\n").arg(QString(300, u'n')).repeated(n / 100);
        // With n at 2,000,000 the header has a million delimiters and 50,000 short rows follow.
        // Filling each row up to the header's width would touch 50 billion cells.
        QTest::newRow("one wide row, then many short ones")
            << QStringLiteral("title") + QString(n / 2, u',') + u'\n' + QStringLiteral("x\n").repeated(n / 40);
        // A search for a clock time that starts afresh at each digit would walk the rest of the
        // run every time.
        QTest::newRow("digits before a colon") << QStringLiteral("title,due\nx,") + QString(n, u'1') + u':';
    }

    void pathologicalInputsStayLinear()
    {
        QFETCH(QString, text);
        QElapsedTimer timer;
        // Started after the input has been fetched, so building the text does not count towards
        // the limit.
        timer.start();
        for (const auto& d : csv(text))
            checkDraftShape(d);
        for (const auto& d : plain(text))
            checkDraftShape(d);
        // Linear work takes well under a second here; a quadratic scan would take hours.
        QVERIFY2(timer.elapsed() < 20000 * test::sanitizerSlowdown, qPrintable(QString::number(timer.elapsed())));
    }

    void importStopsAtTheDraftLimit()
    {
        // Ten more than the limit, enough to tell stopping at it from merely reaching it.
        const int over = int(TaskImporter::maxDrafts) + 10;
        QCOMPARE(plain(QStringLiteral("Task\n").repeated(over)).size(), TaskImporter::maxDrafts);
        QCOMPARE(
            csv(QStringLiteral("title\n") + QStringLiteral("Task\n").repeated(over)).size(), TaskImporter::maxDrafts);
        // Steps and notes still reach the last task; the next task is where the import stops.
        const QString todoist = QStringLiteral("TYPE,CONTENT,INDENT\n")
            + QStringLiteral("task,Task,1\n").repeated(int(TaskImporter::maxDrafts))
            + QStringLiteral("task,Step,2\nnote,Later note,\ntask,One too many,1\n");
        const auto drafts = csv(todoist);
        QCOMPARE(drafts.size(), TaskImporter::maxDrafts);
        // The step and the note follow the last permitted task and must still be attached to it,
        // so reading cannot simply end once the limit is reached.
        QCOMPARE(stepTitles(drafts.back()), QStringList({ "Step" }));
        QCOMPARE(drafts.back().note, some(QStringLiteral("Later note")));
    }

    void fiftyMegabytePaste()
    {
        // One enormous line, and the same bytes as a CSV cell opened by a quote that never closes.
        const QString huge = QString(50 * 1024 * 1024, u'w');
        QElapsedTimer timer;
        timer.start();
        const auto drafts = plain(huge);
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts[0].title, QString(200, u'w'));
        // The quote never closes, so the whole text becomes one cell and one draft.
        QVERIFY(csv(QStringLiteral("title\n\"") + huge).size() == 1);
        // Fifty megabytes of short lines: the import stops at its limit instead of exhausting memory.
        const QString lines = QStringLiteral("Buy milk\n").repeated(50 * 1024 * 1024 / 9);
        QCOMPARE(plain(lines).size(), TaskImporter::maxDrafts);
        QCOMPARE(csv(QStringLiteral("title\n") + lines).size(), TaskImporter::maxDrafts);
        // One budget covers all four imports above, including the time spent building the repeated
        // lines.
        QVERIFY2(timer.elapsed() < 60000 * test::sanitizerSlowdown, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestTaskImporter)
#include "TestTaskImporter.moc"
