/*
 * Checks the JSON form of the workspace records and the small rules attached to them. The helpers
 * build inputs: fullSnapshot() fills a snapshot for the round trip, while withKey() takes valid
 * JSON text and changes or drops one key, so a failed decode can be blamed on that key alone. The
 * tests then decode, compare the values and often encode again, since unset and empty values must
 * stay different in the bytes as well as in memory. Later tests cover page ratios, stroke widths,
 * flashcard intervals, language and theme lookup, and the parsers for page links and subtasks.
 */
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/workspace/AppLanguage.h"
#include "core/workspace/TaskRecordParsing.h"
#include "core/workspace/ThemeMode.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QJsonDocument>
#include <QTest>

using namespace kavori;

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object here and no
// error, so a typing mistake in a test's JSON shows up only as missing keys.
QJsonObject object(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// Returns the object with one key replaced, added or removed. A null valueText removes the key,
// which is what passing {} does; the four characters "null" instead store a JSON null, and the
// tests depend on that difference.
QByteArray withKey(const QByteArray& objectText, const char* key, const QByteArray& valueText)
{
    QJsonObject o = object(objectText);
    if (valueText.isNull())
        o.remove(QLatin1StringView(key));
    else
        o.insert(QLatin1StringView(key), QJsonDocument::fromJson("[" + valueText + "]").array().at(0));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The smallest task the decoder accepts: the "minimal task loads" row proves that these five keys
// are enough, and the row that drops priority proves that one is needed.
const QByteArray taskJson = R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","title":"Read","project":"Inbox",)"
                            R"("completed":false,"priority":"Normal"})";

// A snapshot with every field set, nested records included.
WorkspaceSnapshot fullSnapshot()
{
    WorkspaceSnapshot s;
    // The quotes here, the line break in the note and the non-ASCII noteToSelf below make the
    // round trip cover escaping and UTF-8 too.
    FocusTask t { newUuid(), QStringLiteral("Review \"organic\" chemistry"), QStringLiteral("Chemistry"), false,
        QStringLiteral("High") };
    t.remoteID = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    t.revision = QStringLiteral("2024-05-01T08:30:00.250Z");
    t.note = QStringLiteral("line one\nline two");
    t.dueDate = QStringLiteral("2025-01-02");
    t.estimatedMinutes = 40;
    t.subtasks = std::vector<FocusSubtask> { { newUuidText(), QStringLiteral("Step"), true } };
    // The fractions used for instants (.5, .125, .75) are exact in binary, so the comparison after
    // decoding can be exact.
    t.scheduledAt = Instant { 757400000.5 };
    t.reminderAt = Instant { 757300000.125 };
    t.pageLink = TaskPageLink { QStringLiteral("nb-chem"), QStringLiteral("p1"), 3 };
    t.recurrence = QStringLiteral("weekly");
    s.tasks = { t };
    s.records = { { newUuid(), Instant { 757390000.75 }, 1500, QStringLiteral("Read"), std::nullopt,
        QStringLiteral("65a1b2c3d4e5f60718293a4b"), false } };
    PendingWrite w { newUuid(), PendingWriteKind::updateTask };
    w.taskID = t.id;
    // Set but empty, which is not the same as unset: the round trip fails if an empty list comes
    // back as no list. hiddenTodayCards below does the same at the top level.
    w.subtasks = std::vector<FocusSubtask> {};
    w.completed = true;
    s.pending = { w, PendingWrite { newUuid(), PendingWriteKind::saveSession } };
    s.conflicts = std::vector<TaskConflict> { { w.id, t.id, QString(), t.title, w, Instant { 757390001 } } };
    s.parkingLot = { { newUuid(), QStringLiteral("buy milk"), Instant { 1.5 } } };
    s.habits = { { newUuid(), QStringLiteral("Walk"), { QStringLiteral("2025-01-01") }, 1735689600123 } };
    s.exams
        = { { newUuid(), QStringLiteral("Final"), QStringLiteral("Chemistry"), QStringLiteral("2025-02-01"), 30, 17 } };
    s.flashcards
        = { { newUuid(), QStringLiteral("nb-chem"), QStringLiteral("Q"), QStringLiteral("A"), 4, Instant { 5 } } };
    s.folders = { { QStringLiteral("f1"), QStringLiteral("School"), QStringLiteral("f0") } };
    NotePage page = NotePage::defaultPage();
    page.strokes = { InkStroke::make(QStringLiteral("s1"), QStringLiteral("pen"), QStringLiteral("#112233"), 0.004,
        QStringLiteral("italic"), { { 0.1, 0.2, 0.5 }, { 0.3, 0.4, 1 } }) };
    page.textBoxes = { { QStringLiteral("b1"), 0.1, 0.2, 0.5, QStringLiteral("Hi"), false, std::nullopt, true } };
    page.tables = std::vector<NoteTable> { { QStringLiteral("t1"), 0, 0, 1, 0.5, { { QStringLiteral("a") }, {} } } };
    page.live = NoteLive { QStringLiteral("today"), QStringLiteral("2025-01-01"), 30, 60, std::nullopt };
    page.aspect = 1.4142;
    s.notebooks = { Notebook::make(QStringLiteral("nb-chem"), QStringLiteral("Chem"), QStringLiteral("olive"),
        std::nullopt, QStringLiteral("f1"), Instant { 757000000 }, { page }, std::nullopt, std::nullopt, 3,
        QStringLiteral("owner"), true) };
    s.trashedNotebooks = {};
    s.stats = CloudStats { Instant { 757382400 }, 30, 2, QMap<QString, qint64> { { QStringLiteral("2025-01-01"), 30 } },
        std::nullopt, 1, 80 };
    s.lastTaskVersion = QStringLiteral("v7");
    s.todayCardOrder = std::vector<QString> { QStringLiteral("upNext") };
    s.hiddenTodayCards = std::vector<QString> {};
    s.noteToSelf = QStringLiteral("é ✓");
    s.aiHelpEnabled = true;
    s.touchIDLockEnabled = false;
    s.eveningNoteEnabled = true;
    s.eveningNoteHour = 20;
    s.dndDuringFocus = false;
    s.streakFreezes = 2;
    return s;
}

} // namespace

// Qt Test calls a function's _data partner first and then runs the function once per row. The name
// and type in each QFETCH must match an addColumn, and the values streamed into a row must follow
// the column order.
class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void snapshotRoundTripIsByteStable_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("default") << false;
        QTest::newRow("every field") << true;
    }

    // Encodes, decodes and encodes again. Equal values show that nothing was lost, and equal bytes
    // show that the output depends on the values alone, which a save that compares bytes relies
    // on.
    void snapshotRoundTripIsByteStable()
    {
        QFETCH(bool, full);
        // One instance is kept for both comparisons, because each default snapshot gets its own
        // deviceID and a second one would not be equal.
        const WorkspaceSnapshot s = full ? fullSnapshot() : WorkspaceSnapshot();
        const QByteArray bytes = json::encode(s).value();
        const std::optional<WorkspaceSnapshot> back = json::decode<WorkspaceSnapshot>(bytes);
        QVERIFY(back);
        QVERIFY(*back == s);
        QCOMPARE(json::encode(*back).value(), bytes);
        // An unset optional is left out of the object instead of being written as null. The check
        // searches the whole text, so no string in fullSnapshot() may contain the word "null".
        QVERIFY(!bytes.contains("null"));
        if (!full) {
            const QJsonObject o = object(bytes);
            QCOMPARE(o.size(), 20); // 18 required keys plus themeMode and language
            QCOMPARE(o.value(u"themeMode").toString(), QStringLiteral("system"));
            QCOMPARE(o.value(u"language").toString(), QStringLiteral("en"));
        }
    }

    // The id must be made afresh for each snapshot and must parse as a UUID; a shared constant
    // would pass the second check and fail the first.
    void defaultSnapshotsDifferInDevice()
    {
        QVERIFY(WorkspaceSnapshot().deviceID != WorkspaceSnapshot().deviceID);
        QVERIFY(parseUuid(WorkspaceSnapshot().deviceID));
    }

    void snapshotReadingRules_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value"); // null QByteArray: remove the key
        QTest::addColumn<bool>("ok");
        // Each key yields two rows, one with the key missing and one with it null, so these 18
        // keys give 36 rows that must fail. A new required key belongs in this list, and the key
        // count in snapshotRoundTripIsByteStable changes with it.
        const char* required[] = { "tasks", "records", "pending", "parkingLot", "habits", "exams", "flashcards",
            "folders", "notebooks", "trashedNotebooks", "focusMinutes", "breakMinutes", "weeklyGoalMinutes",
            "accentName", "alertSound", "ambientSound", "ambientVolume", "deviceID" };
        for (const char* key : required) {
            QTest::addRow("missing %s", key) << QByteArray(key) << QByteArray() << false;
            QTest::addRow("null %s", key) << QByteArray(key) << QByteArray("null") << false;
        }
        // For an optional key null means the same as missing, but a value of the wrong type still
        // fails the whole file. Numbers, texts and booleans are not converted into each other:
        // "25" is no number and 1 is no boolean.
        QTest::newRow("language null is not set") << QByteArray("language") << QByteArray("null") << true;
        QTest::newRow("language number fails") << QByteArray("language") << QByteArray("5") << false;
        QTest::newRow("fraction minutes fail") << QByteArray("focusMinutes") << QByteArray("25.5") << false;
        QTest::newRow("text minutes fail") << QByteArray("focusMinutes") << QByteArray("\"25\"") << false;
        QTest::newRow("bool for number fails") << QByteArray("eveningNoteHour") << QByteArray("true") << false;
        QTest::newRow("number for bool fails") << QByteArray("dndDuringFocus") << QByteArray("1") << false;
        QTest::newRow("unknown key ignored") << QByteArray("futureKey") << QByteArray("{\"a\":1}") << true;
        // One bad element fails the whole snapshot; it is not dropped from its list. The nested
        // rows below rely on this, down to a page inside a notebook.
        QTest::newRow("bad task fails the file")
            << QByteArray("tasks") << QByteArray("[" + withKey(taskJson, "priority", {}) + "]") << false;
        QTest::newRow("estimate as text fails")
            << QByteArray("tasks") << QByteArray("[" + withKey(taskJson, "estimatedMinutes", "\"40\"") + "]") << false;
        QTest::newRow("minimal task loads") << QByteArray("tasks") << QByteArray("[" + taskJson + "]") << true;
        QTest::newRow("write kind case matters")
            << QByteArray("pending")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","kind":"CreateTask"}])") << false;
        QTest::newRow("write completed null is not set")
            << QByteArray("pending")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","kind":"createTask","completed":null}])")
            << true;
        QTest::newRow("write completed text fails")
            << QByteArray("pending")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","kind":"createTask","completed":"y"}])")
            << false;
        QTest::newRow("flashcard without due date fails")
            << QByteArray("flashcards")
            << QByteArray(
                   R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","notebookID":"n","front":"f","back":"b","intervalDays":1}])")
            << false;
        QTest::newRow("habit without days fails")
            << QByteArray("habits") << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","title":"t"}])")
            << false;
        QTest::newRow("page without paper fails")
            << QByteArray("notebooks")
            << QByteArray(
                   R"([{"id":"n","title":"t","cover":"olive","updatedAt":0,"pages":[{"id":"p","template":"ruled","strokes":[],"textBoxes":[]}]}])")
            << false;
        QTest::newRow("notebook without pages fails")
            << QByteArray("notebooks") << QByteArray(R"([{"id":"n","title":"t","cover":"olive","updatedAt":0}])")
            << false;
    }

    // Starts from an encoded default snapshot, which decodes, and changes a single key, so the
    // result depends on that key only.
    void snapshotReadingRules()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QJsonObject base = object(json::encode(WorkspaceSnapshot()).value());
        // The default snapshot writes both of these optional keys. Removing them first lets the
        // last check see that a missing key stays unset and is not filled with a default.
        base.remove(u"themeMode");
        base.remove(u"language");
        const QByteArray text = withKey(QJsonDocument(base).toJson(QJsonDocument::Compact), key.constData(), value);
        QString error;
        const std::optional<WorkspaceSnapshot> s = json::decode<WorkspaceSnapshot>(text, &error);
        QVERIFY2(bool(s) == ok, qPrintable(error));
        if (s && key != "language")
            QVERIFY(!s->language && !s->themeMode); // missing optional keys stay not set
    }

    // Exam reading fills gaps and limits numbers but does not convert types. A missing goalHours
    // becomes 20, 0 is raised to 1 and 900 is lowered to 500, while the text "9" fails. A dateKey
    // that is no date, such as "x", is accepted too.
    void tolerantHabitAndExamReading()
    {
        const QByteArray exam
            = R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","title":"T","subject":"S","dateKey":"x"})";
        const Exam e = json::decode<Exam>(exam).value();
        QCOMPARE(e.goalHours, qint64(20));
        // The text has no updatedAtMs, so the reader must supply one; the bound is a Unix time in
        // milliseconds from November 2023, which rules out a default of 0.
        QVERIFY(e.updatedAtMs > 1700000000000);
        QCOMPARE(json::decode<Exam>(withKey(exam, "goalHours", "0")).value().goalHours, qint64(1));
        QCOMPARE(json::decode<Exam>(withKey(exam, "goalHours", "900")).value().goalHours, qint64(500));
        QVERIFY(!json::decode<Exam>(withKey(exam, "goalHours", "\"9\"")));
        QVERIFY(!e.daysRemaining(Instant { 0 }));
    }

    // Without an isCloudSynced key the flag follows the revision: 3 gives true, 0 and -2 give
    // false. An explicit value wins, so revision 5 with false stays false.
    void notebookReadingRules_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<qint64>("revision");
        QTest::addColumn<bool>("synced");
        QTest::newRow("neither") << QByteArray() << qint64(0) << false;
        QTest::newRow("revision 3") << QByteArray(R"(,"revision":3)") << qint64(3) << true;
        QTest::newRow("revision -2") << QByteArray(R"(,"revision":-2)") << qint64(-2) << false;
        QTest::newRow("explicit false") << QByteArray(R"(,"revision":5,"isCloudSynced":false)") << qint64(5) << false;
    }

    void notebookReadingRules()
    {
        QFETCH(QByteArray, extra);
        QFETCH(qint64, revision);
        QFETCH(bool, synced);
        // An empty pages list is accepted and gets one default page, whereas a notebook with no
        // pages key at all fails in snapshotReadingRules.
        const QByteArray text = R"({"id":"n","title":"t","cover":"olive","updatedAt":0,"pages":[])" + extra + "}";
        const Notebook a = json::decode<Notebook>(text).value();
        const Notebook b = json::decode<Notebook>(text).value();
        QCOMPARE(a.revision, revision);
        QCOMPARE(a.isCloudSynced, synced);
        QCOMPARE(a.pages.size(), size_t(1));
        QCOMPARE(a.pages[0].templateName, QStringLiteral("ruled"));
        QCOMPARE(a.pages[0].paper, QStringLiteral("cream"));
        QVERIFY(a.pages[0].id != b.pages[0].id); // a fresh default page per read
        // The flag is written even when the text read did not hold it, so after one save it no
        // longer has to be derived from the revision.
        QVERIFY(json::encode(a)->contains(R"("isCloudSynced":)"));
    }

    // An unset list writes no key and an empty list writes [], and both forms must survive
    // reading. Equality has to tell them apart as well, or a change from one to the other would go
    // unnoticed.
    void optionalListsStayDistinct()
    {
        NotePage page = NotePage::defaultPage();
        QVERIFY(!json::encode(page)->contains("tables"));
        page.tables = std::vector<NoteTable> {};
        QVERIFY(json::encode(page)->contains(R"("tables":[])"));
        QCOMPARE(json::decode<NotePage>(*json::encode(page)).value(), page);

        FocusTask t = json::decode<FocusTask>(withKey(taskJson, "subtasks", "[]")).value();
        QVERIFY(t.subtasks && t.subtasks->empty());
        FocusTask without = t;
        without.subtasks.reset();
        QVERIFY(!(t == without));
        QVERIFY(json::encode(t)->contains(R"("subtasks":[])"));
    }

    // A usable aspect wins over format and extent and is inverted: 2 gives 1 / 2 = 0.5. The values
    // 0.2 and 5 are accepted, while 6 and NaN are ignored and the format decides. The extent then
    // divides the format's ratio and is held between 1 and 8: a square with extent 20 gives 1 / 8
    // = 0.125, and a phone page with 0.5 keeps 0.6. Format names are case-sensitive, so
    // "Landscape" gets the default 0.707.
    void widthToHeightRatio_data()
    {
        QTest::addColumn<std::optional<double>>("aspect");
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<std::optional<double>>("extent");
        QTest::addColumn<double>("ratio");
        using OD = std::optional<double>;
        using OS = std::optional<QString>;
        QTest::newRow("aspect 2") << OD(2) << OS(QStringLiteral("landscape")) << OD(3) << 0.5;
        QTest::newRow("aspect 5") << OD(5) << OS() << OD() << 0.2;
        QTest::newRow("aspect 0.2") << OD(0.2) << OS() << OD() << 5.0;
        QTest::newRow("aspect 6 ignored") << OD(6) << OS(QStringLiteral("landscape")) << OD(2) << 0.8;
        QTest::newRow("square extent 20") << OD() << OS(QStringLiteral("square")) << OD(20) << 0.125;
        QTest::newRow("capitalised format") << OD() << OS(QStringLiteral("Landscape")) << OD() << 0.707;
        QTest::newRow("extent 0.5") << OD() << OS(QStringLiteral("phone")) << OD(0.5) << 0.6;
        QTest::newRow("nothing") << OD() << OS() << OD() << 0.707;
        QTest::newRow("nan aspect") << OD(std::nan("")) << OS() << OD() << 0.707;
    }

    void widthToHeightRatio()
    {
        QFETCH(std::optional<double>, aspect);
        QFETCH(std::optional<QString>, format);
        QFETCH(std::optional<double>, extent);
        QFETCH(double, ratio);
        NotePage page = NotePage::defaultPage();
        page.aspect = aspect;
        page.format = format;
        page.extent = extent;
        QCOMPARE(page.widthToHeightRatio(), ratio);
    }

    // Widths are held between 0.001 and 0.05. NaN needs its own row because comparisons with it
    // are false, so a plain clamp would let it through.
    void strokeWidthClamp_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("stored");
        QTest::newRow("zero") << 0.0 << 0.001;
        QTest::newRow("wide") << 0.2 << 0.05;
        QTest::newRow("fine") << 0.004 << 0.004;
        QTest::newRow("nan") << std::nan("") << 0.001;
    }

    void strokeWidthClamp()
    {
        QFETCH(double, given);
        QFETCH(double, stored);
        QCOMPARE(InkStroke::make({}, {}, {}, given, {}, {}).width, stored);
    }

    void flashcardIntervals_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("again");
        QTest::addColumn<qint64>("hard");
        QTest::addColumn<qint64>("good");
        QTest::addColumn<qint64>("easy");
        // The columns are before, again, hard, good, easy. The old interval counts as at least 1,
        // and results stop at 180. Hard is 1.2 times, rounded down (59 gives 70.8, so 70), good is
        // 2 times and easy 3 times, except that easy gives at least 4. The last row would overflow
        // if the product were taken before the limit.
        const qint64 rows[][5] = { { -3, 1, 1, 2, 4 }, { 0, 1, 1, 2, 4 }, { 1, 1, 1, 2, 4 }, { 2, 1, 2, 4, 6 },
            { 4, 1, 4, 8, 12 }, { 5, 1, 6, 10, 15 }, { 10, 1, 12, 20, 30 }, { 59, 1, 70, 118, 177 },
            { 60, 1, 72, 120, 180 }, { 100, 1, 120, 180, 180 }, { 150, 1, 180, 180, 180 },
            { std::numeric_limits<qint64>::max(), 1, 180, 180, 180 } };
        for (const auto& r : rows)
            QTest::addRow("%lld", static_cast<long long>(r[0])) << r[0] << r[1] << r[2] << r[3] << r[4];
    }

    void flashcardIntervals()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, again);
        QFETCH(qint64, hard);
        QFETCH(qint64, good);
        QFETCH(qint64, easy);
        QCOMPARE(Flashcard::nextInterval(before, FlashcardRating::again), again);
        QCOMPARE(Flashcard::nextInterval(before, FlashcardRating::hard), hard);
        QCOMPARE(Flashcard::nextInterval(before, FlashcardRating::good), good);
        QCOMPARE(Flashcard::nextInterval(before, FlashcardRating::easy), easy);
    }

    // The due date moves by calendar days, not by blocks of 86400 seconds. Good turns 3 days into
    // 6, and New York's clocks go forward on 9 March 2025 in between, so counting seconds would
    // land on 10:30 instead of 9:30.
    void flashcardDueKeepsClockTimeAcrossDst()
    {
        // tzset() makes the C library take up the new TZ. The setting lasts for the rest of the
        // process, so a test function added below this one also sees New York as local time.
        qputenv("TZ", "America/New_York");
        tzset();
        const Instant review = Instant::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(9, 30)));
        Flashcard card { newUuid(), QStringLiteral("n"), QStringLiteral("f"), QStringLiteral("b"), 3, review };
        const Flashcard next = card.reviewed(FlashcardRating::good, review);
        QCOMPARE(next.intervalDays, qint64(6));
        QCOMPARE(next.dueDate.toDateTime().toLocalTime(), QDateTime(QDate(2025, 3, 11), QTime(9, 30)));
        QVERIFY(!flashcardRating::fromRaw(u"good"));
        QVERIFY(!flashcardRating::fromRaw(u" Good"));
        QCOMPARE(flashcardRating::fromRaw(u"Good"), std::optional(FlashcardRating::good));
    }

    void resolveLanguageAndTheme()
    {
        using OS = std::optional<QString>;
        // Surrounding white space is trimmed, then the code must match exactly, including case and
        // the hyphen. Anything else, as well as empty or unset, falls back to English, or to the
        // system theme in the theme lookup.
        QCOMPARE(appLanguage::resolve(OS(QStringLiteral(" ja \n"))), AppLanguage::ja);
        QCOMPARE(appLanguage::resolve(OS(QStringLiteral("JA"))), AppLanguage::en);
        QCOMPARE(appLanguage::resolve(OS(QStringLiteral("pt_BR"))), AppLanguage::en);
        QCOMPARE(appLanguage::resolve(OS(QStringLiteral("pt-BR"))), AppLanguage::ptBR);
        QCOMPARE(appLanguage::resolve(OS(QString())), AppLanguage::en);
        QCOMPARE(appLanguage::resolve(OS()), AppLanguage::en);
        QCOMPARE(themeMode::resolve(OS(QStringLiteral("  dark "))), ThemeMode::dark);
        QCOMPARE(themeMode::resolve(OS(QStringLiteral("Dark"))), ThemeMode::system);
        // Counting over allCases() catches a second language marked right-to-left by mistake,
        // which checking Arabic alone would miss.
        int rtl = 0;
        for (AppLanguage l : appLanguage::allCases())
            rtl += appLanguage::isRightToLeft(l);
        QCOMPARE(rtl, 1);
        QVERIFY(appLanguage::isRightToLeft(AppLanguage::ar));
    }

    // A link needs a whole page number from 1 to 100000 and ids made of ASCII letters, digits, "_"
    // and "-". The rows sit on both sides of each limit, such as ids of 64 and 65 characters.
    void parsePageLink_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("page 1") << QByteArray(R"({"noteId":"a","pageId":"b","page":1})") << true;
        QTest::newRow("page 100000") << QByteArray(R"({"noteId":"a","pageId":"b","page":100000})") << true;
        QTest::newRow("page 0") << QByteArray(R"({"noteId":"a","pageId":"b","page":0})") << false;
        QTest::newRow("page 100001") << QByteArray(R"({"noteId":"a","pageId":"b","page":100001})") << false;
        QTest::newRow("page as text") << QByteArray(R"({"noteId":"a","pageId":"b","page":"1"})") << false;
        QTest::newRow("page fraction") << QByteArray(R"({"noteId":"a","pageId":"b","page":1.5})") << false;
        QTest::newRow("id of 64") << QByteArray(R"({"noteId":")" + QByteArray(64, 'x') + R"(","pageId":"b","page":1})")
                                  << true;
        QTest::newRow("id of 65") << QByteArray(R"({"noteId":")" + QByteArray(65, 'x') + R"(","pageId":"b","page":1})")
                                  << false;
        QTest::newRow("empty id") << QByteArray(R"({"noteId":"","pageId":"b","page":1})") << false;
        QTest::newRow("id charset") << QByteArray(R"({"noteId":"aZ0_-","pageId":"b","page":1})") << true;
        QTest::newRow("id with dot") << QByteArray(R"({"noteId":"a.b","pageId":"b","page":1})") << false;
        QTest::newRow("id with space") << QByteArray(R"({"noteId":"a b","pageId":"b","page":1})") << false;
        QTest::newRow("non-ascii letter") << QByteArray(R"({"noteId":"é","pageId":"b","page":1})") << false;
        QTest::newRow("array") << QByteArray(R"([1])") << false;
    }

    void parsePageLink()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        const QJsonValue v = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        // The kavori:: prefix is needed because this test function has the same name and would
        // hide the parser inside the class. parseCloudSubtask below needs it for the same reason.
        QCOMPARE(kavori::parsePageLink(v).has_value(), ok);
    }

    // A subtask needs a title that is not empty, but spaces count and are kept. This parser is
    // more lenient than the snapshot decoder: "yes" for completed reads as false instead of
    // failing, and a missing id is replaced by a new UUID on each call.
    void parseCloudSubtask()
    {
        QVERIFY(!kavori::parseCloudSubtask(object(R"({"title":""})")));
        QVERIFY(!kavori::parseCloudSubtask(object(R"({"id":"x"})")));
        const FocusSubtask spaces
            = kavori::parseCloudSubtask(object(R"({"id":"x","title":"   ","completed":"yes"})")).value();
        QCOMPARE(spaces.title, QStringLiteral("   "));
        QCOMPARE(spaces.completed, false);
        const auto a = kavori::parseCloudSubtask(object(R"({"title":"t"})")).value();
        const auto b = kavori::parseCloudSubtask(object(R"({"title":"t"})")).value();
        QVERIFY(parseUuid(a.id) && a.id != b.id);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class; without it the meta-object that lists the test slots would not be defined.
QTEST_GUILESS_MAIN(TestRecords)
#include "TestRecords.moc"
