// The interface language at run time: a language chosen in the workspace installs its
// translators before the first window and again on every change, the window's sidebar, header,
// open Settings pane and Today cards and the tray panel take the new texts without a restart, and Arabic lays the
// whole window out right to left and back.
#include "app/admin/AdminRules.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/AmbientSoundKind.h"
#include "app/focus/FocusView.h"
#include "app/focus/TrayTimerView.h"
#include "app/notes/library/ShelfTexts.h"
#include "app/notes/reader/FlashcardReview.h"
#include "app/planning/calendar/CalendarDay.h"
#include "app/planning/calendar/DayStrip.h"
#include "app/planning/calendar/DurationChips.h"
#include "app/planning/calendar/ScheduleSlotRules.h"
#include "app/planning/tools/TaskImportRules.h"
#include "app/planning/tools/WeeklyReviewRules.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/progress/ProgressFigures.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsRules.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/Destination.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarActionRow.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarView.h"
#include "app/shell/TopHeaderView.h"
#include "app/tasks/TasksRules.h"
#include "app/today/TodayFormulas.h"
#include "app/today/TodayHeader.h"
#include "app/today/TodayLabel.h"
#include "app/today/TodayView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TaskRowPainter.h"
#include "core/account/AccountSession.h"
#include "core/cloud/SharedNotebookSummary.h"
#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"
#include "core/notes/Document.h"
#include "core/tasks/ImportedTaskDraft.h"
#include "core/tasks/WeeklyReviewSummary.h"
#include "core/workspace/KavoriAlertTone.h"
#include "core/workspace/ReceiptText.h"
#include "core/workspace/ThemeMode.h"
#include "core/workspace/TodayCardKind.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QGlyphRun>
#include <QJsonObject>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

using namespace kavori;
using namespace kavori::test;

namespace {

// Every visible text of a widget tree: labels, Today's painted labels and the painted rows' titles.
QStringList visibleTexts(const QWidget* root)
{
    // isVisibleTo asks whether a label would show if root did, so the walk leaves out hidden pages
    // but does not need root on the screen. Labels of one class come before those of the other, so
    // the order is not the order on screen.
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    for (const TodayLabel* label : root->findChildren<TodayLabel*>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// Whether a laid-out text shows its colon left of its digits, in a line that runs as the
// interface does (":٣٠" in Arabic, never "٣٠:").
bool colonShownFirst(const QString& text)
{
    // Lays the text out as one line and compares the x positions of glyphs, because the order of
    // characters in the string says nothing about the order in which they are drawn.
    QTextLayout layout(text, QFont());
    QTextOption option;
    // Taken from the application, so the language has to be applied before this is called.
    option.setTextDirection(QGuiApplication::layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Far wider than these short texts, so the single line created here holds the whole of one.
    line.setLineWidth(1000);
    layout.endLayout();
    // isDigit is true for digits of other scripts as well, so Arabic's are collected just as 0 to
    // 9 are.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    // Both start at values no glyph can have. A text without a colon or without digits keeps one
    // of them and gives false at the end.
    qreal colon = -1;
    qreal firstDigit = 1e9;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Told apart by glyph: the direction marks are laid out as glyphs of no width of their own.
        const QList<quint32> colonGlyph = run.rawFont().glyphIndexesForString(QStringLiteral(":"));
        // Glyph numbers belong to one font, and a line may mix fonts when one lacks a character,
        // so they are looked up again for each run.
        const QList<quint32> digitGlyphs = run.rawFont().glyphIndexesForString(digits);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (colonGlyph.contains(glyphs[i]))
                colon = positions[i].x();
            else if (digitGlyphs.contains(glyphs[i]))
                firstDigit = std::min(firstDigit, positions[i].x());
        }
    }
    // For ":30" drawn from the left, the colon sits at 0 and the 3 after it, which gives true. In
    // "30:" the first digit has the smaller x, which gives false.
    return colon >= 0 && firstDigit < 1e9 && colon < firstDigit;
}

// Marks drawn as a dot at the middle of the line, where Arabic's zero "٠" sits.
bool hasDigitLikeDot(const QString& text)
{
    // The joiner's own middle dot comes first and dots that look like it follow, so exchanging one
    // dot for another would still be noticed.
    static const QString dots = QStringLiteral("\u00B7\u0387\u2022\u2027\u2219\u22C5\u30FB\uFF65");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return dots.contains(c); });
}

// Looks for a whole text equal to the wrapped form. A label that holds the phrase among other
// words does not count.
bool anyWrapped(const QStringList& texts, const QString& english)
{
    return texts.contains(PseudoTranslator::wrap(english));
}

} // namespace

// The tests change state that belongs to the whole application: its translators, its layout
// direction and its language. They depend on cleanup() to hand the next test an English interface.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after each test and after each data row, also when a check failed halfway.
    // Without it a test ending in Arabic would leave the next one mirrored and translated.
    void cleanup() { InterfaceLanguage::apply(AppLanguage::en); }

    // Uses a translator that marks the source texts instead of a real language, so the test does
    // not depend on any catalogue being complete. A text that was not set again after the switch
    // stays unmarked and shows up.
    void switchingRetranslatesTheOpenWindow()
    {
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, testUser());
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        // The panel is looked for only after the settings have been opened, and a missing one ends
        // the test on the check below.
        main->setShowSettingsModal(true);
        auto* panel = main->findChild<SettingsPanel*>();
        QVERIFY(panel);
        // Remembered by the panel's state and compared after the switch, to show that
        // retranslating does not send the user back to another tab.
        panel->state().selectTab(SettingsTab::appearance);
        QTRY_VERIFY(visibleTexts(panel).contains(QStringLiteral("Accent color")));
        // The plain texts must be present first. Otherwise their absence after the switch would
        // prove nothing.
        QVERIFY(visibleTexts(main->detailScreen()).contains(QStringLiteral("Up next")));

        TrayTimerView tray(
            app->workspace(), AmbientAudioEngine::shared(), [] {}, [] {});
        // Collects both text and tooltip, so a button that shows only an icon is still found by
        // its name.
        const auto trayButtonTexts = [&tray] {
            QStringList texts;
            for (const QAbstractButton* b : tray.findChildren<QAbstractButton*>())
                texts << b->text() << b->toolTip();
            return texts;
        };
        QVERIFY(trayButtonTexts().contains(QStringLiteral("Open Kavori")));

        PseudoTranslator pseudo;
        // Qt passes a language change on to the windows through posted events, so the first check
        // after it polls and does not compare at once.
        QCoreApplication::installTranslator(&pseudo);
        SidebarView* sidebar = main->sidebar();
        QTRY_COMPARE(sidebar->newTaskRow()->title(), PseudoTranslator::wrap(QStringLiteral("New task")));
        QCOMPARE(sidebar->navRows().first()->accessibleName(), PseudoTranslator::wrap(QStringLiteral("Today")));
        QCOMPARE(sidebar->notebooksLabel()->text(), PseudoTranslator::wrap(QStringLiteral("Notebooks")));
        QCOMPARE(window.findChild<TopHeaderView*>()->titleText(), PseudoTranslator::wrap(QStringLiteral("Today")));
        // The open pane and the rail, and the pane is still the one that was open.
        QTRY_VERIFY(anyWrapped(visibleTexts(panel), QStringLiteral("Accent color")));
        // The old text must be gone as well: a pane built a second time beside the first would
        // contain both.
        QVERIFY(!visibleTexts(panel).contains(QStringLiteral("Accent color")));
        QCOMPARE(panel->state().selectedTab, SettingsTab::appearance);
        // The same object as before, so the panel was retranslated in place and not replaced by a
        // new one.
        QCOMPARE(main->findChild<SettingsPanel*>(), panel);
        // Today's cards are built again in the new language.
        QTRY_VERIFY(anyWrapped(visibleTexts(main->detailScreen()), QStringLiteral("Up next")));
        QVERIFY(!visibleTexts(main->detailScreen()).contains(QStringLiteral("Up next")));

        // The tray panel, a window of its own.
        QTRY_VERIFY(trayButtonTexts().contains(PseudoTranslator::wrap(QStringLiteral("Open Kavori"))));
        QVERIFY(trayButtonTexts().contains(PseudoTranslator::wrap(QStringLiteral("End session"))));
        QCOMPARE(tray.primaryButton()->text(), PseudoTranslator::wrap(QStringLiteral("Start")));

        // Removing a translator is a language change too. The texts have to return to the source
        // wording, which fails for a part that keeps its translated strings.
        QCoreApplication::removeTranslator(&pseudo);
        QTRY_COMPARE(sidebar->newTaskRow()->title(), QStringLiteral("New task"));
        QTRY_VERIFY(trayButtonTexts().contains(QStringLiteral("Open Kavori")));
        QCOMPARE(window.findChild<TopHeaderView*>()->titleText(), QStringLiteral("Today"));
        QTRY_VERIFY(visibleTexts(panel).contains(QStringLiteral("Accent color")));
        QTRY_VERIFY(visibleTexts(main->detailScreen()).contains(QStringLiteral("Up next")));
    }

    void fixedNamesFollowTheLanguage_data()
    {
        // The expected lists follow the order of allCases(), so adding or moving a theme or a
        // sound means changing each row here.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("preset");
        QTest::newRow("English") << int(AppLanguage::en) << QStringList { "System", "Light", "Dark" }
                                 << QStringList { "Off", "Soft rain", "Warm hum", "Quiet wind" } << "25 min";
        QTest::newRow("German") << int(AppLanguage::de) << QStringList { "System", "Hell", "Dunkel" }
                                << QStringList { "Aus", "Sanfter Regen", "Warmes Summen", "Leiser Wind" } << "25 Min.";
        // Japanese writes the unit against the number with no space, so the preset cannot be a
        // number with " min" attached in code.
        QTest::newRow("Japanese") << int(AppLanguage::ja) << QStringList { "システム", "ライト", "ダーク" }
                                  << QStringList { "オフ", "やさしい雨", "あたたかなハム音", "静かな風" } << "25分";
    }

    // The theme names, the ambient sounds and the Focus presets are in the interface language.
    void fixedNamesFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, themes);
        QFETCH(QStringList, sounds);
        QFETCH(QString, preset);
        InterfaceLanguage::apply(AppLanguage(language));
        QStringList shownThemes, shownSounds;
        // Asked for after the language was applied, since the names are worded at the moment of
        // the call.
        for (ThemeMode mode : themeMode::allCases())
            shownThemes << themeMode::displayName(mode);
        for (AmbientSoundKind kind : ambientKind::allCases())
            shownSounds << ambientKind::label(kind);
        QCOMPARE(shownThemes, themes);
        QCOMPARE(shownSounds, sounds);
        // The app installs its workspace's language when it is made: the workspace chooses it too.
        ShellFixture fixture;
        WorkspaceSnapshot data;
        data.language = appLanguage::rawValue(AppLanguage(language));
        auto app = fixture.make(data, testUser());
        QCOMPARE(InterfaceLanguage::current(), AppLanguage(language));
        // Built after the app has installed the language, so this checks the texts a new Focus
        // view starts with, not how an open one changes.
        FocusView focus(app->workspace(), AmbientAudioEngine::shared(), [] {});
        // The second preset is the 25 minute one.
        QCOMPARE(focus.presets()->options().at(1), preset);
        // The button names the current sound, and with none playing that is the first name in the
        // list, "Off" in English.
        QCOMPARE(focus.ambientButton()->text(), sounds.first());
    }

    void durationsAndDatesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("hoursAndMinutes");
        QTest::addColumn<QString>("wednesday");
        QTest::addColumn<QString>("december");
        // The English row asks the system for its day and month names instead of spelling them
        // out, so it also passes on a machine set to another language. Qt counts weekdays from
        // Monday as 1, so 3 is Wednesday.
        QTest::newRow("English") << int(AppLanguage::en) << "25m"
                                 << "2h"
                                 << "4h 35m" << QLocale::system().dayName(3, QLocale::ShortFormat)
                                 << QLocale::system().monthName(12, QLocale::ShortFormat);
        // Arabic's own digits, as every number in its phrases.
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "٢٥ د"
                                << "٢ س"
                                << "٤ س ٣٥ د"
                                << "الأربعاء"
                                << "ديسمبر";
        // Hindi has its own units and names but keeps the digits 0 to 9, unlike Arabic above.
        QTest::newRow("Hindi") << int(AppLanguage::hi) << "25 मि."
                               << "2 घं."
                               << "4 घं. 35 मि."
                               << "बुध"
                               << "दिस॰";
    }

    // Durations and the week's and month's day and month names are in the interface language,
    // not the system's; English keeps the system's own names and date order.
    void durationsAndDatesFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, minutes);
        QFETCH(QString, hours);
        QFETCH(QString, hoursAndMinutes);
        QFETCH(QString, wednesday);
        QFETCH(QString, december);
        InterfaceLanguage::apply(AppLanguage(language));
        QCOMPARE(progress::formatMinutes(25), minutes);
        // Full hours drop the minutes: 120 gives "2h" and not "2h 0m".
        QCOMPARE(progress::formatMinutes(120), hours);
        // 275 is 4 * 60 + 35, which needs both units.
        QCOMPARE(progress::formatMinutes(275), hoursAndMinutes);
        QCOMPARE(progress::dayBarLabel(25), minutes);
        // Only membership is checked, because the position of Wednesday depends on which day the
        // locale starts its week with.
        QCOMPARE(progress::rotatedWeekdaySymbols(QLocale()).contains(wednesday), true);
        // Both days lie in December, so the range names that month whether it is written once or
        // twice.
        const std::vector<WeekDayMinutes> week {
            { QStringLiteral("W"), QStringLiteral("2025-12-10"), 0, false },
            { QStringLiteral("T"), QStringLiteral("2025-12-11"), 0, false },
        };
        // The failure message prints the label itself, since a failed contains() would show only
        // false.
        QVERIFY2(progress::weekRangeLabel(week).contains(december), qPrintable(progress::weekRangeLabel(week)));
        // Asks the language's locale directly, so a wrong name can be traced either to the locale
        // or to the function that uses it.
        QCOMPARE(InterfaceLanguage::locale(AppLanguage(language)).dayName(3, QLocale::ShortFormat), wednesday);
    }

    void workspaceLanguageInstallsItsTranslators_data()
    {
        QTest::addColumn<AppLanguage>("language");
        // Whether Qt's own texts, such as those of its standard buttons, are expected to have a
        // catalogue for the language.
        QTest::addColumn<bool>("qtCatalogue");
        QTest::newRow("German") << AppLanguage::de << true;
        QTest::newRow("Brazilian Portuguese") << AppLanguage::ptBR << true;
        QTest::newRow("Simplified Chinese") << AppLanguage::zhCN << true;
        QTest::newRow("Arabic") << AppLanguage::ar << true;
        // Debian's Qt has no catalogue for Hindi: Qt's own buttons stay English there.
        QTest::newRow("Hindi") << AppLanguage::hi << false;
    }
    void workspaceLanguageInstallsItsTranslators()
    {
        QFETCH(AppLanguage, language);
        QFETCH(bool, qtCatalogue);
        // Checked before loading, so a catalogue that was not built fails here and not as a wrong
        // text later.
        QVERIFY(QFileInfo::exists(InterfaceLanguage::translationFile(language)));
        QTranslator own;
        QVERIFY(own.load(InterfaceLanguage::translationFile(language)));
        // Going through QLocale brings both sides to one form: "de" becomes "de_DE", and that is
        // what the catalogue has to state as its language.
        QCOMPARE(own.language(), QLocale(appLanguage::rawValue(language)).name());
        // An empty path means that there is no such catalogue.
        QCOMPARE(!InterfaceLanguage::qtCatalogueFile(language).isEmpty(), qtCatalogue);

        ShellFixture fixture;
        WorkspaceSnapshot data;
        data.language = appLanguage::rawValue(language);
        auto app = fixture.make(data, testUser());
        // Installed by the application object, before any window exists.
        QCOMPARE(InterfaceLanguage::current(), language);
        // Only the workspace is told. The interface language has to follow from that, although no
        // window has been shown.
        app->workspace().setSelectedLanguage(AppLanguage::en);
        QCOMPARE(InterfaceLanguage::current(), AppLanguage::en);
        // Matters most for the Arabic row, which must leave its right-to-left direction behind.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void arabicMirrorsTheWindowAndBack()
    {
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, testUser());
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        // Positions are read below, and they mean little before the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        SidebarView* sidebar = main->sidebar();
        // Asks again on each call, so QTRY_COMPARE can poll it while the layout is still moving.
        const auto sidebarLeft = [&] { return sidebar->mapTo(&window, QPoint(0, 0)).x(); };
        QCOMPARE(sidebarLeft(), 0);

        app->workspace().setSelectedLanguage(AppLanguage::ar);
        // The application's direction changes at once, while the widgets move later, so the next
        // check waits and this one does not.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The sidebar's left edge plus its width must reach the window's right edge. Naming
        // QWidget picks the widget's actual width, whatever SidebarView may declare under the same
        // name.
        QTRY_COMPARE(sidebarLeft() + sidebar->QWidget::width(), window.width());
        QVERIFY(main->detailScreen()->mapTo(&window, QPoint(0, 0)).x() < sidebarLeft());

        // Goes back through German, so the return is tied to the direction of the new language and
        // not to English.
        app->workspace().setSelectedLanguage(AppLanguage::de);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QTRY_COMPARE(sidebarLeft(), 0);
    }

    void joinsBesideNumbersReadAsThemselves_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("joiner");
        QTest::newRow("English") << int(AppLanguage::en) << " · ";
        QTest::newRow("German") << int(AppLanguage::de) << " · ";
        // A middle dot beside Arabic's digits reads as their zero ("٣٠ ·" as "٣٠٠"): its comma.
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "، ";
    }

    // The parts of a line joined in code, each beside a number, join with the language's mark.
    void joinsBesideNumbersReadAsThemselves()
    {
        // Applies one language per row and then gathers lines from Today, the weekly review, the
        // import, the calendar, the schedule sheet and the shelf. Each is made from at least two
        // parts, so each must contain the joiner.
        QFETCH(int, language);
        QFETCH(QString, joiner);
        InterfaceLanguage::apply(AppLanguage(language));
        // Has to come after the language is applied: a QLocale made without arguments copies the
        // default of that moment.
        const QLocale locale;
        QCOMPARE(text::joiner(), joiner);
        // Both the calendar and the instant are in UTC, so the day and the hour do not shift with
        // the machine's time zone.
        const DayCalendar calendar(QTimeZone::utc());
        const Instant at = Instant::fromDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30), QTimeZone::utc()));
        FocusTask task;
        task.title = QStringLiteral("Essay");
        task.project = QStringLiteral("History");
        task.estimatedMinutes = 30;
        task.scheduledAt = at;
        WeeklyReviewSummary review;
        review.bestDayLabel = QStringLiteral("Tue");
        // Must be above zero: a best day without minutes has no text, and bestDayText is
        // dereferenced below without a check.
        review.bestDayMinutes = 45;
        ImportedTaskDraft draft;
        draft.title = QStringLiteral("Essay");
        draft.project = QStringLiteral("History");
        draft.dueDate = QStringLiteral("2026-12-18");
        draft.estimatedMinutes = 30;
        // A copy marked as repeated, so the import's summary has two counts to join and not just
        // one.
        ImportedTaskDraft duplicate = draft;
        duplicate.isDuplicate = true;
        Document document;
        document.byteCount = 2000;
        document.pageCount = 12;
        const std::vector<calendarDay::DayEntry> days = calendarDay::weekDays(at, calendar, locale);
        // The block's 570 and 600 are minutes of the day: 9 * 60 + 30 = 570 for the 9:30 start,
        // and 30 minutes more for the end.
        const QStringList joined {
            today::dateKicker(at, 4),
            today::metaLine(text::shownNumber(25), QStringLiteral("History")),
            *weeklyReview::bestDayText(review),
            taskImport::summaryText({ draft, duplicate }),
            taskImport::detailTexts(draft).join(QLatin1Char(' ')),
            calendarDay::blockDetail({ task, at, 570, 600, 30 }, calendar, locale),
            calendarDay::weekHeading(days.front(), 3),
            *calendarDay::weekRowDetail(task, calendar, locale),
            scheduleSlot::taskDetail(task),
            shelfTexts::documentFooter(document),
        };
        for (const QString& line : joined) {
            // The spaces are trimmed off the joiner, so this asks for the mark and leaves the
            // spacing around it to other tests.
            QVERIFY2(line.contains(joiner.trimmed()), qPrintable(line));
            // Reads as a condition: where the language's zero looks like a dot, the line may
            // contain none. English and German pass without the search, since their joiner is a
            // dot itself.
            QVERIFY2(!text::zeroIsDot(locale) || !hasDigitLikeDot(line), qPrintable(line));
        }
    }

    // Today, Focus and Progress in Arabic with the sample's figures: no separator beside a number
    // is a dot ("بدء التركيز، ٣٠ د", never "بدء التركيز · ٣٠ د"), in labels, painted labels or buttons.
    void arabicScreensShowNoDotBesideTheirDigits()
    {
        // Walks three whole screens instead of single functions, so a separator written directly
        // into a view is caught as well.
        ShellFixture fixture;
        WorkspaceSnapshot own;
        own.language = QStringLiteral("ar");
        auto app = fixture.make(own, std::nullopt);
        app->session().enterSamplePreview();
        WorkspaceSnapshot data = app->workspace().data();
        // Written again, because the data was read after entering the sample preview and replaces
        // the workspace's data as a whole.
        data.language = QStringLiteral("ar");
        app->workspace().setData(data);
        AppWindow& window = app->window();
        window.resize(1440, 900);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        // The same window is reused, so each pass also shows that the screen reached by navigation
        // comes up in Arabic.
        for (Destination dest : { Destination::today, Destination::focus, Destination::progress }) {
            app->navigation().setSelectedTab(dest);
            // The pointer is tested together with its visibility, since there may be no detail
            // screen while the window changes over.
            QTRY_VERIFY(main->detailScreen() && main->detailScreen()->isVisible());
            QWidget* screen = main->detailScreen();
            QStringList texts = visibleTexts(screen);
            // visibleTexts covers labels only, so the buttons are added here, again leaving out
            // hidden ones.
            for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>())
                if (button->isVisibleTo(screen))
                    texts << button->text();
            const QString all = texts.join(QLatin1Char('\n'));
            // The walk met numbers in Arabic's digits.
            QVERIFY2(all.contains(QRegularExpression(QStringLiteral("[\u0660-\u0669]"))), qPrintable(all));
            // The message names the screen and gives the line, as the loop runs over many texts on
            // three screens.
            for (const QString& line : std::as_const(texts))
                QVERIFY2(!hasDigitLikeDot(line), qPrintable(destination::rawValue(dest) + QStringLiteral(": ") + line));
        }
    }

    void countsTimesAndDatesInTheLanguagesForm_data()
    {
        QTest::addColumn<int>("language");
        // A small instruction to the test: the words choose the function to call and the last word
        // is the number passed to it, so "card interval 30" asks for an interval of 30 days.
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English chip :00") << int(AppLanguage::en) << "chip 0"
                                          << ":00";
        QTest::newRow("English chip :30") << int(AppLanguage::en) << "chip 30"
                                          << ":30";
        // In Arabic's digits, kept left to right so the colon leads as in "٩:٣٠".
        QTest::newRow("Arabic chip :00") << int(AppLanguage::ar) << "chip 0"
                                         << "\u2066:\u0660\u0660\u2069";
        // The expected text carries invisible marks: U+2066 opens a left-to-right stretch and
        // U+2069 closes it, around the colon and the digits ٣٠. Without them a right-to-left line
        // could move the colon behind the digits.
        QTest::newRow("Arabic chip :30") << int(AppLanguage::ar) << "chip 30"
                                         << "\u2066:\u0663\u0660\u2069";
        QTest::newRow("English exam in 7 days") << int(AppLanguage::en) << "exam in 7"
                                                << "In 7d";
        QTest::newRow("German exam in 7 days") << int(AppLanguage::de) << "exam in 7"
                                               << "In 7 T.";
        // Two has a form of its own in Arabic and is written without a digit.
        QTest::newRow("Arabic exam in 2 days") << int(AppLanguage::ar) << "exam in 2"
                                               << "خلال يومين";
        // From 3 to 10 Arabic uses the plural أيام.
        QTest::newRow("Arabic exam in 7 days") << int(AppLanguage::ar) << "exam in 7"
                                               << "خلال ٧ أيام";
        // From 11 to 99 the noun changes again, to يومًا, so a single plural form would be wrong
        // for either 7 or 12.
        QTest::newRow("Arabic exam in 12 days") << int(AppLanguage::ar) << "exam in 12"
                                                << "خلال ١٢ يومًا";
        QTest::newRow("Arabic subject exam in 7 days") << int(AppLanguage::ar) << "subject exam 7"
                                                       << "امتحان خلال ٧ أيام";
        // The subject's text is shorter than the one above and is a phrase of its own, "Exam 7d"
        // against "In 7d", so the two are translated separately.
        QTest::newRow("English subject exam in 7 days") << int(AppLanguage::en) << "subject exam 7"
                                                        << "Exam 7d";
        // Zero shows its digit and takes the same noun as 3 to 10.
        QTest::newRow("Arabic habit, no days") << int(AppLanguage::ar) << "habit 0"
                                               << "٠ أيام";
        QTest::newRow("Arabic habit, 3 days") << int(AppLanguage::ar) << "habit 3"
                                              << "٣ أيام";
        QTest::newRow("German last active") << int(AppLanguage::de) << "last active"
                                            << "17. Dez., 20:57";
        QTest::newRow("Japanese last active") << int(AppLanguage::ja) << "last active"
                                              << "12月17日 20:57";
        // The order of day and month, the comma and the 12-hour clock with its mark all come from
        // the language: 20:57 reads 8:57 م.
        QTest::newRow("Arabic last active") << int(AppLanguage::ar) << "last active"
                                            << "١٧ ديسمبر، ٨:٥٧ م";
        // A recent session's end on Progress: date and time joined as the language joins them.
        QTest::newRow("English session end") << int(AppLanguage::en) << "session end"
                                             << "Dec 17, 8:57 PM";
        // Japanese puts only a space between date and time, so a comma written in code would be
        // wrong here.
        QTest::newRow("Japanese session end") << int(AppLanguage::ja) << "session end"
                                              << "12月17日 20:57";
        QTest::newRow("Arabic session end") << int(AppLanguage::ar) << "session end"
                                            << "١٧ ديسمبر، ٨:٥٧ م";
        // The calendar's hour rows, its free slot's range and the sheet's duration chips.
        QTest::newRow("English hour") << int(AppLanguage::en) << "hour 8"
                                      << "08:00";
        // The hour is padded to two places, and the padding zero is Arabic as well.
        QTest::newRow("Arabic hour") << int(AppLanguage::ar) << "hour 8"
                                     << "٠٨:٠٠";
        // The calendar's rows count 24 hours in Arabic too, although a session's end in the same
        // language uses the 12-hour clock.
        QTest::newRow("Arabic evening hour") << int(AppLanguage::ar) << "hour 21"
                                             << "٢١:٠٠";
        QTest::newRow("Hindi hour") << int(AppLanguage::hi) << "hour 8"
                                    << "08:00";
        // Only the starting hour is given, and the slot runs for one hour from it.
        QTest::newRow("Arabic free slot") << int(AppLanguage::ar) << "free 9"
                                          << "٠٩:٠٠ – ١٠:٠٠";
        QTest::newRow("English duration chip") << int(AppLanguage::en) << "duration 45"
                                               << "45m";
        // Lengths on the chips stay in minutes, so 90 does not become an hour and a half.
        QTest::newRow("German duration chip") << int(AppLanguage::de) << "duration 90"
                                              << "90 Min.";
        QTest::newRow("Arabic duration chip") << int(AppLanguage::ar) << "duration 45"
                                              << "٤٥ د";
        QTest::newRow("Hindi duration chip") << int(AppLanguage::hi) << "duration 15"
                                             << "15 मि.";
        // A flashcard's interval and a subject's exam countdown count days in words of the
        // language, never the lone letter "ي".
        QTest::newRow("English card interval") << int(AppLanguage::en) << "card interval 4"
                                               << "Card 1 of 1 · Interval 4d";
        QTest::newRow("German card interval") << int(AppLanguage::de) << "card interval 7"
                                              << "Karte 1 von 1 · Intervall 7 T.";
        // The parts of this line are joined by the Arabic comma, where English and German have the
        // middle dot.
        QTest::newRow("Arabic card interval 0") << int(AppLanguage::ar) << "card interval 0"
                                                << "البطاقة ١ من ١، الفاصل ٠ أيام";
        // One is written in words without a digit, so the number cannot simply be put before a
        // noun.
        QTest::newRow("Arabic card interval 1") << int(AppLanguage::ar) << "card interval 1"
                                                << "البطاقة ١ من ١، الفاصل يوم واحد";
        // The dual here is يومان, while the exam rows have يومين after their preposition. The
        // phrase has to be translated whole, not assembled from a shared word for "days".
        QTest::newRow("Arabic card interval 2") << int(AppLanguage::ar) << "card interval 2"
                                                << "البطاقة ١ من ١، الفاصل يومان";
        QTest::newRow("Arabic card interval 7") << int(AppLanguage::ar) << "card interval 7"
                                                << "البطاقة ١ من ١، الفاصل ٧ أيام";
        // 30 falls in the range from 11 to 99 and takes the same noun as 12.
        QTest::newRow("Arabic card interval 30") << int(AppLanguage::ar) << "card interval 30"
                                                 << "البطاقة ١ من ١، الفاصل ٣٠ يومًا";
        // Arabic's plural follows the last two digits: 1000 ends in 00 and takes يوم, neither the
        // form of 7 nor that of 30. The number has no thousands separator.
        QTest::newRow("Arabic card interval 1000") << int(AppLanguage::ar) << "card interval 1000"
                                                   << "البطاقة ١ من ١، الفاصل ١٠٠٠ يوم";
        QTest::newRow("English countdown") << int(AppLanguage::en) << "countdown 5"
                                           << "5d";
        // A negative number is a day in the past, shown as a positive count with its own phrase
        // and no minus sign.
        QTest::newRow("English countdown past") << int(AppLanguage::en) << "countdown -2"
                                                << "2d ago";
        QTest::newRow("German countdown") << int(AppLanguage::de) << "countdown 5"
                                          << "5 T.";
        QTest::newRow("Arabic countdown 1") << int(AppLanguage::ar) << "countdown 1"
                                            << "خلال يوم واحد";
        QTest::newRow("Arabic countdown 5") << int(AppLanguage::ar) << "countdown 5"
                                            << "خلال ٥ أيام";
        QTest::newRow("Arabic countdown 2 past") << int(AppLanguage::ar) << "countdown -2"
                                                 << "قبل يومين";
        QTest::newRow("Arabic countdown 12 past") << int(AppLanguage::ar) << "countdown -12"
                                                  << "قبل ١٢ يومًا";
        // Today's streak after the date, in each language's plural.
        QTest::newRow("English streak") << int(AppLanguage::en) << "streak 4"
                                        << "4-day streak";
        // The count sits inside a compound word, so German needs the whole phrase and not a number
        // followed by a unit.
        QTest::newRow("German streak") << int(AppLanguage::de) << "streak 12"
                                       << "12-Tage-Serie";
        // One keeps its digit in Italian and Brazilian Portuguese but takes the singular noun,
        // where Arabic writes it in words.
        QTest::newRow("Italian streak 1") << int(AppLanguage::it) << "streak 1"
                                          << "Serie di 1 giorno";
        QTest::newRow("Brazilian streak 1") << int(AppLanguage::ptBR) << "streak 1"
                                            << "Sequência de 1 dia";
        QTest::newRow("Arabic streak 1") << int(AppLanguage::ar) << "streak 1"
                                         << "سلسلة يوم واحد";
        QTest::newRow("Arabic streak 2") << int(AppLanguage::ar) << "streak 2"
                                         << "سلسلة يومين";
        QTest::newRow("Arabic streak 3") << int(AppLanguage::ar) << "streak 3"
                                         << "سلسلة ٣ أيام";
        // 10 is the last count with the plural أيام; the row for 12 already has the next form.
        QTest::newRow("Arabic streak 10") << int(AppLanguage::ar) << "streak 10"
                                          << "سلسلة ١٠ أيام";
        QTest::newRow("Arabic streak 12") << int(AppLanguage::ar) << "streak 12"
                                          << "سلسلة ١٢ يومًا";
        // 100 ends in 00, so it leaves the form that 12 has and takes the plain singular.
        QTest::newRow("Arabic streak 100") << int(AppLanguage::ar) << "streak 100"
                                           << "سلسلة ١٠٠ يوم";
        // The streak freeze's question names the streak's days in a form that agrees with any count.
        QTest::newRow("English freeze question") << int(AppLanguage::en) << "protect 12"
                                                 << "This uses 1 of your 1 available streak freeze to protect your "
                                                    "current 12-day streak.";
        QTest::newRow("Arabic freeze question, 3 days") << int(AppLanguage::ar) << "protect 3"
                                                        << "سيستخدم هذا تجميد السلسلة الوحيد المتاح لديك لحماية "
                                                           "سلسلتك الحالية البالغ عدد أيامها ٣.";
        QTest::newRow("Arabic freeze question, 12 days") << int(AppLanguage::ar) << "protect 12"
                                                         << "سيستخدم هذا تجميد السلسلة الوحيد المتاح لديك لحماية "
                                                            "سلسلتك الحالية البالغ عدد أيامها ١٢.";
        // The admin screen's people table: focus minutes and sessions.
        QTest::newRow("English admin focus") << int(AppLanguage::en) << "admin focus 1440"
                                             << "1440m";
        QTest::newRow("German admin focus") << int(AppLanguage::de) << "admin focus 1440"
                                            << "1440 Min.";
        // Digits of the language but no grouping mark, as in the weekly review's figures.
        QTest::newRow("Arabic admin focus") << int(AppLanguage::ar) << "admin focus 1440"
                                            << "١٤٤٠ د";
        QTest::newRow("Arabic admin sessions") << int(AppLanguage::ar) << "admin sessions 12345"
                                               << "١٢٣٤٥";
    }

    // Counts, times and dates as the language writes them: the schedule sheet's start and duration
    // chips, the calendar's hours, the exam countdowns, a flashcard's interval, a habit's days, the
    // streak, a device's last activity and the admin table's figures.
    void countsTimesAndDatesInTheLanguagesForm()
    {
        QFETCH(int, language);
        QFETCH(QString, edge);
        InterfaceLanguage::apply(AppLanguage(language));
        const QStringList words = edge.split(QLatin1Char(' '));
        // For "countdown -2" this is -2. Rows without a number, such as "last active", give 0,
        // which their branches do not use.
        const int n = words.last().toInt();
        QString shown;
        // The branches test how the row's text begins, so a new kind must not start with the words
        // of one tested before it. "subject exam" is safe from "exam in" because the match is at
        // the start only.
        if (edge.startsWith(u"chip")) {
            shown = scheduleSlot::offsetLabel(n);
            // The comparison at the end sees the characters and their marks; this looks at how
            // they are drawn.
            QVERIFY2(colonShownFirst(shown), qPrintable(shown));
        } else if (edge.startsWith(u"exam in")) {
            shown = today::examDayText(n);
        } else if (edge.startsWith(u"subject exam")) {
            shown = today::subjectExamText(n);
        } else if (edge.startsWith(u"habit")) {
            // Looks the text up by context and source wording. Both must be those of the catalogue
            // entry, or the lookup falls back to the English source.
            shown = QCoreApplication::translate("kavori::HabitRow", "%n days", nullptr, n);
        } else if (edge.startsWith(u"hour")) {
            shown = calendarDay::hourLabel(n);
        } else if (edge.startsWith(u"free")) {
            shown = calendarDay::freeSlotRange(n);
        } else if (edge.startsWith(u"duration")) {
            shown = scheduleSlot::durationLabel(n);
        } else if (edge.startsWith(u"card interval")) {
            // A single card with only its interval set, which is why the expected texts say card 1
            // of 1.
            Flashcard card;
            card.intervalDays = n;
            shown = FlashcardReview().progressText({ card });
        } else if (edge.startsWith(u"countdown")) {
            shown = tasksRules::countdownLabel(n, QStringLiteral("2026-12-17"));
        } else if (edge.startsWith(u"streak")) {
            // Seconds counted from 1 January 2001: the 24 years up to 2025 have 8766 days, and
            // 8766 * 86400 = 757382400. Twelve hours more give midday.
            const Instant noon { 757382400.0 + 12 * 3600 }; // 1 January 2025, midday UTC
            // The line is the date, the joiner and then the streak. The text is cut after the last
            // joiner, because the date in front is not part of what these rows expect.
            const QString kicker = today::dateKicker(noon, n, QLocale());
            // As it reads: the joiners keeping the count with its unit show nothing.
            shown = kicker.mid(kicker.lastIndexOf(text::joiner()) + text::joiner().size())
                        .remove(QChar(0x2060))
                        .replace(QChar(0x00A0), u' ');
        } else if (edge.startsWith(u"protect")) {
            // One freeze is available in each row, and only the length of the streak varies.
            shown = progress::freezeConfirmMessage(1, n);
        } else if (edge.startsWith(u"admin focus")) {
            shown = adminRules::focusCell(n);
        } else if (edge.startsWith(u"admin sessions")) {
            shown = adminRules::sessionsCell(n);
        } else if (edge == u"session end") {
            // The same moment as in the last branch, 20:57 UTC on 17 December 2026, so the two
            // kinds of row can be compared with each other.
            const Instant end = Instant::fromDateTime(QDateTime(QDate(2026, 12, 17), QTime(20, 57), QTimeZone::utc()));
            shown = progress::sessionDateTime(end, DayCalendar(QTimeZone::utc()), QLocale());
        } else {
            // Reached by "last active", and by any row whose first words match no branch above, so
            // a misspelt row would fail with a date as its text.
            shown
                = settingsRules::formatDeviceDate(QStringLiteral("2026-12-17T20:57:00Z"), QLocale(), QTimeZone::utc());
        }
        QTEST(shown, "shown");
    }

    // Texts kept while the program runs are worded when shown: the Focus screen's receipt of a
    // saved session and the sample preview's device activity follow a switch of language.
    void keptTextsAreWordedWhenShown_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("activeNow");
        QTest::addColumn<QString>("hoursAgo");
        QTest::newRow("English") << int(AppLanguage::en) << "Session saved to your account"
                                 << "Active now"
                                 << "2 hours ago";
        QTest::newRow("German") << int(AppLanguage::de) << "Sitzung in deinem Konto gespeichert"
                                << "Gerade aktiv"
                                << "vor 2 Stunden";
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "حُفظت الجلسة في حسابك"
                                << "نشط الآن"
                                << "قبل ساعتين";
        QTest::newRow("Hindi") << int(AppLanguage::hi) << "सत्र आपके खाते में सहेजा गया"
                               << "अभी सक्रिय"
                               << "2 घंटे पहले";
    }
    void keptTextsAreWordedWhenShown()
    {
        QFETCH(int, language);
        QFETCH(QString, receipt);
        QFETCH(QString, activeNow);
        QFETCH(QString, hoursAgo);
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        app->session().enterSamplePreview();
        app->session().loadDevices();
        // The sample's devices arrive after the call returns, and the two entries read below must
        // exist by then.
        QTRY_COMPARE(app->session().devices().size(), size_t(2));
        // The workspace holds the receipt as a fixed source text and not as a finished
        // translation, which is what lets it be worded again later.
        app->workspace().setLastReceipt(QString::fromLatin1(receiptText::sessionSaved));
        FocusView focus(app->workspace(), AmbientAudioEngine::shared(), [] {});
        // The view is made and checked in English first, so the later text can only come from the
        // switch and not from how the view was built.
        QCOMPARE(focus.receiptLabel()->text(), QStringLiteral("Session saved to your account"));

        app->workspace().setSelectedLanguage(AppLanguage(language));
        // Polls, since the open view takes the new language through the event loop.
        QTRY_COMPARE(focus.receiptLabel()->text(), receipt);
        const std::vector<AccountDevice>& devices = app->session().devices();
        // The list puts the device in use first and the one last seen two hours ago second.
        QCOMPARE(settingsRules::formatDeviceDate(devices[0].lastSeenAt), activeNow);
        QCOMPARE(settingsRules::formatDeviceDate(devices[1].lastSeenAt), hoursAgo);
        // The session's own wording must agree with that of the settings. The value is
        // dereferenced here, so the device must have a last-seen entry.
        QCOMPARE(AccountSession::lastSeenText(*devices[1].lastSeenAt), hoursAgo);
    }

    void textsMadeInTheCoreAreInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("offline");
        QTest::addColumn<QStringList>("tones");
        QTest::addColumn<QString>("card");
        // What stands in for the title and the owner, in that order, when neither is known.
        QTest::addColumn<QStringList>("sharedWithoutNames");
        QTest::newRow("English") << int(AppLanguage::en)
                                 << "Couldn’t reach Kavori right now. Your changes are saved locally."
                                 << QStringList { "Chime", "Singing bowl", "Silent" } << "Up next"
                                 << QStringList { "Shared notebook", "Collaborator" };
        QTest::newRow("German") << int(AppLanguage::de)
                                << "Kavori ist gerade nicht erreichbar. Deine Änderungen sind lokal gespeichert."
                                << QStringList { "Klangspiel", "Klangschale", "Stumm" } << "Als Nächstes"
                                << QStringList { "Geteiltes Notizbuch", "Mitbearbeiter" };
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "تعذّر الوصول إلى Kavori الآن. تغييراتك محفوظة محليًا."
                                << QStringList { "رنين", "وعاء غنائي", "صامت" } << "التالي"
                                << QStringList { "دفتر مشترَك", "متعاون" };
        QTest::newRow("Japanese") << int(AppLanguage::ja)
                                  << "現在 Kavori に接続できません。変更はこのコンピューターに保存されています。"
                                  << QStringList { "チャイム", "シンギングボウル", "サイレント" } << "次はこちら"
                                  << QStringList { "共有ノートブック", "共同編集者" };
    }

    // Texts the core library makes reach the screen in the interface language: the Sync pane's
    // offline line, the alert tones' names (their stored keys unchanged) and the Today cards'
    // names in "Arrange Today".
    void textsMadeInTheCoreAreInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, tones);
        InterfaceLanguage::apply(AppLanguage(language));
        // Asked for once, after the language was applied, and handed on below as the reason for
        // being offline.
        const QString offline = AccountSession::unreachableMessage();
        QTEST(offline, "offline");
        // The Sync pane must pass the given message through as it is, without wording it again or
        // adding to it.
        QCOMPARE(settingsRules::syncStatusDetail(SyncState::offline(offline), false), offline);
        QCOMPARE(QStringList({ alertTone::displayName(KavoriAlertTone::chime),
                     alertTone::displayName(KavoriAlertTone::bowl), alertTone::displayName(KavoriAlertTone::none) }),
            tones);
        // The stored key is the same in each language. If it followed the displayed name, a tone
        // saved in German would not be recognised after a change to English.
        QCOMPARE(alertTone::rawValue(KavoriAlertTone::bowl), QStringLiteral("kavori_bowl"));
        QTEST(todaycard::title(TodayCardKind::upNext), "card");
        // A shared notebook the service names neither the title nor the owner of, on the shelf.
        const std::optional<SharedNotebookSummary> shared
            = SharedNotebookSummary::fromJson(QJsonObject { { "noteId", "n1" } });
        // Parsing gives no value for input it rejects, so this stands before the first use. An
        // object with only its id must still be accepted.
        QVERIFY(shared);
        QTEST(QStringList({ shared->title, shared->ownerName }), "sharedWithoutNames");
    }

    void pillCommaFollowsItsWord_data()
    {
        QTest::addColumn<int>("language");
        // The gap in pixels between the minutes and the mark: 8 around a dot, 0 before a comma.
        QTest::addColumn<int>("beforeMark");
        QTest::newRow("English") << int(AppLanguage::en) << 8;
        // "٢٥ د اليوم، ٢/٥": the comma against the word, as the Arabic joiner writes it.
        QTest::newRow("Arabic") << int(AppLanguage::ar) << 0;
    }

    // Today's figures pill spaces its mark as the language's joiner does: " · " apart, "، " after
    // the word at once; the count after the mark stays 8 away.
    void pillCommaFollowsItsWord()
    {
        QFETCH(int, language);
        QFETCH(int, beforeMark);
        ShellFixture fixture;
        WorkspaceSnapshot own;
        own.language = appLanguage::rawValue(AppLanguage(language));
        auto app = fixture.make(own, std::nullopt);
        app->session().enterSamplePreview();
        WorkspaceSnapshot data = app->workspace().data();
        // The sample data has replaced what the app was made with, so the language is put into it
        // before it goes back.
        data.language = own.language;
        app->workspace().setData(data);
        AppWindow& window = app->window();
        window.resize(1440, 900);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        app->navigation().setSelectedTab(Destination::today);
        QTRY_VERIFY(main->detailScreen() && main->detailScreen()->isVisible());
        auto* header = main->detailScreen()->findChild<TodayHeader*>();
        QVERIFY(header);
        QTRY_VERIFY(header->separatorText()->isVisible());
        // Laid out at the width it asks for (a 1440-point window leaves the pill room).
        const QWidget* pill = header->separatorText()->parentWidget();
        // Waits until the pill has the width it wants. In a squeezed pill the gaps could be
        // smaller than the spacing being measured.
        QTRY_COMPARE(pill->width(), pill->sizeHint().width());
        const QRect minutes = header->minutesText()->geometry();
        const QRect mark = header->separatorText()->geometry();
        const QRect done = header->doneText()->geometry();
        const bool rtl = language == int(AppLanguage::ar);
        QCOMPARE(header->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // QRect::right() is the last pixel inside, one less than left plus width, hence the extra
        // 1. If the minutes end at pixel 49 and the mark starts at 58, the gap is 8. In Arabic the
        // mark stands to the left, so the two change roles.
        QCOMPARE(rtl ? minutes.left() - mark.right() - 1 : mark.left() - minutes.right() - 1, beforeMark);
        // The gap after the mark is 8 in both languages. Only the side on which the count stands
        // differs.
        QCOMPARE(rtl ? mark.left() - done.right() - 1 : done.left() - mark.right() - 1, 8);
    }

    // The parts placed by hand lead from the right in Arabic: a task row's circle and start button,
    // and the first of a segmented control's segments; back in a left-to-right language.
    void paintedPartsFollowTheDirection()
    {
        // The row is 400 wide, so 200 below is its middle and separates the two halves.
        const QRectF row(0, 0, 400, 44);
        // Made once, outside the loop, so one living widget has to turn round when the language
        // changes.
        PillSegments pills;
        pills.setOptions({ QStringLiteral("Week"), QStringLiteral("Month"), QStringLiteral("Year") });
        // Arabic comes first, so the second pass also shows the return to left to right.
        for (AppLanguage language : { AppLanguage::ar, AppLanguage::en }) {
            InterfaceLanguage::apply(language);
            const bool rtl = language == AppLanguage::ar;
            QCOMPARE(pills.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
            QCOMPARE(TaskRowPainter::checkRect(row).center().x() > 200, rtl);
            // The start button is always at the opposite end from the circle, so this comparison
            // is turned round.
            QCOMPARE(TaskRowPainter::startRect(row).center().x() < 200, rtl);
            const auto segments = pills.geometry().segments;
            // "Week" is the first option and stands to the right of "Year" in Arabic only.
            QCOMPARE(segments.front().left() > segments.back().left(), rtl);
        }
    }

    // The schedule sheet's length chips and the calendar's days lead from the right in Arabic, as
    // the Focus presets do: the shortest length and the earliest day stand at the right, and the
    // arrow keys move on screen.
    void chipRowsLeadFromTheRight()
    {
        for (AppLanguage language : { AppLanguage::ar, AppLanguage::en }) {
            InterfaceLanguage::apply(language);
            const bool rtl = language == AppLanguage::ar;
            DurationChips chips({ 15, 25, 45, 60, 90 }, [] { return QColor(Qt::blue); });
            // 40 pixels wider than the row needs. With the spare room it matters which edge the
            // chips keep to, which an exact fit would hide.
            chips.resize(chips.sizeHint() + QSize(40, 0));
            QCOMPARE(chips.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
            QCOMPARE(chips.chipRect(0).left() > chips.chipRect(4).left(), rtl);
            // Every chip within the widget, the first against the leading edge.
            QCOMPARE(
                rtl ? qRound(chips.chipRect(0).right()) : qRound(chips.chipRect(0).left()), rtl ? chips.width() : 0);
            // takeFirst() removes the signal it returns, so each later check reads a newer one. It
            // needs a signal to have arrived.
            QSignalSpy chosen(&chips, &DurationChips::chosen);
            // The second chip is 25 in both directions: indexes follow the list of lengths and not
            // the place on screen.
            QTest::mouseClick(&chips, Qt::LeftButton, {}, chips.chipRect(1).center().toPoint());
            QCOMPARE(chosen.takeFirst().at(0).toLongLong(), qint64(25));
            // Sets where the key press starts from. It must not emit chosen itself, or the next
            // takeFirst() would return 25 and not 45.
            chips.setValue(25);
            // The key names a side of the screen. In Arabic the longer lengths lie to the left, so
            // Left goes from 25 to 45, as Right does in English.
            QTest::keyClick(&chips, rtl ? Qt::Key_Left : Qt::Key_Right);
            QCOMPARE(chosen.takeFirst().at(0).toLongLong(), qint64(45));

            DayStrip strip([] { return QColor(Qt::blue); });
            // 490 leaves 70 pixels for each of the seven days.
            strip.resize(490, 66);
            std::vector<calendarDay::DayEntry> days;
            for (int offset = 0; offset < 7; ++offset)
                days.push_back(
                    { offset, Instant {}, QString::number(offset), QStringLiteral("D"), QString::number(offset + 1) });
            // Days and minutes are separate lists of the same length, one figure per day.
            strip.setDays(days, std::vector<qint64>(7, 0));
            // The direction is passed in as an argument, so the place of a chip can be worked out
            // without painting the strip.
            const QRectF first = DayStrip::chipRect(0, strip.width(), strip.height(), strip.layoutDirection());
            const QRectF last = DayStrip::chipRect(6, strip.width(), strip.height(), strip.layoutDirection());
            QCOMPARE(first.left() > last.left(), rtl);
            QSignalSpy picked(&strip, &DayStrip::chosen);
            // Ten pixels in from the leading edge lies within the first day's share, whichever
            // side that is.
            QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(rtl ? strip.width() - 10 : 10, 30));
            QCOMPARE(picked.takeFirst().at(0).toInt(), 0);
            // Steps from the day just clicked, offset 0, to offset 1 with the arrow that points
            // away from the leading edge.
            QTest::keyClick(&strip, rtl ? Qt::Key_Left : Qt::Key_Right);
            QCOMPARE(picked.takeFirst().at(0).toInt(), 1);
        }
    }

    // A title in Latin letters in an Arabic row stands at the row's leading side, by its check
    // circle, as an Arabic one does; a left-to-right row keeps it at the left.
    void labelsAlignWithTheLayoutNotTheScript()
    {
        for (AppLanguage language : { AppLanguage::ar, AppLanguage::en }) {
            InterfaceLanguage::apply(language);
            const bool rtl = language == AppLanguage::ar;
            // Both with and without wrapping, so neither way of setting the text can fall back to
            // aligning by its script.
            for (bool wrap : { false, true }) {
                TodayLabel label(QStringLiteral("Read 10 pages"), KavoriFont::ui(13.5, QFont::Normal), kavoriInk);
                label.setWordWrap(wrap);
                label.resize(400, 40);
                QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
                // Starts clear, so any pixel with some alpha afterwards was painted by the label.
                image.fill(Qt::transparent);
                // The window background is left out on purpose. With it, the whole image would
                // count as text.
                label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                // Start beyond both ends, so the first painted pixel sets both; right keeps -1 if
                // nothing is painted.
                int left = image.width();
                int right = -1;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        if (qAlpha(image.pixel(x, y)) > 0) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                    }
                }
                // Something must have been drawn. Without this an empty image would pass the next
                // check in either direction, as left would still be 400 and right -1.
                QVERIFY(right >= 0);
                // The text, under half the width, sits wholly in the leading half.
                QVERIFY2(rtl ? left > 200 : right < 200,
                    qPrintable(QStringLiteral("%1 to %2, wrap %3").arg(left).arg(right).arg(wrap)));
            }
        }
    }
};

// Creates the QApplication before the tests run, which widgets and fonts need. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestInterfaceLanguage)
#include "TestInterfaceLanguage.moc"
