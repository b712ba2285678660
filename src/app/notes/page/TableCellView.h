#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace kavori {

// One cell of a page table. Read-only it shows its value; editable it is a borderless field whose
// every change differing from the stored value is committed at once, keystroke by keystroke.
// Gaining and losing keyboard focus are reported, and so is disappearing while focused.
class TableCellView : public QWidget {
    Q_OBJECT
public:
    TableCellView(bool editable, bool isHeader, QWidget* parent = nullptr);
    ~TableCellView() override;

    // The stored text; the field follows it when it changed to something else than the draft.
    void setValue(const QString& value);
    const QString& value() const { return m_value; }
    void setInkColor(const QColor& color);
    QString draft() const;
    QLineEdit* field() const { return m_field; }
    bool isHeader() const { return m_header; }

    std::function<void(const QString& text)> onCommit;
    std::function<void(bool editing)> onEditingChanged;

    QFont cellFont() const;
    // Height of the cell's content with its padding.
    int contentHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_header;
    QString m_value;
    QColor m_ink;
    QLineEdit* m_field = nullptr;
    bool m_focused = false;
};

} // namespace kavori
