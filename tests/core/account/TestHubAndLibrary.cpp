// The library register push and the habits, exams, parking lot and preferences exchange against
// the local service.
#include "ExchangeHarness.h"
#include "core/account/HubSync.h"
#include "core/account/LibrarySync.h"
#include "core/kit/Uuid.h"
#include "core/tasks/HubPayload.h"
#include "service/host/ServiceContext.h"
#include "service/host/UserDocuments.h"

#include <QJsonArray>

using namespace kavori;

namespace {

// Builds the smallest notebook the library push can look at: the id doubles as the title, and
// there is one default page. The folder is the part the tests vary; std::nullopt means the
// notebook lies outside every folder, which a fresh register already assumes, so such a notebook
// produces no edit.
Notebook placed(const QString& id, std::optional<QString> folder)
{
    Notebook n;
    n.id = id;
    n.title = id;
    n.cover = QStringLiteral("blue");
    n.folderID = std::move(folder);
    n.pages = { NotePage::defaultPage() };
    return n;
}

QJsonObject body(const test::RecordingNetwork::Seen& seen)
{
    return seen.body;
}

} // namespace

// Runs the client's sync classes against a real service started once for the class. Tests stay
// apart by taking a fresh address from newAccount() rather than by clearing the service, so a
// document stored for one account is not seen by the next test. The fixture clock is shared and
// moves forward through advance(), so day and time values have to be taken from it and not written
// as constants relative to today.
class TestHubAndLibrary : public QObject {
    Q_OBJECT

    test::ExchangeService m_fixture;
    // Counts the addresses handed out. newAccount() raises it before formatting, so the first
    // address is number 1, and the restart test reuses the current value to give its workspace
    // file a name of its own.
    int m_accounts = 0;
    QString newAccount() { return QStringLiteral("hub%1@example.com").arg(++m_accounts); }

    // One signed-in device with the two sync objects built on its api and workspace. Members are
    // destroyed in reverse order, so hub and library go before the device they were built from.
    // Holding the device through a pointer also keeps it at one address when the Peer is returned
    // or moved. ws() and net() dereference that pointer and need a device to be there.
    struct Peer {
        std::unique_ptr<test::Device> device;
        std::unique_ptr<LibrarySync> library;
        std::unique_ptr<HubSync> hub;
        Workspace& ws() { return *device->ws; }
        test::RecordingNetwork& net() { return device->network; }
    };
    // Calling this twice with the same address gives two devices of one account, each with its own
    // workspace and its own record of requests; that is how the tests play one device against
    // another.
    Peer peer(const QString& email)
    {
        Peer p;
        p.device = m_fixture.device(email);
        // Without a device the Peer comes back with library and hub null as well. Callers
        // therefore check the device with QVERIFY before touching ws(), net() or either sync
        // object.
        if (!p.device)
            return p;
        p.library = std::make_unique<LibrarySync>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link);
        // The zone is fixed so that preferencesPush can expect "Europe/Berlin" in the request
        // whatever machine runs the test.
        p.hub = std::make_unique<HubSync>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link,
            QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        return p;
    }
    // Puts a document straight into the service's storage for this user. It does not pass through
    // the device's network, so it leaves nothing in net().seen and does not disturb request
    // counts. A failed QVERIFY marks the test as failed but returns from this helper alone, not
    // from the test that called it.
    void storeDocument(const Peer& p, const QString& kind, const QJsonObject& doc)
    {
        QVERIFY(service::userdocs::write(m_fixture.service->context(), *p.device->user, kind, doc));
    }
    // Gives a day as yyyy-MM-dd, counted from the fixture clock in the process's local zone. The
    // days are added to the date before it is formatted, so month ends roll over: 10 days from
    // 2025-01-25 is "2025-02-04". Negative counts would give past days.
    QString dayFromToday(int days) const
    {
        return QDateTime::fromMSecsSinceEpoch(qint64(m_fixture.clock.now().unixMs()))
            .date()
            .addDays(days)
            .toString(Qt::ISODate);
    }

private Q_SLOTS:
    // Qt Test runs this once before the other slots, and when it fails none of them run, so the
    // tests can take a started service for granted.
    void initTestCase() { QVERIFY(m_fixture.start()); }

    // --- library register ---------------------------------------------------------------------

    void libraryPushSendsOnlyWhatDiffers()
    {
        // A new account has an empty register, so the first push has to send whatever this
        // workspace holds beyond that.
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        a.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("f-phys"), QStringLiteral("Physics"), std::nullopt },
                NoteFolder { QStringLiteral("f-old"), QStringLiteral("Old"), std::nullopt } };
            d.notebooks = { placed(QStringLiteral("nb-a"), QStringLiteral("f-phys")),
                placed(QStringLiteral("nb-b"), std::nullopt) };
        });
        test::await(a.library->pushLibraryChanges());
        const auto edits = a.net().matching("PATCH", QStringLiteral("/api/notes/library"));
        // Three edits for four items: the two folders and the placement of nb-a. nb-b has no
        // folder, and neither does the register name one for it, so there is no difference to
        // send.
        QCOMPARE(edits.size(), 3);
        // The order is part of the expectation: folders first, placements after them, so the
        // register holds f-phys by the time nb-a is put into it.
        QCOMPARE(body(edits[0]).value(QStringLiteral("path")).toString(), QStringLiteral("folder/f-phys"));
        // Zero is the base for a path the register does not hold yet. The deletion further down
        // shows the other side: once this first write has been taken, the path stands at version
        // 1.
        QCOMPARE(body(edits[0]).value(QStringLiteral("baseVersion")).toInteger(), 0);
        // A folder at the top level sends its parent as an explicit null. The whole object is
        // compared, so an added or missing key would fail here too.
        QCOMPARE(body(edits[0]).value(QStringLiteral("value")).toObject(),
            (QJsonObject { { QStringLiteral("title"), QStringLiteral("Physics") },
                { QStringLiteral("parent"), QJsonValue::Null } }));
        QCOMPARE(body(edits[2]).value(QStringLiteral("path")).toString(), QStringLiteral("note/nb-a/folder"));
        QCOMPARE(body(edits[2]).value(QStringLiteral("value")).toString(), QStringLiteral("f-phys"));

        // Nothing changed: nothing is sent.
        a.net().seen.clear();
        test::await(a.library->pushLibraryChanges());
        QCOMPARE(a.net().count("PATCH", QStringLiteral("/api/notes/library")), 0);

        // A folder deleted here is deleted there, against its own version; a notebook moved out
        // of every folder is sent as null.
        a.ws().deleteFolder(QStringLiteral("f-old"));
        // nb-a leaves f-phys while f-phys itself stays, so this is one edit; f-old held no
        // notebook, so deleting it is one more and drags no placement along.
        a.ws().editData([](WorkspaceSnapshot& d) { d.notebooks.front().folderID.reset(); });
        test::await(a.library->pushLibraryChanges());
        const auto later = a.net().matching("PATCH", QStringLiteral("/api/notes/library"));
        QCOMPARE(later.size(), 2);
        // Here the placement comes before the folder deletion, the reverse of the first push,
        // where folders were created before the notebook was placed. With this order a notebook is
        // out of a folder before the folder goes.
        QCOMPARE(body(later[0]).value(QStringLiteral("path")).toString(), QStringLiteral("note/nb-a/folder"));
        QVERIFY(body(later[0]).value(QStringLiteral("value")).isNull());
        QCOMPARE(body(later[1]).value(QStringLiteral("path")).toString(), QStringLiteral("folder/f-old"));
        // f-old was written once, from base 0, and so stands at version 1. The deletion has to
        // name that version, which the push can know only from the register it read.
        QCOMPARE(body(later[1]).value(QStringLiteral("baseVersion")).toInteger(), 1);
        QVERIFY(body(later[1]).value(QStringLiteral("value")).isNull());

        a.net().seen.clear();
        test::await(a.library->pushLibraryChanges());
        // After the deletions a null in the register counts as equal to having nothing here. Were
        // it taken for a difference, the removed folder and the unplaced notebook would be sent
        // again on each pass.
        QCOMPARE(a.net().count("PATCH", QStringLiteral("/api/notes/library")), 0);
    }

    void unreadableRegisterSendsEverythingFromVersionZero()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        a.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("f1"), QStringLiteral("One"), std::nullopt },
                NoteFolder { QStringLiteral("f2"), QStringLiteral("Two"), QStringLiteral("f1") },
                NoteFolder { QStringLiteral("f3"), QStringLiteral("Three"), std::nullopt } };
            d.notebooks = { placed(QStringLiteral("n1"), QStringLiteral("f1")),
                placed(QStringLiteral("n2"), QStringLiteral("f3")), placed(QStringLiteral("n3"), std::nullopt) };
        });
        // Refusing the GETs leaves the push without a register to compare with. The predicate
        // spares PATCH, so the edits themselves still reach the service.
        a.net().refuse = [](const test::RecordingNetwork::Seen& s) { return s.method == "GET"; };
        test::await(a.library->pushLibraryChanges());
        const auto edits = a.net().matching("PATCH", QStringLiteral("/api/notes/library"));
        // Three folders and two placements make five. n3 has no folder and is left out even now:
        // sending everything covers what is set here, not a null for each notebook that lies
        // outside the folders.
        QCOMPARE(edits.size(), 5);
        for (const auto& edit : edits)
            QCOMPARE(body(edit).value(QStringLiteral("baseVersion")).toInteger(), 0);
    }

    // --- guards ---------------------------------------------------------------------------------

    void nothingIsSentWhileSignedOut()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        a.device->signOut();
        // Every entry point of both sync classes used in this file is called once without a
        // session, and the parking lot in both its forms, with an item and without. Not even a
        // read may go out, which is why the check is on the whole list of requests and not on one
        // path.
        test::await(a.hub->syncHub());
        test::await(a.hub->syncDistractions(ParkingLotItem { newUuid(), QStringLiteral("x"), m_fixture.clock.now() }));
        test::await(a.hub->syncDistractions(std::nullopt));
        test::await(a.hub->pushPreferences());
        test::await(a.hub->pullPreferences());
        test::await(a.library->pushLibraryChanges());
        QVERIFY(a.net().seen.isEmpty());
    }

    // --- hub --------------------------------------------------------------------------------------

    void habitsAndExamsTravelBetweenDevices()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        // The id is made here and kept in a const, because the last check compares A's exam with
        // it after two exchanges have replaced or merged the lists.
        const Habit read { newUuid(), QStringLiteral("Read"), { dayFromToday(0) }, 1000 };
        const Exam exam { newUuid(), QStringLiteral("Finals"), QStringLiteral("Chemistry"), dayFromToday(10), 30,
            1000 };
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.habits = { read };
            d.exams = { exam };
        });
        test::await(a.hub->syncHub());
        // The upcoming exam goes to Today's exam.
        const auto examPut = a.net().matching("PUT", QStringLiteral("/api/today/exam"));
        // The same syncHub() call that exchanges the lists also hands the upcoming exam to
        // /api/today/exam. With an upcoming exam here it is a PUT; failedHubStillAsksForTheExam
        // shows the GET made when there is none.
        QCOMPARE(examPut.size(), 1);
        QCOMPARE(body(examPut[0]).value(QStringLiteral("title")).toString(), QStringLiteral("Finals"));

        // B has a habit of its own: after its exchange it has both, and A gets B's on its next one.
        const Habit walk { newUuid(), QStringLiteral("Walk"), {}, 2000 };
        b.ws().editData([&](WorkspaceSnapshot& d) { d.habits = { walk }; });
        test::await(b.hub->syncHub());
        // B had not taken over the account's lists before this exchange, so the absence of "Read"
        // in what it sends must not be read as a deletion. Its list is merged with the account's:
        // "Walk" plus "Read" makes two.
        QCOMPARE(b.ws().data().habits.size(), std::size_t(2));
        QCOMPARE(b.ws().data().exams.size(), std::size_t(1));
        QCOMPARE(b.ws().data().exams.front().subject, QStringLiteral("Chemistry"));
        test::await(a.hub->syncHub());
        QCOMPARE(a.ws().data().habits.size(), std::size_t(2));
        QCOMPARE(a.ws().data().exams.front().id, exam.id); // matched by subject: the local identity stays
    }

    // Each exam is its own, whatever its subject: all of them reach the other device, stay on this
    // one and are in the account's export. An older app beside them (sending no identities) changes
    // the exam of its subject it shows and takes none away.
    void examsOfOneSubjectAllArrive_data()
    {
        QTest::addColumn<QStringList>("subjects"); // one exam each, "Exam 4", "Exam 5", …
        QTest::addColumn<int>("secondsApart"); // 0: added at once, then one exchange
        QTest::addColumn<bool>("olderApp");
        QTest::newRow("three of one subject, each sent")
            << QStringList { "Biology", "Biology", "Biology" } << 4 << false;
        // The two subjects differ in case alone, so a match on subject that ignores case would
        // fold them into one exam. Both are new in the same request, which leaves no earlier
        // exchange to tell them apart.
        QTest::newRow("two of one subject, sent together") << QStringList { "Biology", "biology" } << 0 << false;
        QTest::newRow("different subjects") << QStringList { "Biology", "Chemistry", "Maths" } << 4 << false;
        QTest::newRow("older app beside them") << QStringList { "Biology", "Biology" } << 4 << true;
    }
    void examsOfOneSubjectAllArrive()
    {
        QFETCH(QStringList, subjects);
        QFETCH(int, secondsApart);
        QFETCH(bool, olderApp);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        QStringList titles;
        for (const QString& subject : subjects) {
            // The size is read before the title is appended, so the first exam is "Exam 4", the
            // next "Exam 5". On the following line the title is already in the list, so the dates
            // start at 21 days from today and rise by one for each exam.
            titles << QStringLiteral("Exam %1").arg(titles.size() + 4);
            a.ws().addExam(titles.constLast(), subject, dayFromToday(20 + int(titles.size())));
            if (secondsApart > 0) {
                test::await(a.hub->syncHub());
                // Moves the clock between exams, so that each is added at a later time than the
                // one already exchanged. In the row with 0 neither this nor the exchange above
                // happens.
                m_fixture.clock.advance(std::chrono::seconds(secondsApart));
            }
        }
        // In the row with 0 seconds this is the exchange that carries both exams together. In the
        // other rows the last exam has already gone out, and this is one more pass that must
        // change nothing.
        test::await(a.hub->syncHub());
        const auto examTitles = [](const Workspace& ws) {
            QStringList list;
            for (const Exam& e : ws.data().exams)
                list << e.title;
            return list;
        };
        if (olderApp) {
            // It was shown the lists and sends back the one exam of the subject it reads, moved.
            Peer older = peer(email);
            QVERIFY(older.device);
            // The older app is played with raw requests; its HubSync is never used, since that
            // would send identities.
            QVERIFY(test::await(older.device->api->json(QStringLiteral("/api/hub"), "GET")));
            // The edit has to carry a later updatedAt than the exams the account holds, or it
            // would be no newer than them.
            m_fixture.clock.advance(std::chrono::seconds(secondsApart));
            // The object has no id, so the service has the subject alone to find the exam by. With
            // two Biology exams stored, the title and date belong to "Exam 4", the first of them.
            QJsonObject moved { { QStringLiteral("subject"), subjects.front() },
                { QStringLiteral("date"), dayFromToday(40) }, { QStringLiteral("title"), titles.front() },
                { QStringLiteral("goalHours"), 20 },
                { QStringLiteral("updatedAt"), qint64(m_fixture.clock.now().unixMs()) } };
            // Both lists are shorter than the account's: no habits and one exam of two. "Exam 5"
            // has to survive this, as the title comparison below confirms.
            QVERIFY(test::await(older.device->api->json(QStringLiteral("/api/hub"), "PUT",
                QJsonObject {
                    { QStringLiteral("habits"), QJsonArray {} }, { QStringLiteral("exams"), QJsonArray { moved } } })));
            test::await(a.hub->syncHub());
            // "Exam 4" moves from day 21 to day 40, past "Exam 5" on day 22, yet is still expected
            // at the front. The lists keep the order in which the exams were added and are not
            // sorted by date; the title comparisons that follow rely on this.
            QCOMPARE(a.ws().data().exams.front().dateKey, dayFromToday(40));
        }
        QCOMPARE(examTitles(a.ws()), titles);
        test::await(b.hub->syncHub());
        QCOMPARE(examTitles(b.ws()), titles);
        // Compares whole exams, so identities, dates and goals must agree between the devices, not
        // just the titles.
        QCOMPARE(b.ws().data().exams, a.ws().data().exams);
        // Both quiet and in step afterwards: nothing sent back and forth for ever.
        test::await(a.hub->syncHub());
        test::await(b.hub->syncHub());
        QCOMPARE(b.ws().data().exams, a.ws().data().exams);
        QCOMPARE(examTitles(a.ws()), titles);

        const CloudResult<QJsonValue> exported
            = test::await(a.device->api->json(QStringLiteral("/api/account/export"), "GET"));
        QVERIFY(exported && exported->isObject());
        QStringList exportedTitles;
        for (const QJsonValue& e : exported->toObject().value(QStringLiteral("exams")).toArray())
            exportedTitles << e.toObject().value(QStringLiteral("title")).toString();
        QCOMPARE(exportedTitles, titles);
    }

    // --- quiet passes: the lists go out only when they changed here -------------------------------

    void unchangedPassSendsNoLists()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.habits = { Habit { newUuid(), QStringLiteral("Read"), { dayFromToday(0) }, 1000 } };
            d.exams = { Exam {
                newUuid(), QStringLiteral("Finals"), QStringLiteral("Chemistry"), dayFromToday(10), 30, 1000 } };
        });
        test::await(a.hub->syncHub());
        const auto pushed = a.net().matching("PUT", QStringLiteral("/api/hub"));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed[0].status, 200);
        QVERIFY(!pushed[0].etag.isEmpty());
        // The workspace keeps the reply's ETag as hubTag, which later reads name in If-None-Match.
        // hubDigest is kept beside it and tells whether the lists here still are those the service
        // acknowledged: equal means a read, different means a send.
        QCOMPARE(a.ws().data().hubTag, QString::fromLatin1(pushed[0].etag));
        QVERIFY(a.ws().data().hubDigest);

        // Twice more with nothing changed: a read naming the copy held, answered without a body.
        for (int pass = 0; pass < 2; ++pass) {
            a.net().seen.clear();
            // A copy of the whole snapshot, not a reference, so that the comparison at the end of
            // the pass catches a change to any field. A pass answered with 304 must leave the
            // workspace as it was, tag and digest included.
            const WorkspaceSnapshot before = a.ws().data();
            test::await(a.hub->syncHub());
            QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 0);
            const auto reads = a.net().matching("GET", QStringLiteral("/api/hub"));
            QCOMPARE(reads.size(), 1);
            QCOMPARE(reads[0].ifNoneMatch, pushed[0].etag);
            QCOMPARE(reads[0].status, 304);
            QCOMPARE(reads[0].received, 0);
            QVERIFY(a.ws().data() == before);
        }
    }

    // A change here goes out once, and once acknowledged the passes are quiet again.
    void changeHereIsSentOnce_data()
    {
        // A plain code for the edit to make: 0 toggles, 1 adds a habit, 2 deletes one, and the
        // final else branch below adds an exam, so a new row with another number would land there
        // as well.
        QTest::addColumn<int>("change");
        QTest::newRow("habit ticked") << 0;
        QTest::newRow("habit added") << 1;
        QTest::newRow("habit deleted") << 2;
        QTest::newRow("exam added") << 3;
    }
    void changeHereIsSentOnce()
    {
        QFETCH(int, change);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        const Habit read { newUuid(), QStringLiteral("Read"), {}, 1000 };
        const Habit walk { newUuid(), QStringLiteral("Walk"), {}, 1000 };
        a.ws().editData([&](WorkspaceSnapshot& d) { d.habits = { read, walk }; });
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 1);

        // The first exchange and the change would otherwise fall on the same millisecond of the
        // fixture clock. A minute between them makes the change clearly the later one.
        m_fixture.clock.advance(std::chrono::minutes(1));
        if (change == 0)
            a.ws().toggleHabitToday(read.id);
        else if (change == 1)
            a.ws().addHabit(QStringLiteral("Stretch"));
        else if (change == 2)
            a.ws().deleteHabit(walk.id);
        else
            a.ws().addExam(QStringLiteral("Finals"), QStringLiteral("Physics"), dayFromToday(20));
        // Copied before the exchange, because the reply may replace the lists in the workspace and
        // the checks need what was here when the request was built.
        const WorkspaceSnapshot changed = a.ws().data();
        a.net().seen.clear();
        test::await(a.hub->syncHub());
        const auto pushed = a.net().matching("PUT", QStringLiteral("/api/hub"));
        QCOMPARE(pushed.size(), 1);
        // A pass with something to send goes straight to the PUT and does without a read, since
        // the reply to the PUT brings the merged lists and the new tag.
        QCOMPARE(a.net().count("GET", QStringLiteral("/api/hub")), 0);
        QCOMPARE(pushed[0].status, 200);
        // The encoded payload includes the current time in milliseconds, so this comparison relies
        // on the fixture clock standing still between the exchange and this line. An advance()
        // placed in between would break it.
        QCOMPARE(
            body(pushed[0]), encodeHubPayload(changed.habits, changed.exams, qint64(m_fixture.clock.now().unixMs())));
        // The service holds the change, and this device holds what the service answered.
        const QJsonObject stored
            = *service::userdocs::read(m_fixture.service->context(), *a.device->user, QStringLiteral("hub"));
        QCOMPARE(parseHubResponse(stored, changed.exams).habits, changed.habits);
        QCOMPARE(a.ws().data().habits, changed.habits);
        QCOMPARE(a.ws().data().exams.size(), changed.exams.size());
        QCOMPARE(a.ws().data().hubTag, QString::fromLatin1(pushed[0].etag));

        a.net().seen.clear();
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 0);
        // value(0) on an empty list yields a default entry instead of going out of range, so a
        // missing GET shows up as a wrong status and the test goes on to report it.
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/hub")).value(0).status, 304);
    }

    // A long list: the habit or exam added last reaches the account and the other device, however
    // many the lists hold up to what the account keeps; past that, no device holds one alone.
    void longListsReachTheAccountWhole_data()
    {
        QTest::addColumn<int>("habits"); // held and acknowledged before the one added here
        QTest::addColumn<int>("exams");
        QTest::addColumn<bool>("addExam"); // else a habit
        QTest::newRow("the sixty-first habit") << 60 << 2 << false;
        QTest::newRow("the forty-first exam") << 3 << 40 << true;
        // The limits come from the client's own constants. One below the limit plus the one added
        // makes a full list, which must still be kept whole; the last row starts at the limit and
        // so goes one past it.
        QTest::newRow("the last habit the account keeps") << int(maxHubHabits) - 1 << 0 << false;
        QTest::newRow("the last exam the account keeps") << 0 << int(maxHubExams) - 1 << true;
        QTest::newRow("a habit past what the account keeps") << int(maxHubHabits) << 1 << false;
    }
    void longListsReachTheAccountWhole()
    {
        QFETCH(int, habits);
        QFETCH(int, exams);
        QFETCH(bool, addExam);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        a.ws().editData([&](WorkspaceSnapshot& d) {
            for (int i = 0; i < habits; ++i)
                d.habits.push_back(Habit { newUuid(), QStringLiteral("Habit %1").arg(i), {}, 1000 });
            for (int i = 0; i < exams; ++i)
                d.exams.push_back(Exam { newUuid(), QStringLiteral("Exam %1").arg(i),
                    QStringLiteral("Subject %1").arg(i), dayFromToday(10 + i), 20, 1000 });
        });
        test::await(a.hub->syncHub());
        // The long lists must be acknowledged before the addition. Otherwise the next exchange
        // would be a first one, and the test would not show how one more entry is added to lists
        // both sides hold.
        QVERIFY(a.ws().data().hubTag);
        QCOMPARE(int(a.ws().data().habits.size()), habits);
        QCOMPARE(int(a.ws().data().exams.size()), exams);

        m_fixture.clock.advance(std::chrono::minutes(1));
        if (addExam)
            a.ws().addExam(QStringLiteral("Added last"), QStringLiteral("Latest"), dayFromToday(90));
        else
            a.ws().addHabit(QStringLiteral("Added last"));
        // Whether the added entry still fits: with 60 habits held it does, with maxHubHabits held
        // it does not. The counts and the search for the title below both follow from this value.
        const bool kept = addExam ? exams < int(maxHubExams) : habits < int(maxHubHabits);
        test::await(a.hub->syncHub());
        test::await(b.hub->syncHub());
        const QJsonObject stored
            = *service::userdocs::read(m_fixture.service->context(), *a.device->user, QStringLiteral("hub"));
        const HubResponse account = parseHubResponse(stored, a.ws().data().exams);
        // Both devices are held against the account's document rather than against each other. In
        // the row past the limit this means that A, where the habit was added, no longer has it
        // after the exchange.
        for (const Peer* p : { &a, &b }) {
            QCOMPARE(p->device->ws->data().habits, account.habits);
            QCOMPARE(p->device->ws->data().exams, account.exams);
        }
        // The list that was not added to keeps its size. For the first row that gives 61 habits
        // and 2 exams; for the last, maxHubHabits habits and 1 exam.
        QCOMPARE(int(account.habits.size()), habits + (!addExam && kept ? 1 : 0));
        QCOMPARE(int(account.exams.size()), exams + (addExam && kept ? 1 : 0));
        const auto titled = [&](const auto& list) {
            return std::any_of(list.begin(), list.end(), [](const auto& item) { return item.title == u"Added last"; });
        };
        QCOMPARE(addExam ? titled(account.exams) : titled(account.habits), kept);
        // Quiet afterwards: both hold what the account acknowledged.
        a.net().seen.clear();
        test::await(a.hub->syncHub());
        // For the row past the limit this is the check that A does not keep offering the entry the
        // account would not hold: its lists equal the acknowledged ones again, so the pass is a
        // read.
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 0);
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/hub")).value(0).status, 304);
    }

    // What another device changed arrives through the read; this device sends nothing for it.
    void changeOnAnotherDeviceArrivesWithoutSending_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("habit ticked") << 0;
        QTest::newRow("habit added") << 1;
        QTest::newRow("habit deleted") << 2;
        QTest::newRow("exam added") << 3;
    }
    void changeOnAnotherDeviceArrivesWithoutSending()
    {
        QFETCH(int, change);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const Habit read { newUuid(), QStringLiteral("Read"), {}, 1000 };
        const Habit walk { newUuid(), QStringLiteral("Walk"), {}, 1000 };
        const Habit sleep { newUuid(), QStringLiteral("Sleep"), {}, 1000 };
        a.ws().editData([&](WorkspaceSnapshot& d) { d.habits = { read, walk, sleep }; });
        test::await(a.hub->syncHub());
        test::await(b.hub->syncHub());
        QCOMPARE(b.ws().data().habits, a.ws().data().habits);
        a.net().seen.clear();
        test::await(a.hub->syncHub());
        // B's first exchange had nothing new to add, so it must not have altered the account's
        // copy: the tag A holds still matches. This also fixes the starting point, so that the 200
        // further down can only come from B's change.
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/hub")).value(0).status, 304);

        m_fixture.clock.advance(std::chrono::minutes(1));
        if (change == 0)
            b.ws().toggleHabitToday(read.id);
        else if (change == 1)
            b.ws().addHabit(QStringLiteral("Stretch"));
        else if (change == 2)
            b.ws().deleteHabit(walk.id);
        else
            b.ws().addExam(QStringLiteral("Finals"), QStringLiteral("Physics"), dayFromToday(20));
        test::await(b.hub->syncHub());
        // B's record is not cleared, so requests from its first exchange may still be in it; the
        // last PUT is the one that carried the change.
        QCOMPARE(b.net().matching("PUT", QStringLiteral("/api/hub")).constLast().status, 200);

        a.net().seen.clear();
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 0);
        const auto reads = a.net().matching("GET", QStringLiteral("/api/hub"));
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].status, 200);
        QCOMPARE(a.ws().data().habits, b.ws().data().habits);
        QCOMPARE(a.ws().data().exams.size(), b.ws().data().exams.size());
        if (change == 3)
            QCOMPARE(a.ws().data().exams.front().subject, QStringLiteral("Physics"));
        // The tag is replaced on a read as well as on a send. If it stayed at the old one, each
        // later pass would fetch the full lists again instead of getting 304.
        QCOMPARE(a.ws().data().hubTag, QString::fromLatin1(reads[0].etag));

        // Holding the service's copy now, A is quiet again, and a deletion on A still deletes.
        a.net().seen.clear();
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/hub")).value(0).status, 304);
        // "Read" is present in all four rows, since the deletion above takes "Walk". Lists adopted
        // through a read must count as acknowledged just like lists that were sent; only then does
        // the missing habit mean a deletion and not something A had yet to receive.
        a.ws().deleteHabit(read.id);
        test::await(a.hub->syncHub());
        test::await(b.hub->syncHub());
        QVERIFY(std::none_of(
            b.ws().data().habits.begin(), b.ws().data().habits.end(), [&](const Habit& h) { return h.id == read.id; }));
    }

    // The service took the lists but its answer never came: the next pass sends them again.
    void lostReplyIsSentAgain()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        const Habit read { newUuid(), QStringLiteral("Read"), {}, 1000 };
        a.ws().editData([&](WorkspaceSnapshot& d) { d.habits = { read }; });
        test::await(a.hub->syncHub());
        const std::optional<QString> acknowledged = a.ws().data().hubDigest;
        QVERIFY(acknowledged);

        m_fixture.clock.advance(std::chrono::minutes(1));
        // Unlike refuse, this lets the request through to the service and drops the answer on the
        // way back, so the two sides disagree about whether the exchange took place.
        a.net().loseReply = [](const test::RecordingNetwork::Seen& s) { return s.target == u"/api/hub"; };
        a.ws().toggleHabitToday(read.id);
        test::await(a.hub->syncHub());
        // The record has not been cleared: one PUT is from the first exchange and one from this
        // pass. A pass that loses its reply does not repeat the request by itself but leaves that
        // to the next one.
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 2);
        const QJsonObject stored
            = *service::userdocs::read(m_fixture.service->context(), *a.device->user, QStringLiteral("hub"));
        QCOMPARE(parseHubResponse(stored, {}).habits, a.ws().data().habits);
        QCOMPARE(a.ws().data().habits.front().completedDays.size(), std::size_t(1));
        // The digest still describes the lists without the tick. That difference is what makes the
        // next pass send again; had it been updated when the request left, the pass would have
        // been a read.
        QCOMPARE(a.ws().data().hubDigest, acknowledged);

        a.net().loseReply = nullptr;
        a.net().seen.clear();
        test::await(a.hub->syncHub());
        const auto pushed = a.net().matching("PUT", QStringLiteral("/api/hub"));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed[0].status, 200);
        QVERIFY(a.ws().data().hubDigest != acknowledged);
        a.net().seen.clear();
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/hub")).value(0).status, 304);
    }

    // What the service acknowledged is kept in the workspace file: after a restart an unchanged
    // pass still sends no lists.
    void restartKeepsWhatWasAcknowledged()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        const QString path = m_fixture.dir.filePath(QStringLiteral("restart-%1.json").arg(m_accounts));
        {
            // The inner block ends the first Workspace, and the HubSync built on it, before a
            // second Workspace opens the same file. Nothing carries over in memory, so the digest
            // and tag checked afterwards have to come from the file.
            Workspace before(path, m_fixture.clock);
            before.editData([&](WorkspaceSnapshot& d) {
                d.habits = { Habit { newUuid(), QStringLiteral("Read"), { dayFromToday(0) }, 1000 } };
            });
            HubSync first(*a.device->api, before, m_fixture.clock, a.device->link);
            test::await(first.syncHub());
            QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 1);
        }
        Workspace after(path, m_fixture.clock);
        QVERIFY(after.data().hubDigest && after.data().hubTag);
        HubSync second(*a.device->api, after, m_fixture.clock, a.device->link);
        a.net().seen.clear();
        test::await(second.syncHub());
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/hub")), 0);
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/hub")).value(0).status, 304);
    }

    // What one account acknowledged says nothing about another's copy.
    void anotherAccountDoesNotReuseTheDigest()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.habits = { Habit { newUuid(), QStringLiteral("Read"), {}, 1000 } };
        });
        test::await(a.hub->syncHub());
        QVERIFY(a.ws().data().hubDigest && a.ws().data().hubTag);

        const QString other = newAccount();
        // No peer() is made for this address, so the account has to be added before the existing
        // device can sign in to it.
        QVERIFY(m_fixture.addUser(other));
        QVERIFY(a.device->signIn(other, test::ExchangeService::password));
        test::await(a.hub->syncHub());
        // The workspace still holds a digest equal to its lists and a tag, but both belong to the
        // first account. Using them would lead to a conditional read and the habit would not reach
        // the second account, so the lists must go out in full as for a device that has exchanged
        // nothing.
        QCOMPARE(a.net().count("GET", QStringLiteral("/api/hub")), 0);
        const auto pushed = a.net().matching("PUT", QStringLiteral("/api/hub"));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(body(pushed[0]).value(QStringLiteral("habits")).toArray().size(), 1);
        QCOMPARE(a.ws().data().hubTag, QString::fromLatin1(pushed[0].etag));
    }

    // An exam added while the lists are out: the reply, which merged the older copy, does not
    // take it away, and the next exchange sends it.
    void changeWhileTheListsAreOutIsKept_data()
    {
        // Acknowledged before, with a habit added on another device since: the read brings the
        // service's lists instead of the send.
        QTest::addColumn<bool>("acknowledgedBefore");
        QTest::newRow("send") << false;
        QTest::newRow("read") << true;
    }

    void changeWhileTheListsAreOutIsKept()
    {
        QFETCH(bool, acknowledgedBefore);
        const QString email = newAccount();
        Peer a = peer(email);
        QVERIFY(a.device);
        a.ws().addExam(QStringLiteral("Biology final"), QStringLiteral("Biology"), dayFromToday(30));
        if (acknowledgedBefore) {
            test::await(a.hub->syncHub());
            QVERIFY(a.ws().data().hubTag);
            // This second device lives just long enough to change the account's copy. A's tag is
            // out of date from then on, so its next read returns lists with a body instead of a
            // 304.
            Peer b = peer(email);
            QVERIFY(b.device);
            b.ws().editData([](WorkspaceSnapshot& d) {
                d.habits = { Habit { newUuid(), QStringLiteral("Walk"), {}, 1000 } };
            });
            test::await(b.hub->syncHub());
        }
        // A QCoro task starts running when it is called, up to its first suspension, so the
        // exchange has already begun with the one exam when the second is added on the next line.
        // The task can be moved but not copied, hence std::move when it is awaited.
        QCoro::Task<> out = a.hub->syncHub();
        a.ws().addExam(QStringLiteral("Essay deadline"), QStringLiteral("English"), dayFromToday(32));
        test::await(std::move(out));
        // The reply knows of "Biology final" alone. Adopting it as it stands would drop "Essay
        // deadline"; the exam added since has to be kept and left as a difference for the next
        // exchange.
        QCOMPARE(a.ws().data().exams.size(), std::size_t(2));

        test::await(a.hub->syncHub());
        const QJsonObject stored
            = *service::userdocs::read(m_fixture.service->context(), *a.device->user, QStringLiteral("hub"));
        QCOMPARE(parseHubResponse(stored, a.ws().data().exams).exams, a.ws().data().exams);
        QCOMPARE(a.ws().data().exams.size(), std::size_t(2));
        // In the read case the habit from the other device must arrive although the exams changed
        // meanwhile: keeping the local addition must not mean discarding the whole reply.
        QCOMPARE(a.ws().data().habits.size(), std::size_t(acknowledgedBefore ? 1 : 0));
        QVERIFY(a.ws().data().hubTag);
    }

    // Three exams added at once start three exchanges: they go one after another, so no older
    // copy reaches the service after a newer one (where it would read as deletions).
    void exchangesGoOneAtATime()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        std::vector<QCoro::Task<>> exchanges;
        for (const QString& subject :
            { QStringLiteral("Biology"), QStringLiteral("English"), QStringLiteral("Maths") }) {
            a.ws().addExam(subject + QStringLiteral(" final"), subject, dayFromToday(30));
            // Collected instead of awaited, so that all three exchanges have been started before
            // the first is allowed to finish; awaiting here would put them in sequence and prove
            // nothing.
            exchanges.push_back(a.hub->syncHub());
        }
        for (QCoro::Task<>& exchange : exchanges)
            test::await(std::move(exchange));
        const auto hubRequests
            = a.net().matching("PUT", QStringLiteral("/api/hub")) + a.net().matching("GET", QStringLiteral("/api/hub"));
        // At least one request on the lists for each exchange. It may be a PUT or a GET, depending
        // on whether that exchange still finds something unsent when its turn comes, so both
        // methods are counted together.
        QVERIFY(hubRequests.size() >= 3);
        for (const auto& request : hubRequests)
            QVERIFY2(!request.othersOpen.contains(QStringLiteral("/api/hub")), qPrintable(request.method));
        QCOMPARE(a.ws().data().exams.size(), std::size_t(3));
        const QJsonObject stored
            = *service::userdocs::read(m_fixture.service->context(), *a.device->user, QStringLiteral("hub"));
        QCOMPARE(parseHubResponse(stored, a.ws().data().exams).exams, a.ws().data().exams);
    }

    void failedHubStillAsksForTheExam()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        // The refusal goes by path, so it takes in both the PUT and the GET of the lists. Today's
        // exam is a separate step that must run after the failure all the same.
        a.net().refuse = [](const test::RecordingNetwork::Seen& s) { return s.target == u"/api/hub"; };
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().count("GET", QStringLiteral("/api/today/exam")), 1);
    }

    void serviceExamIsAdopted_data()
    {
        QTest::addColumn<QJsonValue>("exam");
        QTest::addColumn<bool>("localPastExam");
        QTest::addColumn<qint64>("goal"); // 0: nothing adopted
        const auto e = [](const QString& title, const QString& date, QJsonValue goal) {
            QJsonObject o { { QStringLiteral("title"), title }, { QStringLiteral("date"), date } };
            if (!goal.isUndefined())
                o.insert(QStringLiteral("goalHours"), goal);
            return QJsonValue(o);
        };
        // The goal is brought into 1 to 500 when it is adopted, so 0 gives 1 and 900 gives 500.
        // The date in 2099 keeps the exam upcoming wherever the fixture clock stands.
        QTest::newRow("goal 0 becomes 1")
            << e(QStringLiteral("Bar exam"), QStringLiteral("2099-05-01"), 0) << false << qint64(1);
        QTest::newRow("goal 900 becomes 500")
            << e(QStringLiteral("Bar exam"), QStringLiteral("2099-05-01"), 900) << false << qint64(500);
        // QJsonValue() is a JSON null, so the stored goalHours is not a number in this row and 20
        // takes its place.
        QTest::newRow("no goal gives 20")
            << e(QStringLiteral("Bar exam"), QStringLiteral("2099-05-01"), QJsonValue()) << false << qint64(20);
        QTest::newRow("fraction dropped")
            << e(QStringLiteral("Bar exam"), QStringLiteral("2099-05-01"), 12.9) << false << qint64(12);
        QTest::newRow("empty title") << e(QString(), QStringLiteral("2099-05-01"), 10) << false << qint64(0);
        // A date key has to be exactly 10 characters, as in "2099-05-01". This row and the next
        // sit one to either side of that length, and such an exam is passed over rather than
        // repaired.
        QTest::newRow("9-character date")
            << e(QStringLiteral("Bar"), QStringLiteral("2099-05-1"), 10) << false << qint64(0);
        QTest::newRow("11-character date")
            << e(QStringLiteral("Bar"), QStringLiteral("2099-05-011"), 10) << false << qint64(0);
        QTest::newRow("no exam") << QJsonValue(QJsonValue::Null) << false << qint64(0);
        // An exam held here prevents adoption even when it lies in the past. It is not sent
        // either, as it is not upcoming, so the pass still asks the service and then leaves the
        // local list alone.
        QTest::newRow("local exams in the past")
            << e(QStringLiteral("Bar"), QStringLiteral("2099-05-01"), 10) << true << qint64(0);
    }
    void serviceExamIsAdopted()
    {
        QFETCH(QJsonValue, exam);
        QFETCH(bool, localPastExam);
        QFETCH(qint64, goal);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        if (exam.isObject())
            storeDocument(a, QStringLiteral("today-exam"), exam.toObject());
        const Exam past { newUuid(), QStringLiteral("Old"), QStringLiteral("Old"), QStringLiteral("2001-01-01"), 5, 1 };
        if (localPastExam)
            a.ws().editData([&](WorkspaceSnapshot& d) { d.exams = { past }; });
        // Keep the hub from bringing exams of its own.
        a.net().refuse = [](const test::RecordingNetwork::Seen& s) { return s.target == u"/api/hub"; };
        test::await(a.hub->syncHub());
        QCOMPARE(a.net().count("GET", QStringLiteral("/api/today/exam")), 1);
        // 0 can serve as the mark for "nothing adopted" because an adopted goal is at least 1.
        if (goal == 0) {
            QCOMPARE(a.ws().data().exams, localPastExam ? std::vector<Exam> { past } : std::vector<Exam> {});
            return;
        }
        QCOMPARE(a.ws().data().exams.size(), std::size_t(1));
        const Exam& adopted = a.ws().data().exams.front();
        QCOMPARE(adopted.title, exam.toObject().value(QStringLiteral("title")).toString());
        // Today's exam carries a title but no subject, so the title fills both fields of the
        // adopted exam.
        QCOMPARE(adopted.subject, adopted.title);
        QCOMPARE(adopted.goalHours, goal);
    }

    void upcomingExamIsSentCut()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        // Both values lie outside what is sent: the title is 100 characters and goes out as 80,
        // the goal is 0 and goes out as 1. The date, three days ahead, makes the exam upcoming and
        // is passed on unchanged.
        const Exam exam { newUuid(), QString(100, u'x'), QStringLiteral("Law"), dayFromToday(3), 0, 1 };
        a.ws().editData([&](WorkspaceSnapshot& d) { d.exams = { exam }; });
        a.net().refuse = [](const test::RecordingNetwork::Seen& s) { return s.target == u"/api/hub"; };
        test::await(a.hub->syncHub());
        const auto puts = a.net().matching("PUT", QStringLiteral("/api/today/exam"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(body(puts[0]).value(QStringLiteral("title")).toString(), QString(80, u'x'));
        QCOMPARE(body(puts[0]).value(QStringLiteral("goalHours")).toInteger(), 1);
        QCOMPARE(body(puts[0]).value(QStringLiteral("date")).toString(), exam.dateKey);
    }

    void parkedThoughtSendsItsTimeNotItsText()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        // The fraction checks the conversion: 1735689600123.4 must go out as the whole number
        // 1735689600123.
        const ParkingLotItem item { newUuid(), QStringLiteral("call the dentist"),
            Instant::fromUnixMs(1735689600123.4) };
        test::await(a.hub->syncDistractions(item));
        const auto posts = a.net().matching("POST", QStringLiteral("/api/today/distractions"));
        QCOMPARE(posts.size(), 1);
        // The complete body is compared, so the thought's text cannot slip in under another key;
        // the reason is a fixed phrase in its place.
        QCOMPARE(body(posts[0]),
            (QJsonObject { { QStringLiteral("at"), qint64(1735689600123) },
                { QStringLiteral("reason"), QStringLiteral("My thoughts") } }));
        // Without an item the call sends nothing and only reads the list. The count runs over the
        // whole test, so a single GET also shows that posting the item did no read of its own.
        test::await(a.hub->syncDistractions(std::nullopt));
        QCOMPARE(a.net().count("GET", QStringLiteral("/api/today/distractions")), 1);
    }

    void preferencesPush_data()
    {
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<QVariant>("note"); // invalid: unset
        QTest::addColumn<qint64>("sentGoal");
        QTest::addColumn<QVariant>("sentNote");
        QTest::newRow("goal 30 sends 50") << qint64(30) << QVariant() << qint64(50) << QVariant();
        QTest::newRow("goal 10000 sends 7000") << qint64(10000) << QVariant() << qint64(7000) << QVariant();
        // QVariant(QString()) is valid while QVariant() is not, which is how the rows tell an
        // empty note from an unset one. The empty one has to be sent, since otherwise a note
        // cleared here would stay on the account.
        QTest::newRow("empty note is sent") << qint64(300) << QVariant(QString()) << qint64(300) << QVariant(QString());
        QTest::newRow("long note cut to 280")
            << qint64(300) << QVariant(QString(300, u'n')) << qint64(300) << QVariant(QString(280, u'n'));
    }
    void preferencesPush()
    {
        QFETCH(qint64, goal);
        QFETCH(QVariant, note);
        QFETCH(qint64, sentGoal);
        QFETCH(QVariant, sentNote);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.weeklyGoalMinutes = goal;
            d.noteToSelf = note.isValid() ? std::optional<QString>(note.toString()) : std::nullopt;
        });
        test::await(a.hub->pushPreferences());
        const auto patches = a.net().matching("PATCH", QStringLiteral("/api/preferences"));
        QCOMPARE(patches.size(), 1);
        const QJsonObject sent = body(patches[0]);
        QCOMPARE(sent.value(QStringLiteral("weeklyFocusGoal")).toInteger(), sentGoal);
        QCOMPARE(sent.value(QStringLiteral("timezone")).toString(), QStringLiteral("Europe/Berlin"));
        const QJsonObject layout = sent.value(QStringLiteral("todayLayout")).toObject();
        QCOMPARE(layout.value(QStringLiteral("off")).toArray(), QJsonArray {});
        QCOMPARE(layout.value(QStringLiteral("side")).toObject(), QJsonObject {});
        QCOMPARE(layout.value(QStringLiteral("on")).toArray().first().toString(), QStringLiteral("upNext"));
        // An unset note leaves the key out altogether instead of sending an empty string, which
        // would read as the student having cleared it.
        QCOMPARE(layout.contains(QStringLiteral("note")), sentNote.isValid());
        if (sentNote.isValid())
            QCOMPARE(layout.value(QStringLiteral("note")).toString(), sentNote.toString());
    }

    // A change owed to the account stays owed until a push of it is taken: a change made while
    // an earlier push is out goes with the next one, and meanwhile no pull replaces it.
    void owedPreferencesAreSentBeforeAnyPull_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("changed while the push is out") << "push";
        QTest::newRow("changed while the pull's answer is out") << "pull";
    }
    void owedPreferencesAreSentBeforeAnyPull()
    {
        QFETCH(QString, when);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        // The account starts with 300, different from both 390 and 420, so a pull that wrongly
        // replaced the local goal would be visible.
        storeDocument(a, QStringLiteral("preferences"), QJsonObject { { QStringLiteral("weeklyFocusGoal"), 300 } });
        a.ws().setWeeklyGoalMinutes(390);
        QCOMPARE(a.ws().data().preferencesUnsent, std::optional<bool>(true));
        if (when == QLatin1String("push")) {
            // The push starts at once and carries 390; the goal becomes 420 while it is under way.
            // Its success settles 390 alone, so it must not remove the mark that now stands for
            // 420.
            QCoro::Task<> out = a.hub->pushPreferences();
            a.ws().setWeeklyGoalMinutes(420);
            test::await(std::move(out));
        } else {
            test::await(a.hub->pushPreferences());
            // A push that was taken removes the mark rather than setting it to false, so the
            // optional is empty here.
            QVERIFY(!a.ws().data().preferencesUnsent);
            // The pull starts with nothing owed and will bring back 390. By the time the answer
            // arrives there is a newer change here, so the check for an unsent change has to be
            // made again after the answer and not just before the request.
            QCoro::Task<> out = a.hub->pullPreferences();
            a.ws().setWeeklyGoalMinutes(420);
            test::await(std::move(out));
        }
        // Still owed: the answer was to 390, or older than 420.
        QCOMPARE(a.ws().data().weeklyGoalMinutes, qint64(420));
        QCOMPARE(a.ws().data().preferencesUnsent, std::optional<bool>(true));

        a.net().seen.clear();
        test::await(a.hub->pullPreferences());
        // The pull sends what is owed first, hence a PATCH from a call that otherwise reads. Once
        // that is taken, the account holds 420 as well and reading cannot bring back an older
        // goal.
        QCOMPARE(a.net().count("PATCH", QStringLiteral("/api/preferences")), 1);
        QCOMPARE(a.ws().data().weeklyGoalMinutes, qint64(420));
        QVERIFY(!a.ws().data().preferencesUnsent);
        const QJsonObject stored
            = *service::userdocs::read(m_fixture.service->context(), *a.device->user, QStringLiteral("preferences"));
        QCOMPARE(stored.value(QStringLiteral("weeklyFocusGoal")).toInteger(), 420);
    }

    // A push that does not get through leaves the change owed, and the pull that follows adopts
    // nothing; one the service refuses for good is owed no more, and the account's copy stands.
    void failedPushKeepsTheChangeOwed_data()
    {
        QTest::addColumn<bool>("refusedForGood");
        QTest::newRow("no connection") << false;
        QTest::newRow("refused for good") << true;
    }
    void failedPushKeepsTheChangeOwed()
    {
        QFETCH(bool, refusedForGood);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        storeDocument(a, QStringLiteral("preferences"), QJsonObject { { QStringLiteral("weeklyFocusGoal"), 300 } });
        a.ws().setWeeklyGoalMinutes(390);
        if (refusedForGood) {
            // 280 characters of ten code units each: the service takes 2,000 code units at most.
            QString heavy;
            // That is 2,800 code units. The note passes the cut to 280 uncut because the cut
            // counts an "e" with its combining accents as one character, so the request does go
            // out and the service answers 400.
            for (int i = 0; i < 280; ++i)
                heavy += u'e' + QString(9, QChar(0x0301));
            a.ws().setNoteToSelf(heavy);
        } else {
            // Only the PATCH is refused. A read would still succeed and return 300, so keeping 390
            // shows that the pull holds back by choice and not for lack of an answer.
            a.net().refuse = [](const test::RecordingNetwork::Seen& s) { return s.method == "PATCH"; };
        }
        test::await(a.hub->pullPreferences());
        const auto patches = a.net().matching("PATCH", QStringLiteral("/api/preferences"));
        QCOMPARE(patches.size(), 1);
        if (refusedForGood)
            QCOMPARE(patches.first().status, 400);
        // After the 400 the change is given up, so the same pull goes on to adopt the account's
        // 300. After a lost connection 390 stays and remains owed.
        QCOMPARE(a.ws().data().weeklyGoalMinutes, qint64(refusedForGood ? 300 : 390));
        QCOMPARE(a.ws().data().preferencesUnsent.has_value(), !refusedForGood);
    }

    // A goal outside what the account takes goes there in its nearest form; reading that form back
    // leaves the student's own goal here, while another device takes the account's.
    void goalBeyondTheAccountsRangeStaysHere_data()
    {
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("held");
        QTest::newRow("30, held as 50") << qint64(30) << qint64(50);
        QTest::newRow("10000, held as 7000") << qint64(10000) << qint64(7000);
    }
    void goalBeyondTheAccountsRangeStaysHere()
    {
        QFETCH(qint64, goal);
        QFETCH(qint64, held);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        a.ws().setWeeklyGoalMinutes(goal);
        test::await(a.hub->pushPreferences());
        QVERIFY(!a.ws().data().preferencesUnsent);
        test::await(a.hub->pullPreferences());
        // A reads back 50 for its own 30. As 50 is what 30 becomes when sent, the answer counts as
        // agreement and 30 stays; B has no such goal of its own and takes 50. With 10000 the same
        // goes for 7000.
        QCOMPARE(a.ws().data().weeklyGoalMinutes, goal);
        test::await(b.hub->pullPreferences());
        QCOMPARE(b.ws().data().weeklyGoalMinutes, held);
    }

    void preferencesPull_data()
    {
        QTest::addColumn<QJsonValue>("goal");
        QTest::addColumn<QJsonValue>("note");
        QTest::addColumn<QVariant>("localNote");
        QTest::addColumn<qint64>("expectedGoal");
        QTest::addColumn<QVariant>("expectedNote");
        QTest::newRow("goal adopted") << QJsonValue(420) << QJsonValue() << QVariant() << qint64(420) << QVariant();
        // 49 and 7001 lie just outside the 50 to 7000 that a push sends. A pull ignores such a
        // goal and keeps the local 300, whereas a push moves the value to the nearest limit.
        QTest::newRow("49 ignored") << QJsonValue(49) << QJsonValue() << QVariant() << qint64(300) << QVariant();
        QTest::newRow("7001 ignored") << QJsonValue(7001) << QJsonValue() << QVariant() << qint64(300) << QVariant();
        // The note is adopted with its surrounding spaces intact. The rows after it settle what
        // counts as free to be filled: an unset or empty local note does, one made of spaces does
        // not.
        QTest::newRow("note into unset") << QJsonValue(300) << QJsonValue(QStringLiteral(" hi ")) << QVariant()
                                         << qint64(300) << QVariant(QStringLiteral(" hi "));
        QTest::newRow("note into empty") << QJsonValue(300) << QJsonValue(QStringLiteral("hi")) << QVariant(QString())
                                         << qint64(300) << QVariant(QStringLiteral("hi"));
        QTest::newRow("spaces block it") << QJsonValue(300) << QJsonValue(QStringLiteral("hi"))
                                         << QVariant(QStringLiteral("  ")) << qint64(300)
                                         << QVariant(QStringLiteral("  "));
        QTest::newRow("empty note changes nothing")
            << QJsonValue(300) << QJsonValue(QString()) << QVariant() << qint64(300) << QVariant();
    }
    void preferencesPull()
    {
        QFETCH(QJsonValue, goal);
        QFETCH(QJsonValue, note);
        QFETCH(QVariant, localNote);
        QFETCH(qint64, expectedGoal);
        QFETCH(QVariant, expectedNote);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        QJsonObject layout;
        if (!note.isUndefined())
            layout.insert(QStringLiteral("note"), note);
        storeDocument(a, QStringLiteral("preferences"),
            QJsonObject { { QStringLiteral("weeklyFocusGoal"), goal }, { QStringLiteral("todayLayout"), layout } });
        a.ws().editData([&](WorkspaceSnapshot& d) {
            // Set through editData because setWeeklyGoalMinutes() would mark the goal as unsent,
            // and the pull would then push it first instead of taking the account's.
            d.weeklyGoalMinutes = 300;
            d.noteToSelf = localNote.isValid() ? std::optional<QString>(localNote.toString()) : std::nullopt;
        });
        int persisted = 0;
        a.ws().editData([](WorkspaceSnapshot& d) { d.pending.push_back(PendingWrite {}); });
        // Attached after the setup edits, so that the counter sees what the pull does and nothing
        // before it.
        a.ws().onPendingChanged = [&] { ++persisted; };
        test::await(a.hub->pullPreferences());
        QCOMPARE(a.ws().data().weeklyGoalMinutes, expectedGoal);
        QCOMPARE(a.ws().data().noteToSelf.has_value(), expectedNote.isValid());
        if (expectedNote.isValid())
            QCOMPARE(*a.ws().data().noteToSelf, expectedNote.toString());
        // A pull that brings nothing new must not write at all. "49 ignored" expects 0 calls,
        // "goal adopted" and "note into unset" expect 1.
        const bool changed = expectedGoal != 300 || expectedNote != localNote;
        QCOMPARE(persisted, changed ? 1 : 0);
    }
};

// Runs the slots under a QCoreApplication, which gives the awaited exchanges an event loop without
// needing a display. The moc include after it is required because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestHubAndLibrary)
#include "TestHubAndLibrary.moc"
