#pragma once

#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

namespace kavori {

// The rows of a list in a settings pane, kept by position: an update shows the first rows, set
// again in place by the pane, and hides the rest. A row is made only when a list is longer than
// any before it, so an update keeps the rows it already has, and the focus in them. Parts holds
// what the pane sets on a row (its labels). Rows may have a divider above them, shown on every
// shown row but the first.
template <typename Parts> class PooledRows {
public:
    PooledRows() = default;
    // The list goes at the end of `into`, its rows `spacing` apart. makeDivider: the rule above
    // each row, or empty for rows without one.
    PooledRows(QBoxLayout* into, int spacing, std::function<QWidget*()> makeDivider = {})
        : m_layout(new QVBoxLayout)
        , m_makeDivider(std::move(makeDivider))
    {
        m_layout->setSpacing(spacing);
        into->addLayout(m_layout);
    }

    // Shows the first count rows and hides the others, making the missing ones with make(parts),
    // which returns the row's widget and fills in its parts. True when what shows changed.
    template <typename Make> bool show(size_t count, Make&& make)
    {
        bool changed = false;
        while (m_rows.size() < count) {
            Row row;
            if (m_makeDivider) {
                row.divider = m_makeDivider();
                m_layout->addWidget(row.divider);
            }
            row.widget = make(row.parts);
            m_layout->addWidget(row.widget);
            m_rows.push_back(std::move(row));
            changed = true;
        }
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i].divider)
                changed |= setShown(m_rows[i].divider, i > 0 && i < count);
            changed |= setShown(m_rows[i].widget, i < count);
        }
        return changed;
    }

    Parts& operator[](size_t index) { return m_rows[index].parts; }
    QWidget* widget(size_t index) const { return m_rows[index].widget; }
    QWidget* divider(size_t index) const { return m_rows[index].divider; }
    // The rows made so far, shown or not.
    size_t size() const { return m_rows.size(); }

private:
    static bool setShown(QWidget* widget, bool shown)
    {
        if (!widget->isHidden() == shown)
            return false;
        widget->setVisible(shown);
        return true;
    }

    struct Row {
        QWidget* divider = nullptr;
        QWidget* widget = nullptr;
        Parts parts {};
    };
    QVBoxLayout* m_layout = nullptr;
    std::function<QWidget*()> m_makeDivider;
    std::vector<Row> m_rows;
};

} // namespace kavori
