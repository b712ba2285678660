#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

class QLabel;

namespace kavori {

class KavoriButton;

// The outcome of a freeze attempt: a snowflake and the success text, or a warning triangle and
// the failure text with an accent-tinted outline; a close button dismisses it.
class FreezeBanner : public QWidget {
    Q_OBJECT
public:
    explicit FreezeBanner(QWidget* parent = nullptr);

    void setFeedback(const QString& text, bool isError);
    void setAccent(KavoriAccent accent);
    bool isError() const { return m_isError; }
    QString text() const;
    KavoriButton* closeButton() const { return m_close; }

Q_SIGNALS:
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void recolor();

    QWidget* m_symbol;
    QLabel* m_text;
    KavoriButton* m_close;
    bool m_isError = false;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
};

} // namespace kavori
