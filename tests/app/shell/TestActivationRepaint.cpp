// The main window losing activation and gaining it back (alt-tab, or another window opened and
// closed) draws again only what looks different in an inactive window: on every destination, the
// screen that shows, the sidebar and the header stay as they were drawn, and a focus ring that
// shows only while the window is active is drawn again alone. Paints are counted as the widgets
// receive them.
#include "ShellFixture.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/NotesViewState.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "core/notes/DocumentLibrary.h"
#include "tests/app/ui/PaintCounts.h"
#include "tests/app/ui/ScreenPixels.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

using namespace kavori;

namespace {

// Paint events received by the shown widgets of one window.
class WindowPaints final : public QObject {
public:
    explicit WindowPaints(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~WindowPaints() override { qApp->removeEventFilter(this); }

    QHash<QWidget*, int> byWidget;
    // The window's area drawn again, in its own coordinates.
    QRegion area;
    // While set, paints are not counted (a test's own drawing of the window).
    bool paused = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !paused) {
            auto* widget = static_cast<QWidget*>(watched);
            // Hidden widgets drawn into a picture (the Settings card built ahead) are not the
            // window drawn again.
            if (widget->window() == m_window && widget->isVisible()) {
                ++byWidget[widget];
                area += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(m_window, QPoint()));
            }
        }
        return false;
    }
    int total() const { return test::paintTotal(byWidget); }
    // The painted widgets, for a failure message.
    QString painted() const { return test::paintedWidgets(byWidget); }

private:
    QWidget* m_window;
};

WorkspaceSnapshot workspaceWithContent()
{
    WorkspaceSnapshot s;
    NotePage page = NotePage::defaultPage();
    page.typedText = QStringLiteral("Enzyme kinetics");
    s.notebooks.push_back(Notebook::make(QStringLiteral("nb-1"), QStringLiteral("Biology"), QStringLiteral("blue"),
        std::nullopt, std::nullopt, Instant(), { page }, std::nullopt, std::nullopt, 0, std::nullopt, false));
    for (int i = 0; i < 6; ++i) {
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Task %1").arg(i);
        task.priority = QStringLiteral("Normal");
        task.completed = i >= 4;
        s.tasks.push_back(task);
    }
    Habit habit;
    habit.id = QUuid::createUuid();
    habit.title = QStringLiteral("Read");
    s.habits.push_back(habit);
    return s;
}

QString writePdf(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("Page 1"));
    painter.end();
    return path;
}

} // namespace

class TestActivationRepaint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void activationRepaintsNothingThatLooksTheSame_data()
    {
        QTest::addColumn<QString>("screen");
        // The widget that holds the keyboard draws a focus ring, shown only while the window is
        // active: that ring's rectangle is drawn again, nothing else.
        QTest::addColumn<bool>("focusRing");
        for (const char* screen : { "today", "focus", "tasks", "notes library", "notebook page", "reader", "settings" })
            QTest::newRow(screen) << QString::fromLatin1(screen) << false;
        QTest::newRow("progress") << QStringLiteral("progress") << true;
    }

    // The window loses activation to another one and gets it back, with each screen shown and
    // settled: the widget that held the keyboard gets it back, and while the window is inactive
    // the screen shows what a fresh drawing of it does.
    void activationRepaintsNothingThatLooksTheSame()
    {
        QFETCH(QString, screen);
        QFETCH(bool, focusRing);
        test::ShellFixture fixture;
        auto app = fixture.make(workspaceWithContent(), test::testUser());
        AppWindow& window = app->window();
        window.resize(1120, 760);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        const QMap<QString, Destination> destinations { { QStringLiteral("today"), Destination::today },
            { QStringLiteral("focus"), Destination::focus }, { QStringLiteral("tasks"), Destination::tasks },
            { QStringLiteral("progress"), Destination::progress },
            { QStringLiteral("settings"), Destination::settings } };
        if (destinations.contains(screen)) {
            app->navigation().setSelectedTab(destinations.value(screen));
        } else {
            app->navigation().setSelectedTab(Destination::notes);
            auto* notes = main->findChild<NotesView*>();
            QVERIFY(notes);
            if (screen == u"notebook page") {
                main->openNotebook(QStringLiteral("nb-1"), 0);
                QTRY_VERIFY(notes->pageView() && notes->currentPage() && notes->currentPage()->isVisible());
            } else if (screen == u"reader") {
                const auto document
                    = app->documentLibrary().importFile(writePdf(fixture.dir.filePath(QStringLiteral("Lecture.pdf"))));
                QVERIFY(document);
                notes->state().openDocument(document->id);
                QTRY_VERIFY(notes->routedPage() && notes->routedPage()->isVisible());
            }
        }
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::qWait(1500); // entrances and the work put off until the window is idle are done

        QWidget* keyboard = QApplication::focusWidget();
        QVERIFY(keyboard && window.isAncestorOf(keyboard));

        QWidget other;
        // Beside the window, not over it: the screen shows the whole window meanwhile.
        other.setGeometry(window.frameGeometry().right() + 40, window.y(), 200, 200);
        WindowPaints paints(&window);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::qWait(50);
        paints.paused = true;
        const ScreenPixels inactive = screenPixels(main);
        paints.paused = false;
        QVERIFY(inactive.shown == inactive.fresh);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), keyboard);
        QTest::qWait(50);
        if (focusRing) {
            const QRect ring(keyboard->mapTo(&window, QPoint()), keyboard->size());
            QVERIFY2(paints.byWidget.value(keyboard) > 0, qPrintable(paints.painted()));
            QVERIFY2(paints.area.subtracted(QRegion(ring)).isEmpty(), qPrintable(paints.painted()));
        } else {
            QVERIFY2(paints.total() == 0, qPrintable(paints.painted()));
        }
        window.hide();
    }
};

QTEST_MAIN(TestActivationRepaint)
#include "TestActivationRepaint.moc"
