#pragma once

#include <QApplication>
#include <QBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace kavori {

// The row widgets of a box layout, one per key, kept across updates: a key still present keeps
// its widget (with its focus, hover and pressed state), a new key gets one from make, and the
// widget of a key that went is hidden and deleted once the current event is done, since the click
// that removed it may come from one of its own buttons. The layout follows the keys' order from
// the item at first on (items before it belong to the host).
template <typename Key, typename Row> class KeptRows {
public:
    explicit KeptRows(QBoxLayout* layout, int first = 0)
        : m_layout(layout)
        , m_first(first)
    {
    }

    // make(key) returns a new row widget; keys may repeat, each occurrence having its own row.
    template <typename Make> void setKeys(const std::vector<Key>& keys, Make&& make)
    {
        std::vector<Entry> next;
        next.reserve(keys.size());
        std::vector<Row*> made;
        for (const Key& key : keys) {
            const auto found
                = std::find_if(m_rows.begin(), m_rows.end(), [&key](const Entry& e) { return e.row && e.key == key; });
            Row* row = nullptr;
            if (found != m_rows.end()) {
                row = found->row;
                found->row = nullptr;
            } else {
                row = make(key);
                made.push_back(row);
            }
            next.push_back({ key, row });
        }
        bool changed = !made.empty();
        for (const Entry& gone : m_rows) {
            if (!gone.row)
                continue;
            changed = true;
            // Focus in a row that goes stays near it, in the list, rather than jumping to
            // whatever control comes next.
            if (gone.row->isAncestorOf(QApplication::focusWidget()))
                m_layout->parentWidget()->setFocus(Qt::OtherFocusReason);
            m_layout->removeWidget(gone.row);
            gone.row->hide();
            gone.row->deleteLater();
        }
        m_rows = std::move(next);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            Row* row = m_rows[i].row;
            const int at = m_first + int(i);
            if (m_layout->indexOf(row) == at)
                continue;
            changed = true;
            m_layout->removeWidget(row);
            m_layout->insertWidget(at, row);
        }
        // Shown now rather than on the layout's next pass, so no frame lacks a new row and its
        // height can be measured at once.
        for (Row* row : made)
            row->show();
        if (changed)
            layOutNow();
    }

    size_t size() const { return m_rows.size(); }
    Row* at(size_t index) const { return m_rows[index].row; }
    const Key& keyAt(size_t index) const { return m_rows[index].key; }
    template <typename Each> void forEach(Each&& each) const
    {
        for (const Entry& e : m_rows)
            each(e.key, e.row);
    }

private:
    // Lays the list and the widgets round it out at once, as showing a widget does, so no frame
    // shows the gap of a row that went.
    void layOutNow() const
    {
        for (QWidget* w = m_layout->parentWidget(); w && w->isVisible(); w = w->parentWidget()) {
            if (w->layout())
                w->layout()->activate();
            if (w->isWindow())
                break;
        }
    }

    struct Entry {
        Key key;
        Row* row;
    };
    QBoxLayout* m_layout;
    int m_first;
    std::vector<Entry> m_rows;
};

} // namespace kavori
