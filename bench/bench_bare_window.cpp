// The yardstick of bench/cold_start.sh: a plain Qt window with a label in the bundled typeface,
// in a program that links Qt Widgets and the bundled fonts and nothing else. It exits once the
// display server has its first frame and prints the milliseconds from main() to then; started
// through bench_exec, the milliseconds from exec go to stderr ("exec to first frame N ms").
#include "ExecClock.h"
#include "KavoriFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

QElapsedTimer sinceMain;

// Once the paint is flushed, a round trip that handles no events: the server then has the frame.
class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, [] {
                if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
                    xcb_connection_t* connection = x11->connection();
                    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
                } else {
                    QApplication::sync();
                }
                const double fromExec = kavori::bench::msSinceExec();
                if (fromExec >= 0)
                    QTextStream(stderr) << "exec to first frame " << fromExec << " ms\n";
                QTextStream(stdout) << sinceMain.nsecsElapsed() / 1e6 << '\n';
                QCoreApplication::quit();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    sinceMain.start();
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    kavori::KavoriFont::installBundledFonts();
    FirstPaint watcher;
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Kavori"), &window);
    label->setFont(kavori::KavoriFont::titleLarge());
    (new QVBoxLayout(&window))->addWidget(label);
    window.resize(1120, 740);
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
