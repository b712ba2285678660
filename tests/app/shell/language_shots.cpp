// Not a test: renders the main window's destinations, Settings (its first pane and Desktop app),
// the calendar's scheduling sheet and, signed out, the sign-in card in an interface language, light and dark, at three
// widths, to PNG files for looking at them. Usage: language_shots LANGUAGE [folder] (LANGUAGE is a raw value such as ar
// or de, or "pseudo" for every translated text wrapped; default folder /tmp/language-shots).
#include "ShellFixture.h"
#include "app/planning/calendar/CalendarWeekView.h"
#include "app/planning/calendar/ScheduleSlotSheet.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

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
                window.grab().save(folder + QLatin1Char('/') + destination::rawValue(dest) + suffix);
            }
            main->setShowSettingsModal(true);
            QTest::qWait(450);
            window.grab().save(folder + QStringLiteral("/settings") + suffix);
            if (auto* settings = main->findChild<SettingsPanel*>()) {
                settings->state().selectTab(SettingsTab::desktopApp);
                QTest::qWait(450);
                window.grab().save(folder + QStringLiteral("/settings-desktop") + suffix);
            }
            main->setShowSettingsModal(false);
            // The calendar's day timeline, then its scheduling sheet for a free hour.
            app->navigation().setSelectedTab(Destination::tasks);
            if (auto* tasks = qobject_cast<TasksView*>(main->detailScreen())) {
                tasks->setFilter(TasksFilter::calendar);
                QTest::qWait(450);
                window.grab().save(folder + QStringLiteral("/calendar") + suffix);
                if (auto* calendar = tasks->findChild<CalendarWeekView*>()) {
                    calendar->requestSlot(14);
                    QTest::qWait(450);
                    window.grab().save(folder + QStringLiteral("/schedule-sheet") + suffix);
                    if (calendar->sheet())
                        calendar->sheet()->dismiss();
                }
                tasks->setFilter(TasksFilter::today);
            }
            // Signed out: the sign-in card a new user meets first.
            QCoro::waitFor(app->session().signOut());
            QTest::qWait(450);
            window.grab().save(folder + QStringLiteral("/signin") + suffix);
            if (usePseudo)
                QCoreApplication::removeTranslator(&pseudo);
            window.hide();
        }
    }
    Appearance::setShared(nullptr);
    return 0;
}
