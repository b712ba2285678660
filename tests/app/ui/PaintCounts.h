#pragma once

// Paint events counted per widget by a test's event filter: their sum, and the painted widgets
// listed for a failure message.
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace kavori::test {

inline int paintTotal(const QHash<QWidget*, int>& byWidget)
{
    int sum = 0;
    for (int n : byWidget)
        sum += n;
    return sum;
}

// "Class(object name) count" for each painted widget, sorted.
inline QString paintedWidgets(const QHash<QWidget*, int>& byWidget)
{
    QStringList names;
    for (auto it = byWidget.cbegin(); it != byWidget.cend(); ++it) {
        const QString name = it.key()->objectName();
        names << QStringLiteral("%1%2 %3")
                     .arg(QString::fromLatin1(it.key()->metaObject()->className()),
                         name.isEmpty() ? QString() : QStringLiteral("(%1)").arg(name))
                     .arg(it.value());
    }
    names.sort();
    return names.join(QStringLiteral(", "));
}

} // namespace kavori::test
