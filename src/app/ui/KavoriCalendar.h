#pragma once

#include <QCalendarWidget>

class QAbstractButton;
class QLabel;

namespace kavori {

// A month grid in the app's own look: a header with the month and year in ink and the app's
// chevron buttons for the month steps, the weekday names soft, today ringed, the chosen day on
// an accent disc and the days of the neighbouring months faint. Weekends look like any other
// day. Keyboard handling (arrows, Page Up/Down, Home/End, Return) stays QCalendarWidget's own.
// Colours follow the appearance.
class KavoriCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit KavoriCalendar(QWidget* parent = nullptr);

    // The day drawn as today; the system's date unless set.
    QDate today() const { return m_today; }
    void setToday(QDate today);

    QAbstractButton* previousMonthButton() const { return m_previous; }
    QAbstractButton* nextMonthButton() const { return m_next; }
    QString monthTitle() const;

    // The colours a day is drawn in, for the scheme and the accent the palette highlights with.
    struct DayColors {
        QColor text;
        QColor fill; // invalid: none
        QColor ring; // invalid: none
    };
    DayColors dayColors(QDate date) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();
    void syncHeader();

    QLabel* m_title;
    QAbstractButton* m_previous;
    QAbstractButton* m_next;
    QDate m_today;
};

} // namespace kavori
