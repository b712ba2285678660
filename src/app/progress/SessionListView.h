#pragma once

#include "ProgressFigures.h"
#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <vector>

namespace kavori {

// Focus rounds as painted rows with hairlines between them: the recent-sessions look (label over
// date and time, minutes at the end) or the day-panel look (accent dot, label, time, minutes).
// One widget draws every row, so a long day costs no widget per round.
class SessionListView : public QWidget {
    Q_OBJECT
public:
    enum class Look { recent, day };
    explicit SessionListView(Look look, QWidget* parent = nullptr);

    void setRows(std::vector<progress::SessionRow> rows);
    const std::vector<progress::SessionRow>& rows() const { return m_rows; }
    void setAccent(KavoriAccent accent);

    qreal rowHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    std::vector<progress::SessionRow> m_rows;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
};

} // namespace kavori
