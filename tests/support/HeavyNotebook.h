#pragma once

#include <QJsonObject>
#include <QString>

namespace kavori::test {

// A notebook of some 28 MB of ink and page pictures, as a heavy one from the app looks.
QJsonObject heavyNotebook(const QString& title);

} // namespace kavori::test
