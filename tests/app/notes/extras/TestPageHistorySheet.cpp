// The page history sheet: the strict reader of saved-at times, and the sheet against the
// in-process local service after three saves of a notebook, its empty and failed states.
#include "ExtrasServiceFixture.h"
#include "app/notes/extras/HistoryTimestamp.h"
#include "app/notes/extras/PageHistoryModel.h"
#include "app/notes/extras/PageHistorySheet.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/TokenLabel.h"

#include <QApplication>
#include <QJsonArray>
#include <QListView>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

// QTest keeps table values as metatypes, so the optional has to be declared as one before
// addColumn and QFETCH use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

// A save of the notebook whose first page ("p1") holds the text.
QJsonObject save(const QString& id, qint64 base, const QString& text)
{
    // The page's text is what the version summaries are counted from, so callers change only the
    // text and the base revision between saves.
    const QJsonArray pages { QJsonObject { { "id", "p1" }, { "text", text }, { "strokes", QJsonArray {} } } };
    return { { "noteId", id }, { "baseRevision", base },
        { "document", QJsonObject { { "title", "Biology" }, { "coverColor", "#3D6B88" }, { "pages", pages } } } };
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

class TestPageHistorySheet : public QObject {
    Q_OBJECT

    ServiceFixture m_service;
    // Counted up for each account, so tests that share the one service never sign in as the same
    // user or see each other's notebooks.
    int m_users = 0;

    QString nextEmail() { return QStringLiteral("history%1@example.com").arg(++m_users); }

private Q_SLOTS:
    // Runs once before the tests. The service started here stays up for all of them, and a failed
    // start stops the run with its reason.
    void initTestCase()
    {
        useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
    }

    // An instant is read only from a full date, a T, a time with seconds and a zone, either Z or
    // an offset with a colon. Rows with an empty optional are texts that must be refused whole,
    // not read in part.
    void readingTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QDateTime>>("instant");
        QTest::newRow("fraction, Z") << "2025-03-05T14:04:09.123Z" << std::optional(utc(2025, 3, 5, 14, 4, 9, 123));
        QTest::newRow("no fraction") << "2025-03-05T14:04:09Z" << std::optional(utc(2025, 3, 5, 14, 4, 9));
        // Digits past the milliseconds are dropped: .123456 reads as 123 ms.
        QTest::newRow("long fraction") << "2025-03-05T14:04:09.123456Z"
                                       << std::optional(utc(2025, 3, 5, 14, 4, 9, 123));
        // The offset is taken away to reach UTC: 16:04:09 less two hours is 14:04:09. In the next
        // row minus 04:30 is added back, 09:34:09 becoming 14:04:09, and .5 means 500 ms, not 5.
        QTest::newRow("plus offset") << "2025-03-05T16:04:09+02:00" << std::optional(utc(2025, 3, 5, 14, 4, 9));
        QTest::newRow("minus offset") << "2025-03-05T09:34:09.5-04:30" << std::optional(utc(2025, 3, 5, 14, 4, 9, 500));
        QTest::newRow("date only") << "2025-03-05" << std::optional<QDateTime>();
        QTest::newRow("no zone") << "2025-03-05T14:04:09" << std::optional<QDateTime>();
        QTest::newRow("offset without colon") << "2025-03-05T14:04:09+0200" << std::optional<QDateTime>();
        QTest::newRow("space for T") << "2025-03-05 14:04:09Z" << std::optional<QDateTime>();
        QTest::newRow("no such day") << "2025-02-30T10:00:00Z" << std::optional<QDateTime>();
        // 24:00 is not rolled over to the next day's midnight.
        QTest::newRow("hour 24") << "2025-03-05T24:00:00Z" << std::optional<QDateTime>();
        QTest::newRow("offset hour 24") << "2025-03-05T10:00:00+24:00" << std::optional<QDateTime>();
        QTest::newRow("empty fraction") << "2025-03-05T10:00:00.Z" << std::optional<QDateTime>();
        QTest::newRow("trailing text") << "2025-03-05T10:00:00Zjunk" << std::optional<QDateTime>();
        QTest::newRow("words") << "yesterday" << std::optional<QDateTime>();
        QTest::newRow("empty") << "" << std::optional<QDateTime>();
    }
    void readingTimes()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QDateTime>, instant);
        QCOMPARE(historyTimestamp::read(text), instant);
        // Text that cannot be read is shown as it came, so a row never loses its time altogether.
        if (!instant)
            QCOMPARE(historyTimestamp::formatted(text), text);
    }

    void formattedInTheUsersZone()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QTimeZone berlin("Europe/Berlin");
        // The zone comes from the system's time zone data. Checking it first keeps a machine
        // without that data from failing later with a puzzling text.
        QVERIFY(berlin.isValid());
        // The same instant written with two offsets reads the same.
        const QString a = historyTimestamp::formatted(QStringLiteral("2025-03-05T14:04:09.250Z"), english, berlin);
        // 09:04:09 at minus five hours is 14:04:09 in UTC. The .250 of the other text leaves no
        // trace, since the result stops at minutes.
        const QString b = historyTimestamp::formatted(QStringLiteral("2025-03-05T09:04:09-05:00"), english, berlin);
        QCOMPARE(a, b);
        QVERIFY2(a.contains(QStringLiteral("Mar 5, 2025")), qPrintable(a));
        // Berlin is one hour ahead of UTC in early March, before summer time, so 14:04 becomes
        // 3:04 in the afternoon.
        QVERIFY2(a.contains(QStringLiteral("3:04")), qPrintable(a));
        QVERIFY2(!a.contains(QStringLiteral(":09")), qPrintable(a)); // hours and minutes only
        QVERIFY(!a.contains(QStringLiteral("Wednesday")));
    }

    void threeSavesListNewestFirst()
    {
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        // Each save names the number of saves before it as its base revision (0, 1, 2) and is
        // waited for, so the versions are stored in a known order.
        for (int i = 0; i < 3; ++i) {
            const QString text = QStringList { "one", "one two", "one two three" }[i];
            QVERIFY(run(s.api->json(QStringLiteral("/api/notes"), "PUT", save(QStringLiteral("bio"), i, text))).ok());
        }
        PageHistorySheet sheet(*s.session, QStringLiteral("bio"), QStringLiteral("p1"), QStringLiteral("Biology"),
            KavoriAccent::forest, [] {});
        // The sheet is loading from the moment it is built, before it is shown and before the
        // event loop has run.
        QCOMPARE(sheet.content(), PageHistorySheet::Content::loading);
        sheet.show();
        // The wait runs the event loop, without which the service's reply could not arrive.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        QCOMPARE(sheet.content(), PageHistorySheet::Content::list);
        QVERIFY(sheet.listView()->isVisible());
        PageHistoryModel* model = sheet.model();
        QCOMPARE(model->rowCount(), 3);
        QStringList summaries;
        for (int row = 0; row < 3; ++row) {
            const QModelIndex index = model->index(row);
            summaries << index.data(PageHistoryModel::summaryRole).toString();
            const QString savedAt = model->versions()[size_t(row)].savedAt;
            // formatted() hands back unreadable text unchanged, so comparing it with the role
            // alone would pass even for a raw time. This check and the inequality below rule that
            // out.
            QVERIFY(historyTimestamp::read(savedAt));
            QCOMPARE(index.data(PageHistoryModel::timestampRole).toString(), historyTimestamp::formatted(savedAt));
            QVERIFY(index.data(PageHistoryModel::timestampRole).toString() != savedAt);
        }
        // The word counts identify the versions: the last save has three words and must come
        // first. A single word takes the singular.
        QCOMPARE(summaries, (QStringList { "3 words", "2 words", "1 word" }));
    }

    void aPageWithoutVersionsIsEmpty()
    {
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        QVERIFY(
            run(s.api->json(QStringLiteral("/api/notes"), "PUT", save(QStringLiteral("new"), 0, QStringLiteral("a"))))
                .ok());
        // A page the saves never held.
        PageHistorySheet sheet(*s.session, QStringLiteral("new"), QStringLiteral("p9"), QStringLiteral("New"),
            KavoriAccent::forest, [] {});
        sheet.show();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        // The notebook exists and the request succeeds, so a page with no history counts as empty
        // and not as an error.
        QCOMPARE(sheet.content(), PageHistorySheet::Content::empty);
    }

    void aFailedLoadOffersTryAgain()
    {
        // Signed out: the service refuses the request.
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        const CloudResult<void> signedOut = run(s.api->signOut());
        QVERIFY(signedOut.ok());
        PageHistorySheet sheet(*s.session, QStringLiteral("bio"), QStringLiteral("p1"), QStringLiteral("Biology"),
            KavoriAccent::forest, [] {});
        sheet.show();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        QCOMPARE(sheet.content(), PageHistorySheet::Content::error);
        QVERIFY(sheet.errorMessage()->startsWith(QStringLiteral("Could not load version history (")));
        QVERIFY(sheet.errorMessage()->endsWith(QStringLiteral(").")));
        // Longer than the bare frame means that some reason stands between the brackets, whatever
        // its wording.
        QVERIFY(sheet.errorMessage()->size() > QStringLiteral("Could not load version history ().").size());
        QCOMPARE(sheet.errorLabel()->text(), *sheet.errorMessage());
        sheet.retryButton()->click();
        // Checked straight after the click, with no event loop in between: the sheet must drop the
        // old message and go back to loading at once, not when the next reply comes.
        QCOMPARE(sheet.content(), PageHistorySheet::Content::loading);
        QVERIFY(!sheet.errorMessage());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        QCOMPARE(sheet.content(), PageHistorySheet::Content::error);
    }

    void escapeCloses()
    {
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        int closes = 0;
        PageHistorySheet sheet(*s.session, QStringLiteral("x"), QStringLiteral("p1"), QStringLiteral("X"),
            KavoriAccent::forest, [&] { ++closes; });
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        // The key is sent only once the window is active, with the focus on a button inside it, as
        // it would be for a user at the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        sheet.closeButton()->setFocus();
        QTest::keyClick(&sheet, Qt::Key_Escape);
        // Exactly one call: Escape must neither be lost nor close the sheet twice. Nothing here
        // waits for the load to end, so closing does not depend on it.
        QCOMPARE(closes, 1);
    }
};

QTEST_MAIN(TestPageHistorySheet)
#include "TestPageHistorySheet.moc"
