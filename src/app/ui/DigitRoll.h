#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace kavori {

// The numeric transition of a painted time or count, counting down: when the text changes in
// place, each changed character rolls (the old one slides down and fades while the new one comes
// in from above), eased in and out over 0.2 s. Instant under reduce motion, when the length
// changes or while its widget is not on screen (hidden, minimised); nothing runs between changes.
class DigitRoll : public QObject {
    Q_OBJECT
public:
    // Each frame of a roll calls `repaint` (by default the widget's update()).
    explicit DigitRoll(QWidget* widget, std::function<void()> repaint = {});

    QString text() const { return m_text; }
    // The characters on their way out (empty once the roll has settled).
    QString previousText() const { return m_previous; }
    // 0 at the start of a roll … 1 settled.
    qreal progress() const { return m_progress; }
    bool isRolling() const;
    void setText(const QString& text);

    // Draws the text with digits of one width (drawFixedDigits()), its rolling characters on their
    // way, in the painter's font and pen.
    void paint(QPainter& painter, const QRectF& rect, Qt::Alignment alignment) const;

private:
    QWidget* m_widget;
    std::function<void()> m_repaint;
    QString m_text;
    QString m_previous;
    qreal m_progress = 1;
    QVariantAnimation* m_roll;
};

} // namespace kavori
