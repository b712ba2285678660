#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

class QLabel;

namespace kavori {

class KavoriButton;
class SessionListView;
class Workspace;

// One day's detail under the week bars or the month rings: the date (and "Today"), its minutes
// against the daily goal, and the day's finished rounds, newest first.
class DayDetailPanel : public QWidget {
    Q_OBJECT
public:
    DayDetailPanel(const Workspace& workspace, QWidget* parent = nullptr);

    // Shows the day with its minutes as the week or month counts them.
    void showDay(const QString& dayKey, qint64 minutes, bool isToday, KavoriAccent accent);
    QString dayKey() const { return m_dayKey; }
    QString captionText() const;
    QString emptyText() const;
    SessionListView* sessions() const { return m_sessions; }
    KavoriButton* closeButton() const { return m_close; }

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Workspace& m_workspace;
    QString m_dayKey;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    QLabel* m_date;
    QWidget* m_today;
    QLabel* m_caption;
    KavoriButton* m_close;
    SessionListView* m_sessions;
    QLabel* m_empty;
};

} // namespace kavori
