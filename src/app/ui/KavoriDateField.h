#pragma once

#include <QDateEdit>

namespace kavori {

class AnimatedValue;
class KavoriCalendar;

// A date field drawn as the app's text fields are: a rounded well in the container colour, the
// app's font and a chevron at its end. Typing a date, the arrow keys and the wheel stay
// QDateEdit's own. A click on the chevron, Alt+Down or F4 opens the app's calendar below the
// field (kept on the screen); a click on a day or Return there chooses it, Escape closes only
// the calendar.
class KavoriDateField : public QDateEdit {
    Q_OBJECT
public:
    explicit KavoriDateField(QDate date, QWidget* parent = nullptr);

    // The day the calendar rings as today.
    void setToday(QDate today);
    // The calendar that drops down; made on first use.
    KavoriCalendar* calendar();
    bool isPopupVisible() const;
    void showPopup();
    void hidePopup();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void placeEditor();
    void applyAppearance();
    void choose(QDate date);
    QRect chevronRect() const;

    AnimatedValue* m_hover;
    KavoriCalendar* m_calendar = nullptr;
    QDate m_today;
};

} // namespace kavori
