#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>

namespace kavori {

// A plain text link, underlined while the pointer is over it, with an optional symbol before it.
class SignInLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    SignInLinkButton(const QString& title, const QString& systemImage, QFont::Weight weight, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    bool isHovering() const { return m_hovering; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont titleFont() const;

    QString m_symbol;
    QFont::Weight m_weight;
    QColor m_color;
    bool m_hovering = false;
};

} // namespace kavori
