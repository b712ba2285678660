// What the app costs while nothing happens: the shell on the heavy workspace, offline, with a
// round running on the chosen screen, measured over a window of seconds after start-up settles.
//
//   bench_idle FILE SECONDS [focus|today] [shown|hidden|minimised]
//
// Prints the process CPU share over the window (user + system time from /proc/self/stat against
// wall time), the paint events counted per widget class, the bytes the process wrote
// (/proc/self/io) and the resident memory at the end. bench/idle.sh runs the usual cases.
#include "AppWindow.h"
#include "BrowserWebAuth.h"
#include "DeviceOwnerAuthenticator.h"
#include "KavoriApp.h"
#include "AppNavigation.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "cloud/InMemorySessionVault.h"
#include "cloud/SavedSession.h"
#include "kit/Json.h"
#include "notes/DocumentLibrary.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "updater/Updater.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <unistd.h>

using namespace kavori;

namespace {

// Counts paint events by the painted widget's class.
class PaintCounter final : public QObject {
public:
    QHash<QByteArray, int> byClass;
    int total = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++byClass[watched->metaObject()->className()];
            ++total;
        }
        return false;
    }
};

// Seconds of CPU (user + system) this process used so far.
double cpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

// A line of /proc/self/io or /proc/self/status as a number ("wchar", "VmRSS").
qint64 procValue(const char* file, const QByteArray& key)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class NeverAuthenticates final : public DeviceOwnerAuthenticator {
public:
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<AppLockAuthResult> evaluate(QString) override { co_return AppLockAuthResult::cancelled(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        QTextStream(stderr) << "usage: bench_idle FILE SECONDS [focus|today] [shown|hidden|minimised]\n";
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const double seconds = QByteArray(argv[2]).toDouble();
    const QByteArray screen = argc > 3 ? QByteArray(argv[3]) : QByteArray("focus");
    const QByteArray state = argc > 4 ? QByteArray(argv[4]) : QByteArray("shown");
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);

    QTemporaryDir dir;
    KavoriAppParts parts;
    parts.workspace = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
    // Offline: nothing listens there.
    // A saved user opens the main window; offline: nothing listens at the address.
    auto vault = std::make_shared<InMemorySessionVault>();
    SavedSession saved;
    saved.user = CloudUser { QStringLiteral("bench-user"), QStringLiteral("Ada Lovelace"),
        QStringLiteral("ada@example.org"), std::nullopt, std::nullopt };
    (void)vault->write(json::encode(saved));
    parts.api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, vault);
    parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
    parts.documentLibrary = std::make_unique<DocumentLibrary>(dir.filePath(QStringLiteral("library")));
    UpdaterOptions options;
    options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
    options.feedURL = QUrl(QStringLiteral("https://127.0.0.1:9/feed.json"));
    parts.updater = std::make_unique<Updater>(options);
    parts.authenticator = std::make_unique<NeverAuthenticates>();
    parts.webAuth = std::make_unique<BrowserWebAuth>([](const QUrl&) { return false; });
    KavoriApp app(std::move(parts));
    AppWindow& window = app.window();
    window.show();

    PaintCounter counter;
    double cpuStart = 0;
    qint64 writtenStart = 0;
    QElapsedTimer wall;
    // Start-up settles first (the heavy parts, the first paints); then the round starts and the
    // window takes the state asked for; the window is measured a second later.
    QTimer::singleShot(3000, &app, [&] {
        app.navigation().setSelectedTab(screen == "today" ? Destination::today : Destination::focus);
        app.workspace().start();
        if (state == "hidden")
            window.hide();
        else if (state == "minimised")
            window.showMinimized();
        QTimer::singleShot(1000, &app, [&] {
            qApp->installEventFilter(&counter);
            cpuStart = cpuSeconds();
            writtenStart = procValue("/proc/self/io", "wchar");
            wall.start();
            QTimer::singleShot(int(seconds * 1000), &app, [&] {
                const double cpu = cpuSeconds() - cpuStart;
                const double elapsed = wall.elapsed() / 1000.0;
                QTextStream out(stdout);
                out << "screen " << screen << ", window " << state << ", " << elapsed << " s\n";
                out << "CPU " << QString::number(100.0 * cpu / elapsed, 'f', 2) << " % of a core\n";
                out << "paint events " << counter.total << " ("
                    << QString::number(counter.total / elapsed, 'f', 1) << " per second)\n";
                QList<QPair<int, QByteArray>> ranked;
                for (auto it = counter.byClass.cbegin(); it != counter.byClass.cend(); ++it)
                    ranked.append({ it.value(), it.key() });
                std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
                for (qsizetype i = 0; i < std::min<qsizetype>(ranked.size(), 8); ++i)
                    out << "  " << ranked[i].second << ' ' << ranked[i].first << '\n';
                out << "bytes written " << procValue("/proc/self/io", "wchar") - writtenStart << '\n';
                out << "RSS " << procValue("/proc/self/status", "VmRSS") / 1024 << " MB\n";
                QCoreApplication::quit();
            });
        });
    });
    const int code = QApplication::exec();
    Appearance::setShared(nullptr);
    return code;
}
