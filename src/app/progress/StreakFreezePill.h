#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

class QAbstractButton;

namespace kavori {

// The header's streak and freezes: "12 day streak", a hairline, "2 freezes" and, while there is
// a freeze to spend, the "Use freeze" button (a spinner while one is being spent).
class StreakFreezePill : public QWidget {
    Q_OBJECT
public:
    explicit StreakFreezePill(QWidget* parent = nullptr);

    void setFigures(qint64 streak, qint64 balance, bool applying);
    void setAccent(KavoriAccent accent);
    QAbstractButton* useFreezeButton() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void useFreezeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal contentWidth() const;
    void placeButton();

    qint64 m_streak = 0;
    qint64 m_balance = 0;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    QAbstractButton* m_button;
};

} // namespace kavori
