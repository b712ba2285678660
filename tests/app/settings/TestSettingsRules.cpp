// The settings panel's widget-free rules: search and auto-selection, the sync badge, storage
// figures, status words, update subtitles, device dates, the deletion phrase, the code field,
// the name-change rule and the reminder hour.
#include "app/settings/SettingsRules.h"
#include "app/settings/SettingsTab.h"

#include <QTest>

using namespace kavori;
using namespace kavori::settingsRules;

// Lets the tab type be held in a QVariant, which the addColumn and QFETCH calls with SettingsTab
// rely on. The macro specialises a global template, so it stands outside every namespace and
// spells the type in full.
Q_DECLARE_METATYPE(kavori::SettingsTab)

namespace {

// Returns the titles of the tabs that match, in the order of allCases(). Comparing the whole list
// therefore checks the order of the rows as well as which ones are there.
QStringList matching(const QString& query)
{
    QStringList out;
    for (SettingsTab tab : settingsTab::allCases()) {
        if (settingsTab::matchesSearch(tab, query))
            out.append(settingsTab::title(tab));
    }
    return out;
}

// Builds a usage record from the two figures the storage rules are tested with. A nullopt limit
// means that the account reports none, which is a different case from a limit of zero.
AccountStorageUsage usage(qint64 used, std::optional<qint64> limit)
{
    AccountStorageUsage u;
    u.usedBytes = used;
    u.limitBytes = limit;
    return u;
}

} // namespace

// Checks pure functions, so no test needs a workspace, a clock or a window. Qt Test runs a slot
// once for each row that the slot of the same name plus "_data" adds, so the two names must stay
// paired. The test slot fetches its inputs by column name, and QTEST compares a result with the
// column it names, so a renamed column has to be changed in both places.
class TestSettingsRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "selected" is the tab open before the search and "after" the one expected once the query is
    // applied. "rows" lists the titles left in the sidebar, in their display order.
    void searchAndAutoSelection_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<SettingsTab>("selected");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<SettingsTab>("after");
        // Every tab title in display order, as an unfiltered search shows them. A new, renamed or
        // moved tab has to be changed here too, or the rows that expect the full list fail.
        const QStringList all { "Account", "Security", "Notifications", "Appearance", "Focus & Sound", "Sync & Data",
            "Storage", "Status", "Desktop app" };
        QTest::newRow("empty") << "" << SettingsTab::storage << all << SettingsTab::storage;
        // A query of nothing but white space filters nothing and leaves the selection alone, just
        // like the empty one.
        QTest::newRow("blank") << " \n\t" << SettingsTab::storage << all << SettingsTab::storage;
        // The title "Security" does not contain "2fa", so a match can come from more than the
        // visible title.
        QTest::newRow("2fa") << "2fa" << SettingsTab::account << QStringList { "Security" } << SettingsTab::security;
        // Appearance is not among the two matches, so the selection moves to the first of them in
        // display order, Account.
        QTest::newRow("ai first match") << "ai" << SettingsTab::appearance << QStringList { "Account", "Security" }
                                        << SettingsTab::account;
        QTest::newRow("note") << "note" << SettingsTab::account << QStringList { "Notifications", "Storage" }
                              << SettingsTab::notifications;
        QTest::newRow("ampersand") << "&" << SettingsTab::account << QStringList { "Focus & Sound", "Sync & Data" }
                                   << SettingsTab::focusSound;
        QTest::newRow("app") << "app" << SettingsTab::account << QStringList { "Appearance", "Desktop app" }
                             << SettingsTab::appearance;
        // The query is trimmed and compared without regard to case: "  SoUnD " finds the same tab
        // as "sound" would.
        QTest::newRow("mixed case, spaces")
            << "  SoUnD " << SettingsTab::account << QStringList { "Focus & Sound" } << SettingsTab::focusSound;
        QTest::newRow("touch") << "touch" << SettingsTab::account << QStringList { "Security" }
                               << SettingsTab::security;
        QTest::newRow("do not") << "do not" << SettingsTab::account << QStringList { "Focus & Sound" }
                                << SettingsTab::focusSound;
        // With no row to move to, the selection stays on Status although the list is empty.
        QTest::newRow("no match keeps selection")
            << "update" << SettingsTab::status << QStringList() << SettingsTab::status;
        // Every tab matches "a" and Account comes first, yet Security stays selected: the
        // selection moves only when the current tab is filtered out.
        QTest::newRow("a keeps a matching selection") << "a" << SettingsTab::security << all << SettingsTab::security;
    }
    void searchAndAutoSelection()
    {
        QFETCH(QString, query);
        QFETCH(SettingsTab, selected);
        QFETCH(QStringList, rows);
        QFETCH(SettingsTab, after);
        QCOMPARE(matching(query), rows);
        QCOMPARE(settingsTab::selectionAfterSearch(selected, query), after);
    }

    // The live flag matters only for a synced state. The offline row passes true and still reads
    // "Offline", while the first two rows differ in nothing but the flag and share the green dot.
    void syncBadgeAndDetail_data()
    {
        QTest::addColumn<int>("kind"); // 0 synced, 1 offline, 2 signed out, 3 syncing
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("dot");
        QTest::addColumn<QString>("detail");
        QTest::newRow("live") << 0 << true << "Live" << int(SyncDot::green)
                              << "Live stream connected · last updated 3:42 PM";
        QTest::newRow("synced") << 0 << false << "Synced" << int(SyncDot::green) << "Synced · last updated 3:42 PM";
        QTest::newRow("offline") << 1 << true << "Offline" << int(SyncDot::inkSoft) << "Offline — using saved copy";
        QTest::newRow("signed out") << 2 << false << "Signed out" << int(SyncDot::inkSoft) << "Signed out";
        QTest::newRow("syncing") << 3 << false << "Syncing…" << int(SyncDot::accent) << "Syncing with Kavori Cloud…";
    }
    void syncBadgeAndDetail()
    {
        QFETCH(int, kind);
        QFETCH(bool, live);
        // 15:42 UTC reads as 3:42 PM. The locale and the time zone are passed in below, so the
        // expected text does not depend on the settings of the machine that runs the test.
        const Instant at = Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(15, 42), QTimeZone::utc()));
        // Indexed by the "kind" column, so the order here must stay synced, offline, signed out,
        // syncing.
        const SyncState states[]
            = { SyncState::synced(at), SyncState::offline(QStringLiteral("Offline — using saved copy")),
                  SyncState::signedOut(), SyncState::syncing() };
        const SyncState& state = states[kind];
        QTEST(syncBadgeLabel(state, live), "badge");
        // The dot is compared as an int, so the table needs no meta-type for SyncDot.
        QTEST(int(syncBadgeDot(state)), "dot");
        QTEST(syncStatusDetail(state, live, QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc()),
            "detail");
    }

    void storageFigures_data()
    {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("limit"); // -1: absent
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("warning");
        const qint64 gib = 1073741824LL;
        // A limit of exactly 5 GiB is labelled "5 GB Free" even though the plan passed in is Plus:
        // for the known sizes the limit decides the label, not the plan name.
        QTest::newRow("5 GiB beats plan") << 0LL << 5 * gib << "Plus"
                                          << "5 GB Free" << 0 << 0.0 << false;
        // 5905580032 is 5.5 × 1073741824, which is not one of the known sizes, so the label falls
        // back to the byte text followed by the plan name.
        QTest::newRow("5.5 GiB reads bytes")
            << 0LL << 5905580032LL << "Plus" << byteText(5905580032LL) + " Plus" << 0 << 0.0 << false;
        QTest::newRow("50 GiB") << 0LL << 50 * gib << "Free"
                                << "50 GB Plus" << 0 << 0.0 << false;
        // 54760833024 is 51 GiB, one above the known 50, so a limit has to match exactly and is
        // not rounded to the nearest known size.
        QTest::newRow("51 GiB reads bytes")
            << 0LL << 54760833024LL << "Pro" << byteText(54760833024LL) + " Pro" << 0 << 0.0 << false;
        // Without a limit the label reads "5 GB Free", but the fraction is exactly 0 despite the
        // ten bytes used, so the bar is not measured against the 5 GB in the label.
        QTest::newRow("no limit") << 10LL << -1LL << "Free"
                                  << "5 GB Free" << 0 << 0.0 << false;
        // The percentage rounds down to 0 while the fraction keeps its tiny value, 1 / 5368709120,
        // so the bar can still show that something is stored.
        QTest::newRow("one byte") << 1LL << 5 * gib << "Free"
                                  << "5 GB Free" << 0 << 1.0 / double(5 * gib) << false;
        // 899 of 1000 is 89.9 %, which is shown as 90 but gives no warning: the warning looks at
        // the unrounded fraction. The next row, with exactly 0.9, shows that the threshold itself
        // already warns.
        QTest::newRow("just under 90 %") << 899LL << 1000LL << "Free" << byteText(1000) + " Free" << 90 << 0.899
                                         << false;
        QTest::newRow("exactly 90 %") << 900LL << 1000LL << "Free" << byteText(1000) + " Free" << 90 << 0.9 << true;
        // Use above the limit is capped: 1500 / 1000 would be 1.5, but the bar stops at 1.0 and
        // the text at 100.
        QTest::newRow("over") << 1500LL << 1000LL << "Free" << byteText(1000) + " Free" << 100 << 1.0 << true;
        // A negative figure counts as nothing used, so neither the percentage nor the bar drops
        // below zero.
        QTest::newRow("negative") << -5LL << 1000LL << "Free" << byteText(1000) + " Free" << 0 << 0.0 << false;
    }
    void storageFigures()
    {
        QFETCH(qint64, used);
        QFETCH(qint64, limit);
        QFETCH(QString, plan);
        // The table column holds a plain qint64, so -1 stands for an absent limit and becomes
        // nullopt here.
        const AccountStorageUsage u = usage(used, limit < 0 ? std::nullopt : std::optional<qint64>(limit));
        QTEST(storageQuotaLabel(u, plan), "quota");
        QTEST(storagePercent(u), "percent");
        QTEST(storageBar(u).fraction, "fraction");
        QTEST(storageBar(u).warning, "warning");
    }

    void storageFillAndBytes()
    {
        QCOMPARE(storageFillWidth(0, 300), 0.0);
        // 1e-9 of 300 would be far less than a pixel, so any such sliver is raised to a width of
        // 6. Only a fraction of zero, as in the line above, draws nothing.
        QCOMPARE(storageFillWidth(1e-9, 300), 6.0);
        QCOMPARE(storageFillWidth(0.5, 300), 150.0);
        QCOMPARE(byteText(-10), byteText(0));
        // 5368709120 is 5 × 1073741824, the same 5 GiB that the quota label reads as "5 GB Free".
        QCOMPARE(placeholderUsage().limitBytes, std::optional<qint64>(5368709120LL));
    }

    void statusWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("capitalized");
        // Capitalizing also lowers the letters after the first, so "OK" becomes "Ok".
        QTest::newRow("OK") << "OK" << int(StatusLevel::green) << "All systems operational"
                            << "Ok";
        // The leading space is not trimmed: it survives in the capitalized text, and the word is
        // judged together with it.
        QTest::newRow("leading space") << " operational" << int(StatusLevel::red) << "Service disruption"
                                       << " Operational";
        QTest::newRow("maintenance") << "maintenance" << int(StatusLevel::red) << "Service disruption"
                                     << "Maintenance";
        QTest::newRow("Partial") << "Partial" << int(StatusLevel::amber) << "Partial service degradation"
                                 << "Partial";
        // Red is the fallback, so an empty or unfamiliar word is shown as a disruption rather than
        // as all clear.
        QTest::newRow("empty") << "" << int(StatusLevel::red) << "Service disruption"
                               << "";
        QTest::newRow("DEGRADED") << "DEGRADED" << int(StatusLevel::amber) << "Partial service degradation"
                                  << "Degraded";
        // The level depends on the whole word: "Partial" is amber, but "partial_outage" is red. An
        // underscore does not start a new word for capitalizing, whereas the space in the next row
        // does.
        QTest::newRow("underscore") << "partial_outage" << int(StatusLevel::red) << "Service disruption"
                                    << "Partial_outage";
        QTest::newRow("two words") << "major outage" << int(StatusLevel::red) << "Service disruption"
                                   << "Major Outage";
    }
    void statusWords()
    {
        QFETCH(QString, word);
        QTEST(int(statusLevel(word)), "level");
        QTEST(overallStatusTitle(word), "title");
        QTEST(capitalizedWords(word), "capitalized");
    }

    // Pins exact RGB values, so a change to the palette has to be repeated here. Green is checked
    // in both schemes because its light and dark values differ.
    void statusColoursFollowTheScheme()
    {
        QCOMPARE(statusColor(StatusLevel::green, ColorScheme::light), QColor(66, 102, 73));
        QCOMPARE(statusColor(StatusLevel::green, ColorScheme::dark), QColor(159, 202, 165));
        QCOMPARE(statusColor(StatusLevel::amber, ColorScheme::dark), QColor(217, 130, 43));
        QCOMPARE(statusColor(StatusLevel::red, ColorScheme::dark), QColor(230, 106, 80));
    }

    void updateSubtitleAndVersion_data()
    {
        QTest::addColumn<UpdateState>("state");
        QTest::addColumn<QString>("subtitle");
        // The host name in this text is the one the test passes in, not a constant inside the
        // rule.
        QTest::newRow("idle") << UpdateState::idle() << "Checks kavori.example automatically in the background";
        QTest::newRow("checking") << UpdateState::checking() << "Checking for updates…";
        QTest::newRow("up to date") << UpdateState::upToDate("2.1.0") << "You’re on the latest version (v2.1.0)";
        QTest::newRow("downloading") << UpdateState::downloading("2.2.0") << "Downloading v2.2.0…";
        QTest::newRow("ready") << UpdateState::readyToRestart("2.2.0", {}, {})
                               << "v2.2.0 is downloaded and ready to install";
        // A failure's message is shown word for word, without a prefix or a version.
        QTest::newRow("failed") << UpdateState::failed("The download was damaged.") << "The download was damaged.";
    }
    void updateSubtitleAndVersion()
    {
        QFETCH(UpdateState, state);
        QTEST(updateStatusSubtitle(state, QStringLiteral("kavori.example")), "subtitle");
        // A build number of "1" or an empty one is left out of the label, and a larger one such as
        // 214 follows in brackets.
        QCOMPARE(appVersionLabel("2.1.0", "1"), QStringLiteral("2.1.0"));
        QCOMPARE(appVersionLabel("2.1.0", ""), QStringLiteral("2.1.0"));
        QCOMPARE(appVersionLabel("2.1.0", "214"), QStringLiteral("2.1.0 (214)"));
    }

    void deviceDates_data()
    {
        QTest::addColumn<QString>("lastSeen"); // "<none>" for absent
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << "<none>"
                              << "Active";
        // An empty text counts as absent: both read "Active".
        QTest::newRow("empty") << ""
                               << "Active";
        QTest::newRow("fractional") << "2025-03-05T15:07:09.123Z"
                                    << "Mar 5, 3:07 PM";
        QTest::newRow("whole seconds") << "2025-03-05T15:07:09Z"
                                       << "Mar 5, 3:07 PM";
        // 16:07:09 at +01:00 is 15:07:09 UTC, hence 3:07 PM: the offset is applied before the time
        // is formatted for the zone passed in.
        QTest::newRow("offset") << "2025-03-05T16:07:09+01:00"
                                << "Mar 5, 3:07 PM";
        // Text that is not a timestamp is passed through unchanged instead of being hidden or
        // replaced.
        QTest::newRow("relative phrase") << "2 hours ago"
                                         << "2 hours ago";
        // Without a zone the text does not fix a moment in time, so it is shown as it came rather
        // than read as local or UTC time.
        QTest::newRow("no zone") << "2025-03-05T15:07:09"
                                 << "2025-03-05T15:07:09";
    }
    void deviceDates()
    {
        QFETCH(QString, lastSeen);
        const std::optional<QString> value
            = lastSeen == QLatin1String("<none>") ? std::nullopt : std::optional(lastSeen);
        QTEST(formatDeviceDate(value, QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc()), "shown");
    }

    void deletionPhrase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("exact") << "delete my account" << true;
        // White space around the phrase, the line break included, and letter case are forgiven.
        // Inside the phrase the spacing must be exact, as the next row shows.
        QTest::newRow("capitals and spaces around") << "  Delete My ACCOUNT \n" << true;
        QTest::newRow("two inner spaces") << "delete  my account" << false;
        QTest::newRow("full stop") << "delete my account." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("DELETE alone") << "DELETE" << false;
    }
    void deletionPhrase()
    {
        QFETCH(QString, typed);
        QTEST(deletionPhraseMatches(typed), "matches");
    }

    void codeField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("complete");
        // The digits of the paste are 1234567890. Letters, spaces and the hyphen are dropped and
        // only the first six digits are kept.
        QTest::newRow("mixed paste") << "ab 12-34 x56 7890"
                                     << "123456" << true;
        QTest::newRow("five digits") << "12345"
                                     << "12345" << false;
        // Decimal digits of other scripts are turned into their ASCII counterparts, so the code
        // that is kept is plain ASCII whatever keyboard typed it.
        QTest::newRow("arabic-indic digits as ascii") << QString::fromUtf8("١٢٣٤٥٦") << "123456" << true;
        QTest::newRow("fullwidth digits as ascii") << QString::fromUtf8("１２３456") << "123456" << true;
        QTest::newRow("devanagari among spaces") << QString::fromUtf8("४ २ 1") << "421" << false;
        // A superscript two is not a decimal digit in Unicode, so it is dropped, which leaves five
        // digits and an incomplete code.
        QTest::newRow("superscript dropped") << QString::fromUtf8("²12345") << "12345" << false;
    }
    void codeField()
    {
        QFETCH(QString, typed);
        QTEST(filteredCode(typed), "kept");
        // Completeness is asked of the filtered text, not of what was typed: the raw paste above
        // is far longer than six characters.
        QTEST(isCompleteCode(filteredCode(typed)), "complete");
    }

    void nameChangeAndInitial_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("account"); // "<none>" for no name
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("initial");
        // A draft that is empty after trimming is never a change, even though it differs from
        // "Ada".
        QTest::newRow("spaces only") << "   "
                                     << "Ada" << false << "A";
        QTest::newRow("surrounding spaces") << " Ada "
                                            << "Ada" << false << "A";
        // Letter case counts as a change here, unlike surrounding spaces.
        QTest::newRow("letter case") << "ada"
                                     << "Ada" << true << "A";
        // With no account name a draft with text is a change, and the initial falls back to "K".
        QTest::newRow("no account name") << "Ada"
                                         << "<none>" << true << "K";
        QTest::newRow("blank account name") << ""
                                            << "  " << false << "K";
        // The initial comes from the account's name and not from the draft "x": the name is
        // trimmed first, then its first letter is put in upper case.
        QTest::newRow("leading spaces in name") << "x"
                                                << "  zed" << true << "Z";
    }
    void nameChangeAndInitial()
    {
        QFETCH(QString, draft);
        QFETCH(QString, account);
        const std::optional<QString> name = account == QLatin1String("<none>") ? std::nullopt : std::optional(account);
        QTEST(nameChanged(draft, name), "changed");
        QTEST(avatarInitial(name), "initial");
    }

    void reminderHour_data()
    {
        QTest::addColumn<qint64>("stored"); // -1: absent
        QTest::addColumn<int>("shown");
        // An absent hour shows as 20. Stored hours are held within 17 to 23, so 5 becomes 17 and
        // 25 becomes 23, while 21 is left alone.
        QTest::newRow("absent") << -1LL << 20;
        QTest::newRow("5") << 5LL << 17;
        QTest::newRow("23") << 23LL << 23;
        QTest::newRow("25") << 25LL << 23;
        QTest::newRow("21") << 21LL << 21;
    }
    void reminderHour()
    {
        QFETCH(qint64, stored);
        QTEST(shownReminderHour(stored < 0 ? std::nullopt : std::optional<qint64>(stored)), "shown");
    }

    void exportName() { QCOMPARE(exportFileName("2025-03-14"), QStringLiteral("kavori-export-2025-03-14.json")); }
};

// Runs on a QCoreApplication alone, without a display. That is enough because the rules use no
// widgets, and QColor needs no GUI application.
QTEST_GUILESS_MAIN(TestSettingsRules)
#include "TestSettingsRules.moc"
