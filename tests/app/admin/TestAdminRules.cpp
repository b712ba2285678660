// The dashboard's rules: metric cards, status words and colours, live kinds, people cells and
// the running section's status for every health state.
#include "app/admin/AdminRules.h"
#include "app/admin/AdminTab.h"
#include "app/ui/KavoriIcons.h"

#include <QTest>

using namespace kavori;
using namespace kavori::adminRules;

// Checks the functions that turn admin data into card texts, status words, symbols and colours,
// with plain values and neither a view nor a service. Most of the cases are tables: a slot ending
// in _data fills the rows, and the slot of the same name runs once for each row. QFETCH reads a
// row's inputs, and QTEST compares a result with the column it names. The two metatype
// declarations let the tables hold tints and optional booleans as column values.
Q_DECLARE_METATYPE(kavori::adminRules::Tint)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestAdminRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabs()
    {
        QStringList labels, raws;
        for (AdminTab tab : adminTab::allCases()) {
            labels.append(adminTab::label(tab));
            raws.append(adminTab::rawValue(tab));
            // Each raw value must lead back to its own tab.
            QCOMPARE(adminTab::fromRaw(adminTab::rawValue(tab)), std::optional<AdminTab>(tab));
        }
        QCOMPARE(labels, (QStringList { "Today", "People", "Live", "Running" }));
        QCOMPARE(raws, (QStringList { "today", "people", "live", "running" }));
        // Raw values match by exact case: "Today" is a label, while the raw value is "today".
        QCOMPARE(adminTab::fromRaw(u"Today"), std::nullopt);
    }

    void emptySnapshotCards()
    {
        const std::vector<MetricCard> cards = metricCards(AdminSnapshot {});
        // The size is checked first because a failed QCOMPARE leaves the function, so the indexing
        // below cannot run past the end.
        QCOMPARE(cards.size(), size_t(4));
        QCOMPARE(
            cards[0], (MetricCard { "Active users today", "0", "Signed-in activity today", "person.2", Tint::accent }));
        QCOMPARE(cards[1], (MetricCard { "Sessions today", "0", "Completed focus rounds", "timer", Tint::green }));
        // With a count of zero the feedback card turns to soft ink, while the errors card turns
        // green.
        QCOMPARE(cards[2],
            (MetricCard { "Open feedback", "0", "Inbox clear", "bubble.left.and.bubble.right", Tint::inkSoft }));
        QCOMPARE(cards[3],
            (MetricCard { "Open errors", "0", "No unresolved errors", "exclamationmark.circle", Tint::green }));
    }

    void cardTexts_data()
    {
        // The qint64 casts in the rows are needed: the streamed type must match the column's type,
        // and a bare 1 would be an int.
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("feedback");
        QTest::addColumn<qint64>("errors");
        QTest::addColumn<QString>("activeDetail");
        QTest::addColumn<QString>("feedbackDetail");
        QTest::addColumn<Tint>("feedbackTint");
        QTest::addColumn<QString>("errorsDetail");
        QTest::addColumn<Tint>("errorsTint");
        // One account gets no singular form; the text still reads "1 total accounts".
        QTest::newRow("one of each") << qint64(1) << qint64(1) << qint64(1) << "of 1 total accounts"
                                     << "Waiting for review" << Tint::amber << "Needs attention" << Tint::red;
        QTest::newRow("thousands, no grouping")
            << qint64(12345) << qint64(0) << qint64(0) << "of 12345 total accounts"
            << "Inbox clear" << Tint::inkSoft << "No unresolved errors" << Tint::green;
        // Negative counts: the detail asks for exactly 0, the tint for below 1.
        QTest::newRow("negative") << qint64(-3) << qint64(-1) << qint64(-2) << "Signed-in activity today"
                                  << "Waiting for review" << Tint::inkSoft << "Needs attention" << Tint::green;
    }

    void cardTexts()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, feedback);
        QFETCH(qint64, errors);
        // Only the three counts under test are set; the other fields keep their defaults.
        AdminSnapshot s;
        s.totalUsers = total;
        s.openFeedback = feedback;
        s.openErrors = errors;
        const std::vector<MetricCard> cards = metricCards(s);
        QTEST(cards[0].detail, "activeDetail");
        QTEST(cards[2].detail, "feedbackDetail");
        QTEST(cards[2].tint, "feedbackTint");
        QTEST(cards[3].detail, "errorsDetail");
        QTEST(cards[3].tint, "errorsTint");
        // The value shows the count as it is, so the row with -1 must show "-1" although its tint
        // is that of an empty inbox.
        QCOMPARE(cards[2].value, QString::number(feedback));
    }

    void tints()
    {
        for (ColorScheme scheme : { ColorScheme::light, ColorScheme::dark }) {
            // Only the accent tint follows the chosen accent; plum stands for any accent here.
            QCOMPARE(tintColor(Tint::accent, KavoriAccent::plum, scheme), accent::color(KavoriAccent::plum, scheme));
            QCOMPARE(tintColor(Tint::inkSoft, KavoriAccent::plum, scheme), kavoriInkSoft(scheme));
            // The status colours stay put whatever the accent.
            QCOMPARE(tintColor(Tint::green, KavoriAccent::plum, scheme), statusGreen(scheme));
        }
        // The loop above compares one function with another and would miss a changed colour, so
        // these lines pin the actual RGB values.
        QCOMPARE(statusGreen(ColorScheme::light), QColor(66, 102, 73));
        QCOMPARE(statusGreen(ColorScheme::dark), QColor(159, 202, 165));
        QCOMPARE(statusAmber(ColorScheme::dark), QColor(217, 130, 43));
        QCOMPARE(statusRed(ColorScheme::light), QColor(184, 59, 44));
        QCOMPARE(writingBlue(ColorScheme::dark), QColor(143, 201, 232));
    }

    void statusWords_data()
    {
        QTest::addColumn<QString>("word");
        // The row names the colour, and the test turns the name into a QColor for its scheme.
        QTest::addColumn<QString>("color"); // green, amber, red
        QTest::addColumn<QString>("capital");
        QTest::newRow("operational") << "operational"
                                     << "green"
                                     << "Operational";
        // The word matches whatever its case. Capitalizing also lowers the remaining letters, so
        // "OK" becomes "Ok".
        QTest::newRow("OK") << "OK"
                            << "green"
                            << "Ok";
        QTest::newRow("Healthy") << "Healthy"
                                 << "green"
                                 << "Healthy";
        QTest::newRow("Partial") << "Partial"
                                 << "amber"
                                 << "Partial";
        QTest::newRow("DEGRADED") << "DEGRADED"
                                  << "amber"
                                  << "Degraded";
        QTest::newRow("minor") << "minor"
                               << "amber"
                               << "Minor";
        // The word is not trimmed: with the space it matches no known status and falls to red.
        // Capitalizing keeps the space and raises the first letter after it.
        QTest::newRow("leading space") << " operational"
                                       << "red"
                                       << " Operational";
        // A word outside the known ones counts as red, so an unfamiliar status never looks
        // healthy.
        QTest::newRow("maintenance") << "maintenance"
                                     << "red"
                                     << "Maintenance";
        // Every word gets its capital, not just the first.
        QTest::newRow("two words") << "major outage"
                                   << "red"
                                   << "Major Outage";
        // An underscore does not start a new word, so the "o" after it stays small.
        QTest::newRow("underscore") << "partial_outage"
                                    << "red"
                                    << "Partial_outage";
        // An empty status is red as well, and capitalizing it must cope with having no first
        // letter.
        QTest::newRow("empty") << ""
                               << "red"
                               << "";
    }

    void statusWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, color);
        QFETCH(QString, capital);
        const ColorScheme scheme = ColorScheme::light;
        // Any colour name other than green or amber is taken as red, so a misspelt name in a row
        // would expect red.
        const QColor expected = color == u"green" ? statusGreen(scheme)
            : color == u"amber"                   ? statusAmber(scheme)
                                                  : statusRed(scheme);
        QCOMPARE(statusColor(word, scheme), expected);
        QCOMPARE(capitalized(word), capital);
    }

    void liveKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QColor>("color");
        const ColorScheme dark = ColorScheme::dark;
        // The timer kind takes the user's accent, so the expected colour uses the same sunset
        // accent and dark scheme as the call in liveKinds.
        QTest::newRow("Timer") << "Timer"
                               << "timer" << accent::color(KavoriAccent::sunset, dark);
        // The kind matches in any case. The expected colour is the dark writing blue pinned in
        // tints, whatever the accent.
        QTest::newRow("WRITING") << "WRITING"
                                 << "pencil.and.outline" << QColor(143, 201, 232);
        QTest::newRow("other") << "sync"
                               << "dot.radiowaves.left.and.right" << statusGreen(dark);
        // The kind is not trimmed either, so " timer" gets the same fallback symbol and green as
        // an unknown kind.
        QTest::newRow("untrimmed") << " timer"
                                   << "dot.radiowaves.left.and.right" << statusGreen(dark);
    }

    void liveKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, symbol);
        QFETCH(QColor, color);
        QCOMPARE(liveKindSymbol(kind), symbol);
        QCOMPARE(colorForLiveKind(kind, KavoriAccent::sunset, ColorScheme::dark), color);
    }

    // Every symbol the dashboard and the two sheets draw is in the app's symbol set.
    void symbolsExist()
    {
        // Symbols are looked up by name at run time, so a misspelt one would not stop the build.
        // The name doubles as the failure message.
        for (const char* name : { "person.2", "timer", "bubble.left.and.bubble.right", "exclamationmark.circle",
                 "pencil.and.outline", "dot.radiowaves.left.and.right", "exclamationmark.triangle.fill",
                 "arrow.clockwise", "iphone", "ipad", "globe", "laptopcomputer" })
            QVERIFY2(icons::has(QString::fromLatin1(name)), name);
    }

    void peopleCells()
    {
        AdminUserSummary u;
        // An account without a name is shown as "User".
        QCOMPARE(userName(u), QStringLiteral("User"));
        u.name = QStringLiteral("Ada");
        QCOMPARE(userName(u), QStringLiteral("Ada"));
        QVERIFY(isFreePlan(QStringLiteral("FREE")));
        QVERIFY(isFreePlan(QStringLiteral("free")));
        QVERIFY(!isFreePlan(QStringLiteral("Plus")));
        // The plan name ignores case but not spaces, so " Free" does not count as the free plan.
        QVERIFY(!isFreePlan(QStringLiteral(" Free")));
        // Minutes are not turned into hours: 125 stays "125m" rather than becoming 2 h 5 min.
        QCOMPARE(focusCell(125), QStringLiteral("125m"));
        QCOMPARE(sessionsCell(12000), QStringLiteral("12000"));
        QCOMPARE(shownCountText(15), QStringLiteral("15 shown"));
        QCOMPARE(liveCountText(3), QStringLiteral("3 active"));
    }

    void running_data()
    {
        // A missing snapshot and a snapshot whose health is unknown are separate cases, hence a
        // flag beside the optional.
        QTest::addColumn<bool>("hasSnapshot");
        QTest::addColumn<std::optional<bool>>("healthy");
        QTest::addColumn<QString>("overall"); // "-": no status report
        QTest::addColumn<bool>("allClear");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("word");

        const QString passing = QStringLiteral("API, sync, and storage health checks passing.");
        const QString flagged = QStringLiteral("Admin health check flagged an issue.");
        const QString unread = QStringLiteral("Health checks could not be read.");
        // All clear needs health that is known to be true together with a report that says
        // operational in any case, or no report. The status word is then in lower case, although
        // the report wrote "Operational".
        QTest::newRow("healthy, Operational") << true << std::optional<bool>(true) << "Operational" << true
                                              << "All systems operational" << passing << "operational";
        QTest::newRow("healthy, no report") << true << std::optional<bool>(true) << "-" << true
                                            << "All systems operational" << passing << "operational";
        // Health decides the subtitle and the report decides the title, so the two can disagree:
        // the title says Operational while the subtitle reports an issue.
        QTest::newRow("unhealthy, operational") << true << std::optional<bool>(false) << "operational" << false
                                                << "Operational" << flagged << "operational";
        QTest::newRow("healthy, degraded")
            << true << std::optional<bool>(true) << "degraded" << false << "Degraded" << passing << "degraded";
        // "OK" is coloured green by statusColor but does not make the section all clear, and its
        // status word keeps the report's spelling.
        QTest::newRow("healthy, OK") << true << std::optional<bool>(true) << "OK" << false << "Ok" << passing << "OK";
        QTest::newRow("healthy, maintenance")
            << true << std::optional<bool>(true) << "maintenance" << false << "Maintenance" << passing << "maintenance";
        // Health that could not be read is never shown as passing.
        QTest::newRow("health unknown, operational")
            << true << std::optional<bool>() << "operational" << false << "Operational" << unread << "operational";
        // With nothing loaded the words fall back to operational, but allClear stays false, so the
        // badge reads Attention.
        QTest::newRow("no snapshot") << false << std::optional<bool>() << "-" << false << "Operational" << unread
                                     << "operational";
    }

    void running()
    {
        QFETCH(bool, hasSnapshot);
        QFETCH(std::optional<bool>, healthy);
        QFETCH(QString, overall);
        std::optional<AdminSnapshot> snapshot;
        if (hasSnapshot) {
            snapshot = AdminSnapshot {};
            // An empty optional is passed on as it is and stands for health that could not be
            // read.
            snapshot->systemHealthy = healthy;
        }
        std::optional<SystemStatusSnapshot> status;
        // The dash leaves the status unset, which differs from a report whose overall word is
        // empty.
        if (overall != u"-") {
            status = SystemStatusSnapshot {};
            status->overall = overall;
        }
        const RunningStatus r = runningStatus(snapshot, status);
        QTEST(r.allClear, "allClear");
        QTEST(r.title, "title");
        QTEST(r.subtitle, "subtitle");
        QTEST(r.statusWord, "word");
        // The badge has no column of its own because it follows allClear in every row.
        QCOMPARE(r.badge, r.allClear ? QStringLiteral("Healthy") : QStringLiteral("Attention"));
    }
};

QTEST_MAIN(TestAdminRules)
#include "TestAdminRules.moc"
