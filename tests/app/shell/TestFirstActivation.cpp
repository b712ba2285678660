// The window's first activation often arrives just after its first paint, while the file's heavy
// parts are still being read on their own thread. It must not start a sync pass then: the pass
// would read and save the whole file on the main thread and freeze the new window.
#include "ShellFixture.h"
#include "app/shell/MainWindowView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// A workspace file with notebooks after its head, so the window opens on the head alone.
QString writeWorkspace(const TempDir& dir)
{
    WorkspaceSnapshot s;
    for (int i = 0; i < 3; ++i)
        s.notebooks.push_back(Notebook::make(QStringLiteral("nb-%1").arg(i), QStringLiteral("Notebook %1").arg(i),
            QStringLiteral("white"), std::nullopt, std::nullopt, Instant(), {}, std::nullopt, std::nullopt, 0,
            std::nullopt, false));
    const QString path = dir.filePath(QStringLiteral("workspace.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json::encode(s).value_or(QByteArray())) <= 0)
        return {};
    return path;
}

bool reachState(Qt::ApplicationState state)
{
    QElapsedTimer waited;
    waited.start();
    while (QGuiApplication::applicationState() != state && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QGuiApplication::applicationState() == state;
}

} // namespace

class TestFirstActivation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The view on a workspace whose heavy parts are not in yet (the read that brings them is not
    // started here, so nothing else loads them): going away and coming back after the first
    // paint reads nothing on this thread.
    void activationBeforeTheHeavyPartsAreInReadsNothing()
    {
        ShellFixture fixture;
        const QString path = writeWorkspace(fixture.dir);
        QVERIFY(!path.isEmpty());
        auto app = fixture.make(std::make_unique<Workspace>(path, Workspace::Loading::heavyPartsLater), testUser());
        QVERIFY2(!app->workspace().isLoaded(), "the notebooks wait until the window is up");
        QVERIFY(app->session().user());

        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view.resize(1120, 740);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::qWait(50); // painted
        view.hide();
        QVERIFY(reachState(Qt::ApplicationInactive));
        view.show();
        view.activateWindow();
        QVERIFY(reachState(Qt::ApplicationActive));
        QVERIFY2(!app->workspace().isLoaded(), "a foreground pass read the whole file on the main thread");
        QCOMPARE(app->workspace().data().notebooks.size(), std::size_t(0));
        view.hide();
    }
};

QTEST_MAIN(TestFirstActivation)
#include "TestFirstActivation.moc"
