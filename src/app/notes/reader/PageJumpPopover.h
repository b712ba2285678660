#pragma once

#include "app/ui/KavoriAccent.h"

#include <QFrame>

class QLineEdit;

namespace kavori {

class KavoriButton;

// "Go to page": a small popup below the reader's page button with a number field and "Go".
// Return in the field and "Go" both commit; a click outside closes it without a jump.
class PageJumpPopover : public QFrame {
    Q_OBJECT
public:
    explicit PageJumpPopover(KavoriAccent accent, QWidget* parent = nullptr);

    // Shows the popup below anchor with the field holding text.
    void open(QWidget* anchor, const QString& text, const QString& placeholder);
    QLineEdit* field() const { return m_field; }
    KavoriButton* goButton() const { return m_go; }

Q_SIGNALS:
    void committed(const QString& text);
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyColors();

    QLineEdit* m_field;
    KavoriButton* m_go;
};

} // namespace kavori
