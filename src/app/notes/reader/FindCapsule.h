#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kavori {

// The find field of the reader's bars: a magnifying glass, a borderless text field and, while
// the field holds any text, a clear button, in a capsule at most 320 points wide.
class FindCapsule : public QWidget {
    Q_OBJECT
public:
    explicit FindCapsule(const QString& placeholder, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* field() const { return m_field; }
    QToolButton* clearButton() const { return m_clear; }

Q_SIGNALS:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();

    QLabel* m_glass;
    QLineEdit* m_field;
    QToolButton* m_clear;
};

} // namespace kavori
