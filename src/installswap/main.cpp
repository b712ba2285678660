// kavori-install-swap: the install script's helper that puts a new install in place of the old
// one in one step, so a kill at any moment leaves an install that starts. Plain QtCore: it runs
// while no Kavori is running, from the install it replaces.
#include "core/updater/InstallSwap.h"

#include <QStringList>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return kavori::installSwap::run(arguments);
}
