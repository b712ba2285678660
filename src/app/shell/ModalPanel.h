#pragma once

#include <QWidget>

namespace kavori {

// A rounded panel on the surface colour with an outline, for screens shown above the window.
class ModalPanel final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kavori
