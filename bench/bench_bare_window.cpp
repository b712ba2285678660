// The yardstick of bench/cold_start.sh: a plain Qt window with a label in the bundled typeface,
// in a program that links Qt Widgets and the bundled fonts and nothing else. It exits once the
// display server has its first frame and prints the milliseconds from main() to then; started
// through bench_exec, the milliseconds from exec go to stderr ("exec to first frame N ms").
#include "FirstPaint.h"
#include "app/ui/KavoriFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QElapsedTimer sinceMain;

} // namespace

int main(int argc, char** argv)
{
    sinceMain.start();
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    kavori::KavoriFont::installBundledFonts();
    kavori::bench::FirstPaint watcher(sinceMain);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Kavori"), &window);
    label->setFont(kavori::KavoriFont::titleLarge());
    (new QVBoxLayout(&window))->addWidget(label);
    window.resize(1120, 740);
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
