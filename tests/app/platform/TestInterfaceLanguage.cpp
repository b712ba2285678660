// The interface language at run time: a language chosen in the workspace installs its
// translators before the first window and again on every change, the window's sidebar, header,
// open Settings pane and Today cards and the tray panel take the new texts without a restart, and Arabic lays the
// whole window out right to left and back.
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/AmbientSoundKind.h"
#include "app/focus/FocusView.h"
#include "app/focus/TrayTimerView.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/progress/ProgressFigures.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsRules.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarActionRow.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarView.h"
#include "app/shell/TopHeaderView.h"
#include "app/today/TodayLabel.h"
#include "app/today/TodayView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TaskRowPainter.h"
#include "core/workspace/ReceiptText.h"
#include "core/workspace/ThemeMode.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Every visible text of a widget tree: labels, Today's painted labels and the painted rows' titles.
QStringList visibleTexts(const QWidget* root)
{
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

bool anyWrapped(const QStringList& texts, const QString& english)
{
    return texts.contains(PseudoTranslator::wrap(english));
}

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { InterfaceLanguage::apply(AppLanguage::en); }

    void switchingRetranslatesTheOpenWindow()
    {
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, testUser());
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        main->setShowSettingsModal(true);
        auto* panel = main->findChild<SettingsPanel*>();
        QVERIFY(panel);
        panel->state().selectTab(SettingsTab::appearance);
        QTRY_VERIFY(visibleTexts(panel).contains(QStringLiteral("Accent color")));
        QVERIFY(visibleTexts(main->detailScreen()).contains(QStringLiteral("Up next")));

        TrayTimerView tray(
            app->workspace(), AmbientAudioEngine::shared(), [] {}, [] {});
        const auto trayButtonTexts = [&tray] {
            QStringList texts;
            for (const QAbstractButton* b : tray.findChildren<QAbstractButton*>())
                texts << b->text() << b->toolTip();
            return texts;
        };
        QVERIFY(trayButtonTexts().contains(QStringLiteral("Open Kavori")));

        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        SidebarView* sidebar = main->sidebar();
        QTRY_COMPARE(sidebar->newTaskRow()->title(), PseudoTranslator::wrap(QStringLiteral("New task")));
        QCOMPARE(sidebar->navRows().first()->accessibleName(), PseudoTranslator::wrap(QStringLiteral("Today")));
        QCOMPARE(sidebar->notebooksLabel()->text(), PseudoTranslator::wrap(QStringLiteral("Notebooks")));
        QCOMPARE(window.findChild<TopHeaderView*>()->titleText(), PseudoTranslator::wrap(QStringLiteral("Today")));
        // The open pane and the rail, and the pane is still the one that was open.
        QTRY_VERIFY(anyWrapped(visibleTexts(panel), QStringLiteral("Accent color")));
        QVERIFY(!visibleTexts(panel).contains(QStringLiteral("Accent color")));
        QCOMPARE(panel->state().selectedTab, SettingsTab::appearance);
        QCOMPARE(main->findChild<SettingsPanel*>(), panel);
        // Today's cards are built again in the new language.
        QTRY_VERIFY(anyWrapped(visibleTexts(main->detailScreen()), QStringLiteral("Up next")));
        QVERIFY(!visibleTexts(main->detailScreen()).contains(QStringLiteral("Up next")));

        // The tray panel, a window of its own.
        QTRY_VERIFY(trayButtonTexts().contains(PseudoTranslator::wrap(QStringLiteral("Open Kavori"))));
        QVERIFY(trayButtonTexts().contains(PseudoTranslator::wrap(QStringLiteral("End session"))));
        QCOMPARE(tray.primaryButton()->text(), PseudoTranslator::wrap(QStringLiteral("Start")));

        QCoreApplication::removeTranslator(&pseudo);
        QTRY_COMPARE(sidebar->newTaskRow()->title(), QStringLiteral("New task"));
        QTRY_VERIFY(trayButtonTexts().contains(QStringLiteral("Open Kavori")));
        QCOMPARE(window.findChild<TopHeaderView*>()->titleText(), QStringLiteral("Today"));
        QTRY_VERIFY(visibleTexts(panel).contains(QStringLiteral("Accent color")));
        QTRY_VERIFY(visibleTexts(main->detailScreen()).contains(QStringLiteral("Up next")));
    }

    void fixedNamesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("preset");
        QTest::newRow("English") << int(AppLanguage::en) << QStringList { "System", "Light", "Dark" }
                                 << QStringList { "Off", "Soft rain", "Warm hum", "Quiet wind" } << "25 min";
        QTest::newRow("German") << int(AppLanguage::de) << QStringList { "System", "Hell", "Dunkel" }
                                << QStringList { "Aus", "Sanfter Regen", "Warmes Summen", "Leiser Wind" } << "25 Min.";
        QTest::newRow("Japanese") << int(AppLanguage::ja) << QStringList { "システム", "ライト", "ダーク" }
                                  << QStringList { "オフ", "やさしい雨", "あたたかなハム音", "静かな風" } << "25 分";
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
        FocusView focus(app->workspace(), AmbientAudioEngine::shared(), [] {});
        QCOMPARE(focus.presets()->options().at(1), preset);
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
        QCOMPARE(progress::formatMinutes(120), hours);
        QCOMPARE(progress::formatMinutes(275), hoursAndMinutes);
        QCOMPARE(progress::dayBarLabel(25), minutes);
        QCOMPARE(progress::rotatedWeekdaySymbols(QLocale()).contains(wednesday), true);
        const std::vector<WeekDayMinutes> week {
            { QStringLiteral("W"), QStringLiteral("2025-12-10"), 0, false },
            { QStringLiteral("T"), QStringLiteral("2025-12-11"), 0, false },
        };
        QVERIFY2(progress::weekRangeLabel(week).contains(december), qPrintable(progress::weekRangeLabel(week)));
        QCOMPARE(InterfaceLanguage::locale(AppLanguage(language)).dayName(3, QLocale::ShortFormat), wednesday);
    }

    void workspaceLanguageInstallsItsTranslators_data()
    {
        QTest::addColumn<AppLanguage>("language");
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
        QVERIFY(QFileInfo::exists(InterfaceLanguage::translationFile(language)));
        QTranslator own;
        QVERIFY(own.load(InterfaceLanguage::translationFile(language)));
        QCOMPARE(own.language(), QLocale(appLanguage::rawValue(language)).name());
        QCOMPARE(!InterfaceLanguage::qtCatalogueFile(language).isEmpty(), qtCatalogue);

        ShellFixture fixture;
        WorkspaceSnapshot data;
        data.language = appLanguage::rawValue(language);
        auto app = fixture.make(data, testUser());
        // Installed by the application object, before any window exists.
        QCOMPARE(InterfaceLanguage::current(), language);
        app->workspace().setSelectedLanguage(AppLanguage::en);
        QCOMPARE(InterfaceLanguage::current(), AppLanguage::en);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void arabicMirrorsTheWindowAndBack()
    {
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, testUser());
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        SidebarView* sidebar = main->sidebar();
        const auto sidebarLeft = [&] { return sidebar->mapTo(&window, QPoint(0, 0)).x(); };
        QCOMPARE(sidebarLeft(), 0);

        app->workspace().setSelectedLanguage(AppLanguage::ar);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QTRY_COMPARE(sidebarLeft() + sidebar->QWidget::width(), window.width());
        QVERIFY(main->detailScreen()->mapTo(&window, QPoint(0, 0)).x() < sidebarLeft());

        app->workspace().setSelectedLanguage(AppLanguage::de);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QTRY_COMPARE(sidebarLeft(), 0);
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
        QTRY_COMPARE(app->session().devices().size(), size_t(2));
        app->workspace().setLastReceipt(QString::fromLatin1(receiptText::sessionSaved));
        FocusView focus(app->workspace(), AmbientAudioEngine::shared(), [] {});
        QCOMPARE(focus.receiptLabel()->text(), QStringLiteral("Session saved to your account"));

        app->workspace().setSelectedLanguage(AppLanguage(language));
        QTRY_COMPARE(focus.receiptLabel()->text(), receipt);
        const std::vector<AccountDevice>& devices = app->session().devices();
        QCOMPARE(settingsRules::formatDeviceDate(devices[0].lastSeenAt), activeNow);
        QCOMPARE(settingsRules::formatDeviceDate(devices[1].lastSeenAt), hoursAgo);
        QCOMPARE(AccountSession::lastSeenText(*devices[1].lastSeenAt), hoursAgo);
    }

    // The parts placed by hand lead from the right in Arabic: a task row's circle and start button,
    // and the first of a segmented control's segments; back in a left-to-right language.
    void paintedPartsFollowTheDirection()
    {
        const QRectF row(0, 0, 400, 44);
        PillSegments pills;
        pills.setOptions({ QStringLiteral("Week"), QStringLiteral("Month"), QStringLiteral("Year") });
        for (AppLanguage language : { AppLanguage::ar, AppLanguage::en }) {
            InterfaceLanguage::apply(language);
            const bool rtl = language == AppLanguage::ar;
            QCOMPARE(pills.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
            QCOMPARE(TaskRowPainter::checkRect(row).center().x() > 200, rtl);
            QCOMPARE(TaskRowPainter::startRect(row).center().x() < 200, rtl);
            const auto segments = pills.geometry().segments;
            QCOMPARE(segments.front().left() > segments.back().left(), rtl);
        }
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "TestInterfaceLanguage.moc"
