/*
 * Builds the save failure sentence from a raw reason, collapsing its whitespace and dropping
 * closing full stops, so "disk  full.." is quoted as "disk full" before the sentence's own stop.
 */
#include "SaveFailureText.h"

#include <QCoreApplication>

namespace kavori::saveFailure {

QString message(const QString& reason)
{
    QString why = reason.simplified();
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    // A reason made only of full stops is empty by now too.
    if (why.isEmpty())
        why = QCoreApplication::translate("kavori::SaveFailureBanner", "unknown error");
    return QCoreApplication::translate("kavori::SaveFailureBanner",
        "Kavori couldn’t save your changes: %1. They stay open here; the next change tries again.")
        .arg(why);
}

} // namespace kavori::saveFailure
