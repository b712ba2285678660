#pragma once

#include <QAbstractButton>
#include <QRectF>
#include <functional>

class QPainter;

namespace kavori {

class AnimatedValue;

// A full-width capsule button with a mark before its title, lifting slightly under the pointer
// ("Continue with Discord").
class SignInLogoButton : public QAbstractButton {
    Q_OBJECT
public:
    using MarkPainter = std::function<void(QPainter&, const QRectF&)>;

    SignInLogoButton(const QString& title, MarkPainter mark, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    MarkPainter m_mark;
    AnimatedValue* m_lift;
    AnimatedValue* m_press;
};

} // namespace kavori
