// Not a test: renders the main window's destinations, Settings (its first pane and Desktop app),
// the calendar's scheduling sheet and, signed out, the sign-in card in an interface language, light and dark, at three
// widths, to PNG files for looking at them. At the default width of 1,120 px it also renders every screen besides:
// Today again after a visit elsewhere, Progress by month, each Settings pane and each Tasks tab. Every line of text
// shown shorter than it is (a label narrower than its text, or a wrapped one shorter than its lines) is named on
// the standard error. Usage: language_shots LANGUAGE [folder] (LANGUAGE is a raw value such as ar or de, or "pseudo"
// for every translated text wrapped; default folder /tmp/language-shots).
#include "ShellFixture.h"
#include "app/planning/calendar/CalendarWeekView.h"
#include "app/planning/calendar/ScheduleSlotSheet.h"
#include "app/progress/DayBarsChart.h"
#include "app/progress/MonthModeView.h"
#include "app/progress/MonthRingGrid.h"
#include "app/progress/ProgressView.h"
#include "app/progress/WeekModeView.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/ui/CutTexts.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

using namespace kavori;
using namespace kavori::test;

namespace {

// Names on the standard error each text shown in the window with less room than it needs.
void reportCutTexts(QWidget& window, const QString& shot)
{
    for (const CutText& cut : cutTexts(window))
        std::fprintf(stderr, "cut %s: %s \"%s\" needs %d px, has %d\n", qPrintable(shot),
            cut.widget->metaObject()->className(), qPrintable(cut.text.simplified()), cut.needed, cut.has);
}

// The window as it is now to a file, and what it shows cut named.
void shoot(QWidget& window, const QString& folder, const QString& name, const QString& suffix)
{
    window.grab().save(folder + QLatin1Char('/') + name + suffix);
    reportCutTexts(window, name + suffix);
}

// Where the screen scrolls, also its end: what lies below the window's first view.
void shootEnd(QWidget& window, QWidget* screen, const QString& folder, const QString& name, const QString& suffix)
{
    if (!screen)
        return;
    for (QScrollArea* area : screen->findChildren<QScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        if (!area->isVisible() || bar->maximum() <= 0)
            continue;
        bar->setValue(bar->maximum());
        QTest::qWait(200);
        shoot(window, folder, name + QStringLiteral("-end"), suffix);
        bar->setValue(0);
        return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString code = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ar");
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/language-shots");
    QDir().mkpath(folder);
    PseudoTranslator pseudo;
    const bool usePseudo = code == QLatin1String("pseudo");

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        for (int width : { 1440, 1120, 900 }) {
            ShellFixture fixture;
            // The language is this computer's preference too: signing out of the sample keeps it.
            WorkspaceSnapshot own;
            own.language = usePseudo ? QStringLiteral("en") : code;
            auto app = fixture.make(own, std::nullopt);
            app->session().enterSamplePreview();
            WorkspaceSnapshot data = app->workspace().data();
            data.themeMode = themeMode::rawValue(mode);
            data.language = usePseudo ? QStringLiteral("en") : code;
            addLongestFigures(data, app->workspace().clock().now());
            app->workspace().setData(data);
            if (usePseudo)
                QCoreApplication::installTranslator(&pseudo);
            AppWindow& window = app->window();
            window.resize(width, 740);
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            if (!main)
                return 1;
            const QString suffix
                = QStringLiteral("-%1-%2-%3.png")
                      .arg(code, mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark"))
                      .arg(width);
            for (Destination dest : { Destination::today, Destination::tasks, Destination::focus, Destination::notes,
                     Destination::progress }) {
                app->navigation().setSelectedTab(dest);
                QTest::qWait(450);
                shoot(window, folder, destination::rawValue(dest), suffix);
                if (width == 1120)
                    shootEnd(window, main->detailScreen(), folder, destination::rawValue(dest), suffix);
            }
            // The default width: every screen, and Today as a second visit finds it.
            const bool everyScreen = width == 1120;
            if (everyScreen) {
                if (auto* progress = qobject_cast<ProgressView*>(main->detailScreen())) {
                    // Today's bar chosen: the day's figures and sessions below the chart.
                    if (const auto days = progress->weekMode()->bars()->days(); !days.empty()) {
                        progress->weekMode()->toggleDay(days.back().dateKey);
                        QTest::qWait(450);
                        shoot(window, folder, QStringLiteral("progress-day"), suffix);
                        shootEnd(window, progress, folder, QStringLiteral("progress-day"), suffix);
                        progress->weekMode()->closeDay();
                    }
                    progress->setMode(ProgressView::Mode::month);
                    QTest::qWait(450);
                    shoot(window, folder, QStringLiteral("progress-month"), suffix);
                    shootEnd(window, progress, folder, QStringLiteral("progress-month"), suffix);
                    for (const auto& day : progress->monthMode()->rings()->days()) {
                        if (day.isToday)
                            progress->monthMode()->toggleDay(day.dateKey);
                    }
                    QTest::qWait(450);
                    shoot(window, folder, QStringLiteral("progress-month-day"), suffix);
                    shootEnd(window, progress, folder, QStringLiteral("progress-month-day"), suffix);
                    progress->monthMode()->closeDay();
                }
                app->navigation().setSelectedTab(Destination::today);
                QTest::qWait(900);
                shoot(window, folder, QStringLiteral("today-again"), suffix);
            }
            main->setShowSettingsModal(true);
            QTest::qWait(450);
            shoot(window, folder, QStringLiteral("settings"), suffix);
            if (auto* settings = main->findChild<SettingsPanel*>()) {
                settings->state().selectTab(SettingsTab::desktopApp);
                QTest::qWait(450);
                shoot(window, folder, QStringLiteral("settings-desktop"), suffix);
                for (SettingsTab tab : settingsTab::allCases()) {
                    if (!everyScreen || tab == SettingsTab::desktopApp)
                        continue;
                    settings->state().selectTab(tab);
                    QTest::qWait(450);
                    shoot(window, folder, QStringLiteral("settings-") + settingsTab::rawValue(tab), suffix);
                    shootEnd(
                        window, settings, folder, QStringLiteral("settings-") + settingsTab::rawValue(tab), suffix);
                }
            }
            main->setShowSettingsModal(false);
            // The calendar's day timeline, then its scheduling sheet for a free hour.
            app->navigation().setSelectedTab(Destination::tasks);
            if (auto* tasks = qobject_cast<TasksView*>(main->detailScreen())) {
                tasks->setFilter(TasksFilter::calendar);
                QTest::qWait(450);
                shoot(window, folder, QStringLiteral("calendar"), suffix);
                if (auto* calendar = tasks->findChild<CalendarWeekView*>()) {
                    calendar->requestSlot(14);
                    QTest::qWait(450);
                    shoot(window, folder, QStringLiteral("schedule-sheet"), suffix);
                    if (calendar->sheet())
                        calendar->sheet()->dismiss();
                }
                if (everyScreen) {
                    const std::pair<TasksFilter, const char*> tabs[]
                        = { { TasksFilter::later, "later" }, { TasksFilter::completed, "completed" },
                              { TasksFilter::weeklyReview, "weekly-review" }, { TasksFilter::habits, "habits" },
                              { TasksFilter::subjects, "subjects" }, { TasksFilter::brainDump, "brain-dump" } };
                    for (const auto& [filter, name] : tabs) {
                        tasks->setFilter(filter);
                        QTest::qWait(450);
                        shoot(window, folder, QStringLiteral("tasks-") + QLatin1String(name), suffix);
                        shootEnd(window, tasks, folder, QStringLiteral("tasks-") + QLatin1String(name), suffix);
                    }
                }
                tasks->setFilter(TasksFilter::today);
            }
            // Signed out: the sign-in card a new user meets first.
            QCoro::waitFor(app->session().signOut());
            QTest::qWait(450);
            shoot(window, folder, QStringLiteral("signin"), suffix);
            if (usePseudo)
                QCoreApplication::removeTranslator(&pseudo);
            window.hide();
        }
    }
    Appearance::setShared(nullptr);
    return 0;
}
