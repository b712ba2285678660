#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace kavori {

// The process's notification centre: one signal per notification, emitted by whoever has news
// and delivered at once to every receiver connected to it. Main thread only.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The application's one centre.
    static NotificationCenter& defaultCenter();

Q_SIGNALS:
    // Every URL of the "kavori" scheme the application receives, before the access check.
    void openURL(const QUrl& url);
    // The "Settings…" command; the main window shows or hides its settings panel.
    void openSettings();
    // Open a notebook at a page, 0 being the first.
    void openNotebookPage(const QString& notebookID, int page);
    // The system's "start focus" shortcut; minutes only when it was given a count above 0.
    void shortcutStartFocus(std::optional<qint64> minutes);
    // The system's "open Today" shortcut.
    void shortcutOpenToday();
    // The system's "quick add task" shortcut; the title trimmed, possibly empty.
    void shortcutQuickAddTask(const QString& title);
};

} // namespace kavori
