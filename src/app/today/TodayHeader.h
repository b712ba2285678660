#pragma once

#include <QWidget>

class QBoxLayout;
class QSpacerItem;

namespace kavori {

class AccountSession;
class FocusFigures;
class KavoriButton;
class TodayLabel;
class Workspace;

// The top row of Today: the date line and the greeting on the left; on the right the pill with
// today's focus minutes and done count, and the "Arrange Today" button (on a row of their own
// under the greeting where the row is too narrow for both).
class TodayHeader : public QWidget {
    Q_OBJECT
public:
    TodayHeader(Workspace& workspace, AccountSession& session, FocusFigures& figures, QWidget* parent = nullptr);

    // The Today counts come from the screen, which has the lists at hand.
    void refresh(qint64 doneToday, qint64 todayTotal);

    TodayLabel* dateLine() const { return m_date; }
    TodayLabel* greeting() const { return m_greeting; }
    TodayLabel* minutesText() const { return m_minutes; }
    TodayLabel* doneText() const { return m_done; }
    TodayLabel* separatorText() const { return m_separator; }
    QWidget* figuresDot() const { return m_dot; }
    bool dotUsesAccent() const { return m_dotAccent; }
    KavoriButton* arrangeButton() const { return m_arrange; }
    // The figures pill and the arrange button, beside the greeting or on a row under it.
    QWidget* trailing() const { return m_trailing; }

    // The least width the greeting is left beside the pill and the button.
    static constexpr int minimumGreetingWidth = 300;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTrailing();

    Workspace& m_workspace;
    AccountSession& m_session;
    FocusFigures& m_figures;
    // The greeting reads the focus history too: kept until the figures or the name change.
    quint64 m_greetingStamp = 0;
    QString m_greetingName;
    TodayLabel* m_date;
    TodayLabel* m_greeting;
    QWidget* m_dot;
    TodayLabel* m_minutes;
    TodayLabel* m_separator;
    TodayLabel* m_done;
    QBoxLayout* m_row;
    QBoxLayout* m_pillRow;
    // The gaps around the mark: none before a comma, which sits against the word before it.
    QSpacerItem* m_beforeMark;
    QSpacerItem* m_afterMark;
    KavoriButton* m_arrange;
    QWidget* m_trailing;
    bool m_dotAccent = false;
};

} // namespace kavori
