#pragma once

#include <QAbstractButton>
#include <QColor>

namespace kavori {

class AnimatedValue;

// One row of the settings rail: a symbol, the tab's title and an unread badge from 1 on. It
// shows selection and hovering; clicking runs its action through `clicked`.
class SettingsRailRow : public QAbstractButton {
    Q_OBJECT
public:
    SettingsRailRow(
        QString icon, QString title, int badgeCount, bool isSelected, QColor accent, QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    bool isHovering() const { return m_hovering; }
    // The hover wash's share, 0 at rest … 1 under the pointer.
    qreal hoverAmount() const;
    int badgeCount() const { return m_badge; }
    const QColor& accent() const { return m_accent; }
    // The badge text, empty when no badge is drawn.
    QString badgeText() const { return m_badge >= 1 ? QString::number(m_badge) : QString(); }

    QSize sizeHint() const override { return { 184, 30 }; }
    // The width that shows the whole title (set in the selected row's heavier weight) and the badge.
    int neededWidth() const;

    // The rail keeps its rows and updates them in place, so a row holding keyboard focus keeps it.
    void setSelected(bool selected);
    void setBadgeCount(int count);
    void setAccent(const QColor& accent);
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_icon;
    int m_badge;
    bool m_selected;
    QColor m_accent;
    bool m_hovering = false;
    AnimatedValue* m_hover;
};

} // namespace kavori
