#pragma once

#include "Destination.h"
#include "SidebarRowShell.h"

#include <QFont>

namespace kavori {

class AnimatedValue;
class DigitRoll;

// One destination of the sidebar: symbol, title, and a trailing mark — Today's open-task count,
// or the live focus badge (a ring of the remaining share and the remaining time).
class SidebarNavRow : public SidebarRowShell {
    Q_OBJECT
public:
    struct Values {
        bool isSelected = false;
        QColor accent;
        qint64 openTodayCount = 0;
        bool showFocusBadge = false;
        double focusProgress = 0;
        QString focusRemainingText;
        qint64 focusRemainingSeconds = 0;
        bool isBreak = false;
        bool operator==(const Values&) const = default;
    };
    enum class Trailing { none, count, focusBadge };

    explicit SidebarNavRow(Destination dest, QWidget* parent = nullptr);

    Destination destination() const { return m_dest; }
    const Values& values() const { return m_values; }
    void setValues(const Values& values);
    // The first trailing mark that applies: the count wins over the badge.
    Trailing trailing() const;
    // The remaining share the ring draws, never below 2 %.
    static double ringFraction(double focusProgress);
    // True when moving the ring from one share to another moves its end by a device pixel or
    // more: smaller steps are drawn at once instead of animated.
    static bool ringStepVisible(double from, double to, qreal diameter, qreal devicePixelRatio);
    static constexpr qreal ringDiameter = 10.5;
    // Where the focus badge is drawn; a new second of the round repaints only this.
    QRect badgeRect() const;
    // The badge's time rolls its changed digits as it counts down.
    DigitRoll* badgeDigits() const { return m_badgeDigits; }

protected:
    void changeEvent(QEvent* event) override;
    void paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme) override;

private:
    static const QFont& markFont();
    // The badge time's width: measured again only when a character other than a digit, or the
    // number of digits, changes (digits all take the same cell).
    qreal badgeTextWidth(const QString& text) const;
    // Whether going to these values, whose time is this wide, changes nothing but the badge's ring
    // and a time as wide.
    bool onlyBadgeChanges(const Values& next, qreal nextBadgeTextWidth) const;

    Destination m_dest;
    Values m_values;
    qreal m_badgeTextWidth = 0;
    AnimatedValue* m_ring;
    bool m_ringAtOnce = false;
    DigitRoll* m_badgeDigits;
};

} // namespace kavori
