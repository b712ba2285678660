#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace kavori {

// The in-process notification names. Payload keys are texts; see each name.
namespace notificationName {
// {"url": QUrl}: every URL of the "kavori" scheme the application receives, before the access check.
inline const QString openURL = QStringLiteral("KavoriOpenURL");
// No payload: the "Settings…" command; the main window shows or hides its settings panel.
inline const QString openSettings = QStringLiteral("KavoriOpenSettings");
// {"noteId": text, "page": integer}: open a notebook at a page (the Notes screen also reads
// "notebook" for the id).
inline const QString openNotebookPage = QStringLiteral("KavoriOpenNotebookPage");
// {"minutes": integer} only when the shortcut was given a count above 0, else no payload.
inline const QString shortcutStartFocus = QStringLiteral("KavoriShortcutStartFocus");
// No payload.
inline const QString shortcutOpenToday = QStringLiteral("KavoriShortcutOpenToday");
// {"title": text}, trimmed, possibly empty.
inline const QString shortcutQuickAddTask = QStringLiteral("KavoriShortcutQuickAddTask");
} // namespace notificationName

// The process's notification centre: named posts with a text-keyed payload, delivered at once
// to every observer of that name. Main thread only.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The application's one centre.
    static NotificationCenter& defaultCenter();

    void post(const QString& name, const QVariantMap& userInfo = {});
    // Calls fn for each post of name until context is destroyed.
    QMetaObject::Connection observe(
        const QString& name, QObject* context, std::function<void(const QVariantMap& userInfo)> fn);

Q_SIGNALS:
    void posted(const QString& name, const QVariantMap& userInfo);
};

} // namespace kavori
