#include "core/cloud/RecordConversion.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/DayKey.h"
#include "core/kit/Uuid.h"

#include <QJsonDocument>
#include <QTest>

using namespace kavori;

namespace {

// 24 hex digits, the form a task id must have. The JSON text in records_data() repeats this id and
// records() compares against this constant, so change both together.
const QString objectId = QStringLiteral("65a1b2c3d4e5f6a7b8c9d0e1");

// Text that does not parse gives an empty object rather than an error, so a typo in a row shows up
// as missing keys.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// A valid task with one key replaced (or added); a null value removes the key.
QJsonObject taskWith(const QString& key, const QJsonValue& value)
{
    QJsonObject task { { "_id", objectId }, { "title", "Read" }, { "updatedAt", "2024-05-01T08:30:00.250Z" } };
    // A default-made QJsonValue is null, which is how rows ask for a missing key. A row therefore
    // cannot test a key that is present with the value null.
    if (value.isNull())
        task.remove(key);
    else
        task.insert(key, value);
    return task;
}

// Marks an empty optional in a text column. It has to differ from "", which is a real value for a
// project, and from "none", which is a real recurrence.
QString none()
{
    return QStringLiteral("<none>");
}

// One field of a task as text, for table rows.
QString field(const FocusTask& t, const QString& name)
{
    // Serves optionals whose value QVariant can turn into text; those that need their own format
    // are handled one by one below.
    const auto opt = [](const auto& v) { return v ? QVariant::fromValue(*v).toString() : none(); };
    if (name == u"title")
        return t.title;
    if (name == u"note")
        return opt(t.note);
    if (name == u"dueDate")
        return opt(t.dueDate);
    if (name == u"priority")
        return t.priority;
    if (name == u"recurrence")
        return opt(t.recurrence);
    if (name == u"project")
        return t.project;
    if (name == u"completed")
        return t.completed ? QStringLiteral("true") : QStringLiteral("false");
    if (name == u"estimatedMinutes")
        return t.estimatedMinutes ? QString::number(*t.estimatedMinutes) : none();
    // Written back through cloudDate(), which gives UTC with milliseconds, so rows can compare
    // moments that arrived with another offset: 08:30 at +02:00 becomes 06:30:00.000Z.
    if (name == u"scheduledAt")
        return t.scheduledAt ? cloudDate(*t.scheduledAt) : none();
    if (name == u"subtasks") {
        if (!t.subtasks)
            return none();
        QStringList titles;
        for (const FocusSubtask& s : *t.subtasks)
            titles << s.title;
        return titles.join(u',');
    }
    // The first arg() fills %1 and %2 in one pass; the second puts the page number into %3, the
    // lowest marker left.
    if (name == u"pageLink")
        return t.pageLink ? QStringLiteral("%1/%2/%3").arg(t.pageLink->noteId, t.pageLink->pageId).arg(t.pageLink->page)
                          : none();
    // Matches no expected value in the table, so a row with a mistyped key fails instead of
    // passing unnoticed.
    return QStringLiteral("?");
}

} // namespace

class TestRecordConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One input gives two spellings. Blanks and case are ignored, high and low keep their meaning,
    // and the rest, missing text included, becomes "Normal" for display but "medium" for the
    // server.
    void priorities_data()
    {
        QTest::addColumn<QString>("given"); // "<none>" for no text
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("server");
        QTest::newRow("high with blanks") << " HIGH \n"
                                          << "High"
                                          << "high";
        QTest::newRow("low") << "Low"
                             << "Low"
                             << "low";
        QTest::newRow("medium") << "medium"
                                << "Normal"
                                << "medium";
        QTest::newRow("normal") << "Normal"
                                << "Normal"
                                << "medium";
        QTest::newRow("other word") << "urgent"
                                    << "Normal"
                                    << "medium";
        QTest::newRow("empty") << ""
                               << "Normal"
                               << "medium";
        QTest::newRow("no text") << "<none>"
                                 << "Normal"
                                 << "medium";
    }
    void priorities()
    {
        QFETCH(QString, given);
        QFETCH(QString, display);
        QFETCH(QString, server);
        // A QString column cannot hold an empty optional, so the marker is turned into one here;
        // "" stays a given, empty text.
        const std::optional<QString> p = given == none() ? std::nullopt : std::optional<QString>(given);
        QCOMPARE(displayPriority(p), display);
        QCOMPARE(serverPriority(p), server);
    }

    void taskRequiredKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("valid") << "title" << QJsonValue("Read") << true;
        // Hex digits of either case pass, and the id must come back as sent: lowering it would
        // change both remoteID and the UUID derived from it.
        QTest::newRow("upper-case id kept") << "_id" << QJsonValue("65A1B2C3D4E5F6A7B8C9D0E1") << true;
        QTest::newRow("23-digit id") << "_id" << QJsonValue("65a1b2c3d4e5f6a7b8c9d0e") << false;
        QTest::newRow("25-digit id") << "_id" << QJsonValue("65a1b2c3d4e5f6a7b8c9d0e1f") << false;
        QTest::newRow("id with g") << "_id" << QJsonValue("65a1b2c3d4e5f6a7b8c9d0eg") << false;
        QTest::newRow("no id") << "_id" << QJsonValue() << false;
        // The title has to be a string, but it may be empty; a subtask without a title is left out
        // instead.
        QTest::newRow("empty title accepted") << "title" << QJsonValue("") << true;
        QTest::newRow("numeric title") << "title" << QJsonValue(5) << false;
        QTest::newRow("no title") << "title" << QJsonValue() << false;
        QTest::newRow("updatedAt no date") << "updatedAt" << QJsonValue("yesterday") << false;
        // A day alone is not enough for updatedAt, which needs a time; dueDate is the field that
        // works with bare days.
        QTest::newRow("updatedAt bare day") << "updatedAt" << QJsonValue("2024-05-01") << false;
        QTest::newRow("updatedAt without fraction") << "updatedAt" << QJsonValue("2024-05-01T08:30:00Z") << true;
    }
    void taskRequiredKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, ok);
        const CloudResult<FocusTask> task = parseCloudTask(taskWith(key, value));
        QCOMPARE(task.ok(), ok);
        if (!ok) {
            // The whole failure is compared, status and message. The 502 is set by the reader
            // itself, since no HTTP reply is involved here.
            QCOMPARE(*task.failure(),
                (CloudFailure { 502, QStringLiteral("A task couldn’t be read. Your saved copy is safe.") }));
            return;
        }
        // Taken from the same input the reader got, so rows that replace _id are checked against
        // their own id and not the default one.
        const QString id = taskWith(key, value).value("_id").toString();
        QCOMPARE(task->remoteID, std::optional<QString>(id));
        QCOMPARE(task->id, stableCloudUUID(id));
        // The revision is the updatedAt text exactly as received. Parsing and rewriting it would
        // turn 08:30:00Z into 08:30:00.000Z and fail the row without a fraction.
        QCOMPARE(task->revision, std::optional<QString>(taskWith(key, value).value("updatedAt").toString()));
        QVERIFY(!task->reminderAt);
    }

    void taskOptionalKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("note") << "note" << QJsonValue("See p. 4") << "See p. 4";
        QTest::newRow("empty note") << "note" << QJsonValue("") << none();
        // The day is the one written in the text, whatever zone the test runs in. Converting
        // midnight UTC to local time would give April 30 west of Greenwich.
        QTest::newRow("due date from a date-time")
            << "dueDate" << QJsonValue("2024-05-01T00:00:00.000Z") << "2024-05-01";
        QTest::newRow("short due date") << "dueDate" << QJsonValue("2024-5-1") << none();
        QTest::newRow("priority HIGH") << "priority" << QJsonValue(" HIGH ") << "High";
        QTest::newRow("priority missing") << "priority" << QJsonValue() << "Normal";
        QTest::newRow("recurrence daily") << "recurrence" << QJsonValue("daily") << "daily";
        QTest::newRow("recurrence none") << "recurrence" << QJsonValue("none") << "none";
        // Case counts here, unlike for priority, and an unknown word leaves the recurrence unset.
        QTest::newRow("recurrence Daily") << "recurrence" << QJsonValue("Daily") << none();
        QTest::newRow("project number") << "project" << QJsonValue(5) << "Inbox";
        QTest::newRow("project missing") << "project" << QJsonValue() << "Inbox";
        // Inbox stands in for a missing or non-text project; an empty text is text and stays.
        QTest::newRow("project empty kept") << "project" << QJsonValue("") << "";
        QTest::newRow("completed") << "completed" << QJsonValue(true) << "true";
        QTest::newRow("completed as text") << "completed" << QJsonValue("true") << "false";
        // Not rounded: 25.5 leaves the estimate unset. Whole numbers pass without a range check,
        // as 0 and -5 show.
        QTest::newRow("estimate fraction") << "estimatedMinutes" << QJsonValue(25.5) << none();
        QTest::newRow("estimate zero") << "estimatedMinutes" << QJsonValue(0) << "0";
        QTest::newRow("estimate negative") << "estimatedMinutes" << QJsonValue(-5) << "-5";
        QTest::newRow("scheduled") << "scheduledAt" << QJsonValue("2024-05-01T08:30:00+02:00")
                                   << "2024-05-01T06:30:00.000Z";
        QTest::newRow("scheduled no date") << "scheduledAt" << QJsonValue("soon") << none();
        // An empty list reads the same as no list, so callers see an unset optional and not an
        // empty vector.
        QTest::newRow("empty subtasks") << "subtasks" << QJsonValue(QJsonArray()) << none();
        // The entry with an empty title and the bare 5 are dropped without failing the task. A has
        // no id and is still taken.
        QTest::newRow("subtasks, bad ones left out")
            << "subtasks"
            << QJsonValue(QJsonArray { QJsonObject { { "title", "A" } }, QJsonObject { { "title", "" } }, 5,
                   QJsonObject { { "id", "x" }, { "title", "B" } } })
            << "A,B";
        QTest::newRow("subtasks not an array") << "subtasks" << QJsonValue("A") << none();
        QTest::newRow("page link") << "pageLink"
                                   << QJsonValue(
                                          QJsonObject { { "noteId", "n-1" }, { "pageId", "p_2" }, { "page", 3 } })
                                   << "n-1/p_2/3";
        // Page 0 discards the whole link, not just the page number.
        QTest::newRow("page link out of range")
            << "pageLink" << QJsonValue(QJsonObject { { "noteId", "n" }, { "pageId", "p" }, { "page", 0 } }) << none();
    }
    void taskOptionalKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        const CloudResult<FocusTask> task = parseCloudTask(taskWith(key, value));
        // Holds for each row: however odd the optional value, the task itself must still be read.
        QVERIFY(task);
        QCOMPARE(field(*task, key), expected);
    }

    void records_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Zero can serve as the mark for failure because a record of zero minutes is refused
        // anyway.
        QTest::addColumn<qint64>("seconds"); // 0: fails
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("taskId");
        QTest::addColumn<bool>("abandoned");
        // An object body without its braces: rows add "{" in front and a text that starts with a
        // comma behind.
        const QByteArray base = R"("_id":"65a1b2c3d4e5f6a7b8c9d0e1","endedAt":"2024-05-01T08:30:00Z")";
        QTest::newRow("full") << "{" + base + R"(,"durationMinutes":25,"note":"Essay","taskId":"t1","abandoned":true})"
                              << qint64(1500) << "Essay"
                              << "t1" << true;
        // The upper bound is included: 1440 * 60 = 86400 seconds passes, while 1441 minutes fails
        // the record.
        QTest::newRow("a whole day") << "{" + base + R"(,"durationMinutes":1440})" << qint64(86400) << "" << none()
                                     << false;
        QTest::newRow("empty task id") << "{" + base + R"(,"durationMinutes":1,"taskId":""})" << qint64(60) << ""
                                       << none() << false;
        QTest::newRow("zero minutes") << "{" + base + R"(,"durationMinutes":0})" << qint64(0) << ""
                                      << "" << false;
        QTest::newRow("too long") << "{" + base + R"(,"durationMinutes":1441})" << qint64(0) << ""
                                  << "" << false;
        // Stricter than a task's estimate: there a fraction only empties the field, here it
        // refuses the whole record.
        QTest::newRow("fractional minutes") << "{" + base + R"(,"durationMinutes":25.5})" << qint64(0) << ""
                                            << "" << false;
        QTest::newRow("no end") << QByteArray(R"({"_id":"65a1b2c3d4e5f6a7b8c9d0e1","durationMinutes":25})") << qint64(0)
                                << ""
                                << "" << false;
        QTest::newRow("bad id") << QByteArray(R"({"_id":"x","endedAt":"2024-05-01T08:30:00Z","durationMinutes":25})")
                                << qint64(0) << ""
                                << "" << false;
    }
    void records()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, seconds);
        const CloudResult<FocusRecord> record = parseCloudRecord(object(json));
        // Failing rows stop here, so the label, task id and abandoned flag they carry are
        // placeholders that are not compared.
        if (seconds == 0) {
            QCOMPARE(*record.failure(),
                (CloudFailure { 502, QStringLiteral("A focus session couldn’t be read. Your saved copy is safe.") }));
            return;
        }
        QFETCH(QString, label);
        QFETCH(QString, taskId);
        QFETCH(bool, abandoned);
        QVERIFY(record);
        QCOMPARE(record->seconds, seconds);
        // The label comes from the JSON key "note", and a record without one gets an empty text.
        QCOMPARE(record->task, label);
        QCOMPARE(record->taskID.value_or(none()), taskId);
        QCOMPARE(record->abandoned, abandoned);
        QCOMPARE(record->id, stableCloudUUID(objectId));
        QCOMPARE(cloudDate(record->endedAt), QStringLiteral("2024-05-01T08:30:00.000Z"));
    }

    void listSkipsWhatTheReaderRefuses()
    {
        // Two entries are refused, one for its id and one for not being an object. Neither fails
        // the list; both are counted, and A and C keep their order, which puts C at index 1.
        const QJsonArray list { taskWith("title", "A"), taskWith("_id", "bad"), taskWith("title", "C"), 7 };
        const ParsedList<FocusTask> parsed = parseCloudList<FocusTask>(list, parseCloudTask);
        QCOMPARE(parsed.items.size(), size_t(2));
        QCOMPARE(parsed.items[1].title, QStringLiteral("C"));
        QCOMPARE(parsed.skipped, qsizetype(2));
    }

    void stats()
    {
        // Noon leaves hours on either side, so a clock change cannot push now onto a neighbouring
        // day.
        const Instant now = daykey::startOfDay(u"2025-03-20")->addingSeconds(12 * 3600.0);
        const QString today = daykey::fromInstant(now);
        // With today at 2025-03-20 these are 2025-03-06 and 2025-03-05, the last day inside the
        // recent window and the first one outside it.
        const QString day14 = *daykey::addingDays(today, -14);
        const QString day15 = *daykey::addingDays(today, -15);
        // Nearly every value is at or past a limit. The final heatmap entry repeats day14 with
        // unusable minutes and must not disturb the 30 read before it.
        const QJsonObject reply {
            { "focusToday", 12.9 },
            { "streak", -3 },
            { "streakFreezes", QJsonObject { { "balance", -2 } } },
            { "focusScore", 140 },
            { "heatmap",
                QJsonArray { QJsonObject { { "date", today }, { "minutes", 0 } },
                    QJsonObject { { "date", day14 }, { "minutes", 30 } },
                    QJsonObject { { "date", day15 }, { "minutes", 45 } },
                    QJsonObject { { "date", "2025-3-1" }, { "minutes", 5 } },
                    QJsonObject { { "date", today + "x" }, { "minutes", 5 } },
                    QJsonObject { { "date", day14 }, { "minutes", "many" } } } },
        };
        const std::optional<CloudStats> stats = parseCloudStats(reply, now);
        QVERIFY(stats);
        // The fraction is cut off, not rounded: 12.9 gives 12. Of the numbers after it, the streak
        // is raised from -3 to 0 and the score lowered from 140 to 100, but the freeze balance of
        // -2 passes unchanged.
        QCOMPARE(stats->todayMinutes, 12);
        QCOMPARE(stats->streak, 0);
        QCOMPARE(stats->freezes, std::optional<qint64>(-2));
        QCOMPARE(stats->focusScore, std::optional<qint64>(100));
        QCOMPARE(stats->day, daykey::startOfDay(daykey::localDate(now)));
        // The two maps filter differently. days holds today back to day14 and keeps a zero;
        // heatmap reaches further back to day15 but leaves out days with no minutes.
        QCOMPARE(*stats->days, (QMap<QString, qint64> { { today, 0 }, { day14, 30 } }));
        QCOMPARE(*stats->heatmap, (QMap<QString, qint64> { { day14, 30 }, { day15, 45 } }));

        // 2000 minutes is more than the 1440 a day has. The entry is kept out of days, which is
        // then unset rather than an empty map, yet heatmap takes it as it is.
        const QJsonObject big { { "focusToday", 0 },
            { "heatmap", QJsonArray { QJsonObject { { "date", today }, { "minutes", 2000 } } } } };
        const std::optional<CloudStats> heavy = parseCloudStats(big, now);
        QVERIFY(!heavy->days);
        QCOMPARE(*heavy->heatmap, (QMap<QString, qint64> { { today, 2000 } }));
        // Missing keys stay unset and do not turn into 0, so "not sent" can be told from a real
        // zero.
        QVERIFY(!heavy->freezes && !heavy->focusScore);

        // A heatmap that is no array costs just the two maps; the reply is still read.
        const std::optional<CloudStats> empty
            = parseCloudStats(QJsonObject { { "focusToday", 5 }, { "heatmap", "none" } }, now);
        QVERIFY(!empty->days && !empty->heatmap);

        // focusToday is the one value these replies cannot do without: negative, missing or sent
        // as text, it refuses the whole reply. A negative streak was merely clamped above.
        QVERIFY(!parseCloudStats(QJsonObject { { "focusToday", -1 } }, now));
        QVERIFY(!parseCloudStats(QJsonObject { { "streak", 3 } }, now));
        QVERIFY(!parseCloudStats(QJsonObject { { "focusToday", "5" } }, now));
    }

    void subtaskPayload()
    {
        std::vector<FocusSubtask> subtasks;
        // The first ten titles are blank, which leaves 50 usable subtasks, s10 to s59.
        for (int i = 0; i < 60; ++i)
            subtasks.push_back(FocusSubtask { QStringLiteral("s%1").arg(i),
                i < 10 ? QStringLiteral("  ") : QStringLiteral("Step %1").arg(i), i % 2 == 0 });
        QJsonArray payload = encodeSubtasksPayload(subtasks);
        // Blank titles go before the limit of 40 applies, so s10 to s49 remain. Cutting to 40
        // first would leave 30.
        QCOMPARE(payload.size(), 40);
        QCOMPARE(payload.first().toObject(),
            (QJsonObject { { "id", "s10" }, { "title", "Step 10" }, { "completed", true } }));

        // The first subtask has a blank id and a title that is too long, the second an id that is
        // too long and a title with blanks around it. Both are repaired, not dropped.
        payload = encodeSubtasksPayload({ FocusSubtask { QStringLiteral("   "), QString(300, u'x') + u' ', false },
            FocusSubtask { QString(70, u'i'), QStringLiteral(" Trim me\n"), true } });
        QCOMPARE(payload.size(), 2);
        QCOMPARE(payload[0].toObject().value("title").toString(), QString(200, u'x'));
        // A blank id is replaced by a made-up one, so the check is on its form: it parses as a
        // UUID and equals its own upper-case text.
        QVERIFY(parseUuid(payload[0].toObject().value("id").toString()));
        QCOMPARE(payload[0].toObject().value("id").toString(), payload[0].toObject().value("id").toString().toUpper());
        QCOMPARE(payload[1].toObject().value("id").toString(), QString(64, u'i'));
        QCOMPARE(payload[1].toObject().value("title").toString(), QStringLiteral("Trim me"));
    }

    void pageLinkPayload()
    {
        // The same three keys parseCloudTask() reads, with the page as a number and not as text.
        QCOMPARE(encodePageLinkPayload(TaskPageLink { "n1", "p1", 7 }),
            (QJsonObject { { "noteId", "n1" }, { "pageId", "p1" }, { "page", 7 } }));
    }

    // A retry fits failures that may pass with time or a new sign-in, such as 401, 429 or 503. For
    // 409 the outcome is a conflict, and the other refusals listed drop the write, since sending
    // it again unchanged would meet the same answer.
    void writeFailures_data()
    {
        QTest::addColumn<int>("status"); // -1: not a CloudFailure
        QTest::addColumn<int>("outcome");
        QTest::newRow("transfer") << -1 << int(WriteOutcome::retryLater);
        QTest::newRow("no reply") << 0 << int(WriteOutcome::retryLater);
        QTest::newRow("401") << 401 << int(WriteOutcome::retryLater);
        QTest::newRow("408") << 408 << int(WriteOutcome::retryLater);
        QTest::newRow("429") << 429 << int(WriteOutcome::retryLater);
        QTest::newRow("503") << 503 << int(WriteOutcome::retryLater);
        QTest::newRow("409") << 409 << int(WriteOutcome::conflict);
        for (int s : { 400, 403, 404, 410, 413, 422 })
            QTest::addRow("%d", s) << s << int(WriteOutcome::drop);
    }
    void writeFailures()
    {
        QFETCH(int, status);
        QFETCH(int, outcome);
        // Status 0 still builds a CloudFailure; a negative one builds the other error type, a
        // transfer that broke off.
        const CloudError error = status < 0 ? CloudError(TransferError { QNetworkReply::TimeoutError, "timed out" })
                                            : CloudError(CloudFailure { status, "x" });
        QCOMPARE(int(classifyWriteFailure(error)), outcome);
        // Does not depend on the row: a failure of local storage says nothing about the service's
        // answer, so the write is kept for later.
        QCOMPARE(int(classifyWriteFailure(VaultError { "disk" })), int(WriteOutcome::retryLater));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRecordConversion)
#include "TestRecordConversion.moc"
