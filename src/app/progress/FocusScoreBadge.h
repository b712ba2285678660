#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

namespace kavori {

// The header's focus score: a small ring filled to the score, "72 / 100" and "Focus score", on
// a surface capsule.
class FocusScoreBadge : public QWidget {
    Q_OBJECT
public:
    explicit FocusScoreBadge(QWidget* parent = nullptr);

    // Held within 0…100.
    void setScore(qint64 score);
    qint64 score() const { return m_score; }
    void setAccent(KavoriAccent accent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_score = 0;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
};

} // namespace kavori
