#pragma once

#include "PeriodCursor.h"
#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace kavori {

class DayDetailPanel;
class KavoriButton;
class KavoriCard;
class Workspace;

// What the week and month modes share: the navigation row (previous, the period's title, next,
// and a way back to the current period), the selected day's detail under the day chart, and the
// cursor that keeps the shown period and the selected day while the screen lives.
class PeriodModeView : public QWidget {
    Q_OBJECT
public:
    qint64 periodOffset() const { return m_cursor.offset; }
    const std::optional<QString>& selectedDayKey() const { return m_cursor.selectedDay; }
    void showPrevious();
    void showNext();
    void showCurrent();
    // Selects the day, or unselects it when it is the selected one.
    void toggleDay(const QString& dayKey);
    void closeDay();

    QLabel* titleLabel() const { return m_title; }
    QLabel* hintLabel() const { return m_hint; }
    KavoriButton* previousButton() const { return m_previous; }
    KavoriButton* nextButton() const { return m_next; }
    // "This week" or "This month", shown for a past period.
    KavoriButton* currentButton() const { return m_current; }
    DayDetailPanel* detail() const { return m_detail; }

protected:
    struct Texts {
        QString previous;
        QString next;
        QString current;
        // Object names, so tests and style find the title and the way back.
        QString titleName;
        QString currentName;
        bool withSubtitle = false;
    };

    PeriodModeView(const Workspace& workspace, const Texts& texts, QWidget* parent);

    QVBoxLayout* column() const { return m_column; }
    // A caption under the title, when the texts asked for one.
    QLabel* subtitleLabel() const { return m_subtitle; }
    // Ends card with the divider, the day detail and the hint shown while no day is selected.
    void addDayDetail(KavoriCard* card, const QString& hint, const QString& hintName);
    // The title and the navigation's state for the shown period, in the current colours.
    void showPeriod(const QString& title);
    // The selected day's detail when the days hold it, else the hint.
    template <class Day> void showSelectedDay(const std::vector<Day>& days, KavoriAccent accent)
    {
        const auto selected = std::find_if(
            days.begin(), days.end(), [this](const Day& d) { return m_cursor.selectedDay == d.dateKey; });
        if (selected == days.end())
            hideDay();
        else
            showDay(selected->dateKey, selected->minutes, selected->isToday, accent);
    }

    // Recomputes the mode after the cursor moved.
    virtual void refreshAgain() = 0;
    // Where focus goes when the day detail closes.
    virtual QWidget* dayChart() const = 0;

    const Workspace& m_workspace;
    PeriodCursor m_cursor;

private:
    void showDay(const QString& dayKey, qint64 minutes, bool isToday, KavoriAccent accent);
    void hideDay();

    QVBoxLayout* m_column;
    KavoriButton* m_previous;
    KavoriButton* m_next;
    KavoriButton* m_current;
    QLabel* m_title;
    QLabel* m_subtitle = nullptr;
    QWidget* m_divider = nullptr;
    DayDetailPanel* m_detail = nullptr;
    QLabel* m_hint = nullptr;
};

} // namespace kavori
