/*
 * Checks both directions of the hub exchange: encodeHubPayload turns the habits and exams held
 * here into a JSON object, and parseHubResponse turns a JSON reply, together with the exams
 * already held, back into records. The sending tests cover trimming, length and count limits, and
 * the clamping of stamps and goals. The reply tests cover which entries are dropped, how an entry
 * gets its identity, and which fields fall back to a held exam or a default. Both functions take
 * the current time as an argument, so a fixed value keeps the results repeatable. The last test
 * feeds a payload straight back in as a reply.
 */
#include "core/kit/CloudHelpers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/tasks/HubPayload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kavori;

namespace {

const qint64 nowMs = 1'741'946'400'000; // 2025-03-14 10:00 UTC

// Each call makes a new id, so a test that compares identities must keep the returned habit. The
// default stamp lies before nowMs and is therefore sent unchanged.
Habit habit(const QString& title, qint64 updatedAtMs = 1'700'000'000'000, std::vector<QString> days = {})
{
    return Habit { newUuid(), title, std::move(days), updatedAtMs };
}

// The default goal of 30 differs from the 20 hours a new exam gets when a reply names no goal, so
// a kept goal and a defaulted one can be told apart.
Exam exam(const QString& title, const QString& subject, const QString& dateKey = QStringLiteral("2025-06-01"),
    qint64 goalHours = 30, qint64 updatedAtMs = 1'700'000'000'000)
{
    return Exam { newUuid(), title, subject, dateKey, goalHours, updatedAtMs };
}

// Stops the whole run when the text is not a JSON object. Otherwise a typing slip in a literal
// would read as an empty reply, and the tests that expect nothing back would pass for the wrong
// reason.
QJsonObject parseObject(const char* json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    if (!doc.isObject())
        qFatal("bad test JSON: %s", json);
    return doc.object();
}

} // namespace

class TestHubPayload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sentHabit()
    {
        Habit h
            = habit(QStringLiteral("  Stretch \n"), 1'700'000'000'123, { "2025-03-13", "2025-03-14", "2025-03-13" });
        const QJsonObject payload = encodeHubPayload({ h }, {}, nowMs);
        // QJsonObject keeps its keys sorted, so the expected lists here and below are alphabetical
        // whatever order the encoder inserts them in. Comparing the full list also catches an
        // extra key.
        QCOMPARE(payload.keys(), QStringList({ "exams", "habits" }));
        QCOMPARE(payload.value("exams").toArray(), QJsonArray());
        const QJsonArray habits = payload.value("habits").toArray();
        QCOMPARE(habits.size(), 1);
        const QJsonObject sent = habits.first().toObject();
        QCOMPARE(sent.keys(), QStringList({ "auto", "days", "done", "id", "title", "updatedAt" }));
        QCOMPARE(sent.value("id").toString(), uuidText(h.id));
        // The text must equal its own upper-case form, so ids leave here in upper case.
        QCOMPARE(sent.value("id").toString(), sent.value("id").toString().toUpper());
        QCOMPARE(sent.value("title").toString(), QStringLiteral("Stretch"));
        // The habit holds no weekdays of its own; the payload still carries all seven.
        QCOMPARE(sent.value("days").toArray(), (QJsonArray { 1, 2, 3, 4, 5, 6, 7 }));
        QCOMPARE(sent.value("auto").toString(), QString());
        // toString() gives an empty string for a missing or non-string value too, so the type
        // needs its own check.
        QVERIFY(sent.value("auto").isString());
        // Completed days go out as stored: the order stays and the repeated 13 March is not
        // merged.
        QCOMPARE(sent.value("done").toArray(), (QJsonArray { "2025-03-13", "2025-03-14", "2025-03-13" }));
        QCOMPARE(sent.value("updatedAt").toInteger(), qint64(1'700'000'000'123));
    }

    void sentLimits()
    {
        std::vector<Habit> habits;
        // Habit 3 is blank and sits inside the first 200, which shows whether the limit is applied
        // before or after blank titles are dropped.
        for (int i = 0; i < 250; ++i)
            habits.push_back(habit(i == 3 ? QStringLiteral("   ") : QStringLiteral("Habit %1").arg(i)));
        std::vector<Exam> exams;
        for (int i = 0; i < 120; ++i)
            exams.push_back(exam("Exam", QStringLiteral("Subject %1").arg(i)));
        const QJsonObject payload = encodeHubPayload(habits, exams, nowMs);
        const QJsonArray sentHabits = payload.value("habits").toArray();
        // As many as the account keeps: the blank title among them is left out, and habits after
        // the 200th are never sent.
        QCOMPARE(sentHabits.size(), 199);
        // The first 200 entries are numbers 0 to 199, and one of them is blank, so 199 remain and
        // the last is number 199. Dropping blanks before the cut would give 200 entries ending in
        // number 200.
        QCOMPARE(sentHabits.last().toObject().value("title").toString(), QStringLiteral("Habit 199"));
        QCOMPARE(payload.value("exams").toArray().size(), 100);
    }

    void sentTitlesAreCutByCharacter()
    {
        // Each character is a letter plus a combining accent, two code units. A cut at 80 code
        // units would leave only 40 characters; the right result has 80 characters in 160 code
        // units.
        const QString accented = QString::fromUtf8("e\u0301").repeated(100); // 100 characters, 200 code units
        const QJsonObject payload = encodeHubPayload(
            { habit(QString(100, u'a')), habit(accented) }, { exam("Midterm", QString(90, u's')) }, nowMs);
        const QJsonArray habits = payload.value("habits").toArray();
        QCOMPARE(habits[0].toObject().value("title").toString(), QString(80, u'a'));
        QCOMPARE(text::characterCount(habits[1].toObject().value("title").toString()), 80);
        QCOMPARE(habits[1].toObject().value("title").toString(), QString::fromUtf8("e\u0301").repeated(80));
        QCOMPARE(payload.value("exams").toArray()[0].toObject().value("subject").toString(), QString(80, u's'));
    }

    void sentExams_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("dateKey");
        // The date is judged by its length alone: 8 and 11 characters are refused, while ten
        // characters that are no date at all go through. A blank subject is replaced by the
        // trimmed title, and the exam is left out only when both are blank.
        QTest::addColumn<QString>("sentSubject"); // empty: not sent
        QTest::newRow("subject") << "Midterm"
                                 << "Physics"
                                 << "2025-06-01"
                                 << "Physics";
        QTest::newRow("blank subject uses title") << " Midterm "
                                                  << "  "
                                                  << "2025-06-01"
                                                  << "Midterm";
        QTest::newRow("blank subject and title") << " "
                                                 << ""
                                                 << "2025-06-01"
                                                 << "";
        QTest::newRow("short date") << "Midterm"
                                    << "Physics"
                                    << "2024-5-1"
                                    << "";
        QTest::newRow("long date") << "Midterm"
                                   << "Physics"
                                   << "2024-05-01T"
                                   << "";
        QTest::newRow("any ten characters") << "Midterm"
                                            << "Physics"
                                            << "soon-ish!!"
                                            << "Physics";
    }

    void sentExams()
    {
        QFETCH(QString, title);
        QFETCH(QString, subject);
        QFETCH(QString, dateKey);
        QFETCH(QString, sentSubject);
        // The goal of 900 hours lies above the limit, so each exam that is sent must show 500.
        const Exam held = exam(title, subject, dateKey, 900);
        const QJsonArray exams = encodeHubPayload({}, { held }, nowMs).value("exams").toArray();
        if (sentSubject.isEmpty()) {
            QVERIFY(exams.isEmpty());
            return;
        }
        QCOMPARE(exams.size(), 1);
        const QJsonObject sent = exams.first().toObject();
        // The exam's title travels beside its subject, so another device shows it whole, and its
        // identity, so a second exam of the subject is not taken for it.
        QCOMPARE(sent.keys(), QStringList({ "date", "goalHours", "id", "since", "subject", "title", "updatedAt" }));
        QCOMPARE(sent.value("id").toString(), uuidText(held.id));
        // A fixed value is enough, because each row that gets this far has this title once blanks
        // are trimmed.
        QCOMPARE(sent.value("title").toString(), QStringLiteral("Midterm"));
        QCOMPARE(sent.value("subject").toString(), sentSubject);
        QCOMPARE(sent.value("date").toString(), dateKey);
        QCOMPARE(sent.value("goalHours").toInteger(), qint64(500));
    }

    void sentStamps_data()
    {
        // Stamps are sent within 1 to nowMs. Zero and -50 become 1, a stamp one day (86,400,000
        // ms) ahead becomes nowMs, and values between the two ends, nowMs included, stay as they
        // are.
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("zero") << qint64(0) << qint64(1);
        QTest::newRow("negative") << qint64(-50) << qint64(1);
        QTest::newRow("past") << nowMs - 5 << nowMs - 5;
        QTest::newRow("now") << nowMs << nowMs;
        QTest::newRow("future") << nowMs + 86'400'000 << nowMs;
    }

    void sentStamps()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, sent);
        const QJsonObject payload
            = encodeHubPayload({ habit("H", stored) }, { exam("E", "S", "2025-06-01", 20, stored) }, nowMs);
        QCOMPARE(payload.value("habits").toArray()[0].toObject().value("updatedAt").toInteger(), sent);
        const QJsonObject sentExam = payload.value("exams").toArray()[0].toObject();
        QCOMPARE(sentExam.value("updatedAt").toInteger(), sent);
        // The exam's one stored stamp fills both fields, so both are clamped alike.
        QCOMPARE(sentExam.value("since").toInteger(), sent);
    }

    void replyHubOrTopLevel()
    {
        // The same two lists are placed inside a "hub" object, at the top level, and at the top
        // level beside a "hub" that is an array. The last must be read like the second, since only
        // an object counts as the wrapper.
        const char* lists = R"("habits":[{"id":"h1","title":"Read","done":["2025-03-14"],"updatedAt":5}],)"
                            R"("exams":[{"subject":"Math","date":"2025-06-01","goalHours":12,"updatedAt":6}])";
        const HubResponse nested
            = parseHubResponse(parseObject(qPrintable(QStringLiteral("{\"hub\":{%1}}").arg(lists))), {}, nowMs);
        const HubResponse flat
            = parseHubResponse(parseObject(qPrintable(QStringLiteral("{%1}").arg(lists))), {}, nowMs);
        const HubResponse hubNotObject
            = parseHubResponse(parseObject(qPrintable(QStringLiteral("{\"hub\":[1],%1}").arg(lists))), {}, nowMs);
        QCOMPARE(nested.habits.size(), size_t(1));
        QCOMPARE(nested.exams.size(), size_t(1));
        // Whole records are compared, identities included. That works because "h1" and the exam
        // without an id both get identities derived from their text, which come out the same on
        // each parse.
        QCOMPARE(flat, nested);
        QCOMPARE(hubNotObject, nested);
        QCOMPARE(nested.habits[0].completedDays, std::vector<QString> { "2025-03-14" });
        QCOMPARE(nested.habits[0].updatedAtMs, qint64(5));
        QCOMPARE(nested.exams[0].goalHours, qint64(12));
        QCOMPARE(nested.exams[0].updatedAtMs, qint64(6));
        QVERIFY(parseHubResponse(QJsonObject(), {}, nowMs).habits.empty());
    }

    void replyHabitIds()
    {
        const QUuid uuid = newUuid();
        const QString serviceId = QStringLiteral("65f1c0ffee0123456789abcd");
        // The first id is a real UUID in lower case and is taken as it is. The second is not a
        // UUID, so an identity is derived from it with the "habit:" prefix. Neither entry has a
        // stamp, so the time passed in is used.
        const QJsonObject reply { { "habits",
            QJsonArray {
                QJsonObject { { "id", uuidText(uuid).toLower() }, { "title", "Lower-case UUID" } },
                QJsonObject { { "id", serviceId }, { "title", " Service id " } },
            } } };
        const HubResponse first = parseHubResponse(reply, {}, nowMs);
        QCOMPARE(first.habits.size(), size_t(2));
        QCOMPARE(first.habits[0].id, uuid);
        QCOMPARE(first.habits[1].id, stableCloudUUID(QStringLiteral("habit:") + serviceId));
        QCOMPARE(first.habits[1].title, QStringLiteral("Service id"));
        QCOMPARE(first.habits[1].updatedAtMs, nowMs);
        // The derived id depends on the service id alone.
        QCOMPARE(parseHubResponse(reply, {}, nowMs + 1000).habits[1].id, first.habits[1].id);
    }

    void replyHabitsSkipped_data()
    {
        // Only a JSON true marks an entry as deleted; the text "yes" does not. An entry without a
        // text id or a usable title is skipped alone, but one element that is not an object
        // empties the whole list, the valid habit beside it included.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("deleted") << QByteArray(R"({"habits":[{"id":"a","title":"T","deleted":true}]})") << 0;
        QTest::newRow("deleted not a boolean")
            << QByteArray(R"({"habits":[{"id":"a","title":"T","deleted":"yes"}]})") << 1;
        QTest::newRow("id a number") << QByteArray(R"({"habits":[{"id":5,"title":"T"}]})") << 0;
        QTest::newRow("no title") << QByteArray(R"({"habits":[{"id":"a"}]})") << 0;
        QTest::newRow("blank title") << QByteArray(R"({"habits":[{"id":"a","title":" \n "}]})") << 0;
        QTest::newRow("one element not an object") << QByteArray(R"({"habits":[{"id":"a","title":"T"},3]})") << 0;
        QTest::newRow("habits not an array") << QByteArray(R"({"habits":{"id":"a","title":"T"}})") << 0;
        QTest::newRow("same id twice") << QByteArray(
            R"({"habits":[{"id":"a","title":"First"},{"id":"a","title":"Second"}]})")
                                       << 1;
    }

    void replyHabitsSkipped()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const HubResponse r = parseHubResponse(parseObject(json.constData()), {}, nowMs);
        QCOMPARE(int(r.habits.size()), count);
        // Each row that leaves one habit titles it "T", except the repeated id, where the first of
        // the two entries must win.
        if (count == 1)
            QVERIFY(r.habits[0].title == u"T" || r.habits[0].title == u"First");
    }

    void sameHabitIdInTwoForms()
    {
        // A UUID in lower and in upper case is one identity: the first entry is kept.
        const QUuid uuid = newUuid();
        // The ids differ as text, so duplicates have to be found after parsing them to a UUID. The
        // second entry neither replaces the first nor merges into it, so the completed day stays.
        const QJsonObject reply { { "habits",
            QJsonArray {
                QJsonObject { { "id", uuidText(uuid) }, { "title", "Kept" }, { "done", QJsonArray { "2025-03-01" } } },
                QJsonObject { { "id", uuidText(uuid).toLower() }, { "title", "Dropped" } },
            } } };
        const HubResponse r = parseHubResponse(reply, {}, nowMs);
        QCOMPARE(r.habits.size(), size_t(1));
        QCOMPARE(r.habits[0].title, QStringLiteral("Kept"));
        QCOMPARE(r.habits[0].completedDays, std::vector<QString> { "2025-03-01" });
    }

    void replyHabitFields()
    {
        // A list of days is taken whole or not at all: the number 4 beside a valid day leaves the
        // first habit with no days, as the plain string does for the second. A stamp loses its
        // fraction, and one that is not a number is replaced by nowMs.
        const HubResponse r = parseHubResponse(
            parseObject(R"({"habits":[{"id":"a","title":"T","done":["2025-03-01",4],"updatedAt":1741946400000.9},)"
                        R"({"id":"b","title":"U","done":"2025-03-01","updatedAt":"soon"}]})"),
            {}, nowMs);
        QCOMPARE(r.habits.size(), size_t(2));
        QVERIFY(r.habits[0].completedDays.empty());
        QCOMPARE(r.habits[0].updatedAtMs, qint64(1741946400000));
        QVERIFY(r.habits[1].completedDays.empty());
        QCOMPARE(r.habits[1].updatedAtMs, nowMs);
    }

    void replyExamsMatchBySubject()
    {
        // Two held exams share the subject once case is ignored, so the order of this list decides
        // the match. The goals 45 and 99 show which one was used.
        const Exam math = exam("Calculus final", "Math", "2025-06-01", 45);
        const Exam blankLed = exam("Chem midterm", " Chemistry", "2025-05-01", 10);
        const Exam secondMath = exam("Another", "MATH", "2025-07-01", 99);
        const QJsonObject reply = parseObject(R"({"exams":[{"subject":"  math ","date":"2025-06-02","updatedAt":7},)"
                                              R"({"subject":"Chemistry","date":"2025-05-02"},)"
                                              R"({"subject":"Biology","date":"2025-05-03","goalHours":0}]})");
        const HubResponse r = parseHubResponse(reply, { math, blankLed, secondMath }, nowMs);
        QCOMPARE(r.exams.size(), size_t(3));
        // Matched: identity, title and goal of the first existing exam with that subject.
        QCOMPARE(r.exams[0].id, math.id);
        // The entry itself has neither title nor goal, so both come from the held exam, while
        // subject, date and stamp come from the reply. The subject is trimmed but keeps the case
        // it was sent in.
        QCOMPARE(r.exams[0].title, math.title);
        QCOMPARE(r.exams[0].subject, QStringLiteral("math"));
        QCOMPARE(r.exams[0].dateKey, QStringLiteral("2025-06-02"));
        QCOMPARE(r.exams[0].goalHours, qint64(45));
        QCOMPARE(r.exams[0].updatedAtMs, qint64(7));
        // A stored subject with a leading blank matches nothing.
        QCOMPARE(r.exams[1].id, stableCloudUUID(QStringLiteral("exam:chemistry")));
        QCOMPARE(r.exams[1].title, QStringLiteral("Chemistry"));
        QCOMPARE(r.exams[1].goalHours, qint64(20));
        QCOMPARE(r.exams[1].updatedAtMs, nowMs);
        // A goal that is sent but too small is raised to 1; the default of 20 is only for a goal
        // that is absent or not a number.
        QCOMPARE(r.exams[2].goalHours, qint64(1));
    }

    // A title the service sends is the exam's title; without one the title held here stays, and
    // a new exam takes its subject.
    void replyExamTitles_data()
    {
        // A title of blanks counts as no title: with an exam held, "Bio midterm" stays and is not
        // overwritten by the blank.
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("title");
        QTest::newRow("title sent") << QByteArray(
            R"({"subject":"Biology","date":"2025-06-01","title":"Biology final"})")
                                    << false << "Biology final";
        QTest::newRow("title sent over the one held")
            << QByteArray(R"({"subject":"Biology","date":"2025-06-01","title":"Biology final"})") << true
            << "Biology final";
        QTest::newRow("blank title, one held")
            << QByteArray(R"({"subject":"Biology","date":"2025-06-01","title":" "})") << true << "Bio midterm";
        QTest::newRow("no title, none held")
            << QByteArray(R"({"subject":"Biology","date":"2025-06-01"})") << false << "Biology";
    }
    void replyExamTitles()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, held);
        QFETCH(QString, title);
        // Each row holds a single entry, which is wrapped here into a complete reply.
        const QJsonObject reply = parseObject((QByteArray(R"({"exams":[)") + entry + "]}").constData());
        const std::vector<Exam> existing
            = held ? std::vector<Exam> { exam("Bio midterm", "Biology") } : std::vector<Exam> {};
        const HubResponse r = parseHubResponse(reply, existing, nowMs);
        QCOMPARE(r.exams.size(), size_t(1));
        QCOMPARE(r.exams[0].title, title);
        QCOMPARE(r.exams[0].subject, QStringLiteral("Biology"));
    }

    void replyExamsWithOneIdentity_data()
    {
        // The two entries can meet in two ways: both match the held exam and take its id, or, with
        // nothing held, both derive the same id from the lower-case subject. The later entry is
        // dropped either way.
        QTest::addColumn<bool>("existing");
        QTest::newRow("matching an existing exam") << true;
        QTest::newRow("derived identity") << false;
    }

    void replyExamsWithOneIdentity()
    {
        // Subjects that differ only in case come to one identity: one record, the first.
        QFETCH(bool, existing);
        const Exam physics = exam("Mechanics", "Physics");
        const QJsonObject reply = parseObject(R"({"exams":[{"subject":"PHYSICS","date":"2025-06-01","goalHours":30},)"
                                              R"({"subject":"physics","date":"2025-07-01","goalHours":40}]})");
        const HubResponse r
            = parseHubResponse(reply, existing ? std::vector<Exam> { physics } : std::vector<Exam> {}, nowMs);
        QCOMPARE(r.exams.size(), size_t(1));
        // Lower case serves for matching and deriving only; the record keeps the subject as the
        // first entry wrote it.
        QCOMPARE(r.exams[0].subject, QStringLiteral("PHYSICS"));
        QCOMPARE(r.exams[0].dateKey, QStringLiteral("2025-06-01"));
        QCOMPARE(r.exams[0].id, existing ? physics.id : stableCloudUUID(QStringLiteral("exam:physics")));
    }

    // An exam sent with its identity is that exam, whatever its subject; a reply without
    // identities (a service that knows exams by subject) reads as it always did.
    void replyExamIdentity_data()
    {
        QTest::addColumn<QByteArray>("exams"); // %4, %5, %6: three identities
        QTest::addColumn<int>("held"); // 0: nothing, 1: "Exam 4" by its identity, 2: by its subject's stand-in
        QTest::addColumn<QStringList>("ids"); // "4", "5", "6" or "stand-in"
        QTest::addColumn<QStringList>("titles");
        // Three exams of one subject stay three, because each has its own id. Only the first is
        // held here, so matching by subject would have merged them.
        QTest::newRow("same subject") << QByteArray(
            R"([{"id":"%4","subject":"Biology","date":"2031-06-01","title":"Exam 4"},)"
            R"({"id":"%5","subject":"Biology","date":"2031-06-02","title":"Exam 5"},)"
            R"({"id":"%6","subject":"biology ","date":"2031-06-03","title":"Exam 6"}])")
                                      << 1 << QStringList { "4", "5", "6" }
                                      << QStringList { "Exam 4", "Exam 5", "Exam 6" };
        QTest::newRow("different subjects")
            << QByteArray(R"([{"id":"%4","subject":"Biology","date":"2031-06-01","title":"Exam 4"},)"
                          R"({"id":"%5","subject":"Chemistry","date":"2031-06-02","title":"Exam 5"}])")
            << 0 << QStringList { "4", "5" } << QStringList { "Exam 4", "Exam 5" };
        // Without ids, both entries match the held exam by subject and come to its identity, so
        // one record is left, with the held title.
        QTest::newRow("old service without identities")
            << QByteArray(R"([{"subject":"Biology","date":"2031-06-01"},{"subject":"BIOLOGY","date":"2031-06-02"}])")
            << 1 << QStringList { "4" } << QStringList { "Exam 4" };
        QTest::newRow("old service, nothing held") << QByteArray(R"([{"subject":"Biology","date":"2031-06-01"}])") << 0
                                                   << QStringList { "stand-in" } << QStringList { "Biology" };
        // The held exam has the id derived from its subject, and the reply now gives a real one.
        // The result takes the new id but keeps the held title, so the two are still recognised as
        // one exam.
        QTest::newRow("held under its subject, now named")
            << QByteArray(R"([{"id":"%5","subject":"Biology","date":"2031-06-01"}])") << 2 << QStringList { "5" }
            << QStringList { "Exam 4" };
        // An id that cannot be read as a UUID is ignored, and the entry is matched by subject
        // instead.
        QTest::newRow("identity that is not a UUID")
            << QByteArray(R"([{"id":"exam-4","subject":"Biology","date":"2031-06-01"}])") << 1 << QStringList { "4" }
            << QStringList { "Exam 4" };
        // The entry that names the held exam claims it, even though it comes second. The unnamed
        // entry before it may not take that identity by subject, so it gets the derived one and
        // its subject as title. Handling entries strictly in order would give the first one id 4
        // and drop the second as a duplicate.
        QTest::newRow("one named, one not, one subject")
            << QByteArray(R"([{"subject":"Biology","date":"2031-06-01"},)"
                          R"({"id":"%4","subject":"Biology","date":"2031-06-02"}])")
            << 1 << QStringList { "stand-in", "4" } << QStringList { "Biology", "Exam 4" };
    }
    void replyExamIdentity()
    {
        QFETCH(QByteArray, exams);
        QFETCH(int, held);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, titles);
        const QUuid standIn = stableCloudUUID(QStringLiteral("exam:biology"));
        // Maps the short labels of the rows to the real ids of this run, so the rows can name
        // identities that are only created here.
        const QHash<QString, QUuid> named { { "4", newUuid() }, { "5", newUuid() }, { "6", newUuid() },
            { "stand-in", standIn } };
        Exam exam4 = exam("Exam 4", "Biology");
        exam4.id = held == 2 ? standIn : named["4"];
        // The first id goes in as lower case and the others as uuidText writes them, so reading an
        // identity must not depend on case.
        const QString json = QString::fromUtf8(exams)
                                 .replace("%4", uuidText(named["4"]).toLower())
                                 .replace("%5", uuidText(named["5"]))
                                 .replace("%6", uuidText(named["6"]));
        const HubResponse r = parseHubResponse(parseObject(qPrintable("{\"exams\":" + json + "}")),
            held ? std::vector<Exam> { exam4 } : std::vector<Exam> {}, nowMs);
        QStringList gotIds, gotTitles;
        for (const Exam& e : r.exams) {
            // Turns each id back into its label. An id that belongs to no label appears as its own
            // text, so a failed comparison shows what was received.
            gotIds << named.key(e.id, uuidText(e.id));
            gotTitles << e.title;
        }
        QCOMPARE(gotIds, ids);
        QCOMPARE(gotTitles, titles);
    }

    void replyExamFields_data()
    {
        QTest::addColumn<QByteArray>("exam");
        // Goals are cut to whole hours and kept within 1 to 500, so -1 can never be a real result
        // and is free to mean that the entry is skipped. A goal sent as text is not converted:
        // "12" gives the default 20, not 12.
        QTest::addColumn<qint64>("goal"); // -1: skipped
        QTest::newRow("goal 800") << QByteArray(R"({"subject":"S","date":"2025-06-01","goalHours":800})")
                                  << qint64(500);
        QTest::newRow("goal 0") << QByteArray(R"({"subject":"S","date":"2025-06-01","goalHours":0})") << qint64(1);
        QTest::newRow("fraction cut off")
            << QByteArray(R"({"subject":"S","date":"2025-06-01","goalHours":12.9})") << qint64(12);
        QTest::newRow("goal as text") << QByteArray(R"({"subject":"S","date":"2025-06-01","goalHours":"12"})")
                                      << qint64(20);
        // 1e300 fits no integer type, so the limit has to apply before the number is converted;
        // such a conversion is undefined in C++.
        QTest::newRow("huge goal") << QByteArray(R"({"subject":"S","date":"2025-06-01","goalHours":1e300})")
                                   << qint64(500);
        QTest::newRow("deleted") << QByteArray(R"({"subject":"S","date":"2025-06-01","deleted":true})") << qint64(-1);
        QTest::newRow("blank subject") << QByteArray(R"({"subject":"  ","date":"2025-06-01"})") << qint64(-1);
        QTest::newRow("no date") << QByteArray(R"({"subject":"S"})") << qint64(-1);
        // Nine characters: the length rule for dates holds for replies as it does for sending.
        QTest::newRow("date of nine") << QByteArray(R"({"subject":"S","date":"2025-6-01"})") << qint64(-1);
        QTest::newRow("date as number") << QByteArray(R"({"subject":"S","date":20250601})") << qint64(-1);
    }

    void replyExamFields()
    {
        // Within this test the name exam means the row's JSON and hides the helper function above.
        QFETCH(QByteArray, exam);
        QFETCH(qint64, goal);
        const HubResponse r = parseHubResponse(parseObject(qPrintable("{\"exams\":[" + exam + "]}")), {}, nowMs);
        if (goal < 0) {
            QVERIFY(r.exams.empty());
            return;
        }
        QCOMPARE(r.exams.size(), size_t(1));
        QCOMPARE(r.exams[0].goalHours, goal);
    }

    void roundTrip()
    {
        // What this side sends reads back as the same habits, and as the same exams once matched.
        const std::vector<Habit> habits = { habit("Stretch", 100, { "2025-03-13" }), habit("Read", 200) };
        const std::vector<Exam> exams = { exam("Calculus final", "Math", "2025-06-01", 45, 300),
            exam("Algebra midterm", "Math", "2025-05-01", 12, 400) };
        const QJsonObject payload = encodeHubPayload(habits, exams, nowMs);
        const HubResponse back = parseHubResponse(payload, exams, nowMs);
        QCOMPARE(back.habits, habits);
        // Both exams have the subject "Math", so matching by subject alone would merge them into
        // the first. They stay apart because the payload carries their ids.
        QCOMPARE(back.exams, exams);
        // On a device that holds none of them, both exams of one subject arrive as they are.
        QCOMPARE(parseHubResponse(payload, {}, nowMs).exams, exams);
    }
};

QTEST_GUILESS_MAIN(TestHubPayload)
#include "TestHubPayload.moc"
