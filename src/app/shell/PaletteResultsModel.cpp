/*
 * Presents the palette's lines to a Qt view as a flat list and updates it by row removals,
 * insertions and change signals instead of a reset. setItems compares old and new lines from both
 * ends, replaces the stretch between them, then refreshes kept lines whose contents differ. The
 * accent name sits beside the lines, so a change of it touches no line but still signals every
 * row.
 */
#include "PaletteResultsModel.h"

#include <algorithm>

namespace kavori {

namespace {

// Whether two lines stand for the same thing, whatever they show of it now.
bool sameLine(const PaletteItem& a, const PaletteItem& b)
{
    if (a.kind != b.kind)
        return false;
    // The id decides here, so a renamed task is still the same line; headings and commands are
    // told apart by title.
    if (a.kind == PaletteItem::Kind::task || a.kind == PaletteItem::Kind::notebook)
        return a.key == b.key;
    return a.title == b.title;
}

} // namespace

int PaletteResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant PaletteResultsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const PaletteItem& line = item(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return line.title;
    default:
        return {};
    }
}

Qt::ItemFlags PaletteResultsModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    // A heading can be neither the current row nor picked.
    return item(index.row()).isPickable() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                                          : Qt::ItemNeverHasChildren;
}

void PaletteResultsModel::setItems(std::vector<PaletteItem> items)
{
    // The lines both lists start and end with stay; only the stretch between them is replaced.
    const size_t oldCount = m_items.size();
    const size_t newCount = items.size();
    size_t head = 0;
    while (head < oldCount && head < newCount && sameLine(m_items[head], items[head]))
        ++head;
    size_t tail = 0;
    // Bounded by what the head left over, so no line counts twice: old A A against new A gives
    // head 1, tail 0, and row 1 is removed.
    while (tail < oldCount - head && tail < newCount - head
        && sameLine(m_items[oldCount - 1 - tail], items[newCount - 1 - tail]))
        ++tail;

    if (oldCount - head - tail > 0) {
        // Qt wants the last row inclusive, erase an exclusive end: A B C D to A X D removes rows 1
        // to 2, then inserts row 1.
        beginRemoveRows({}, int(head), int(oldCount - tail - 1));
        m_items.erase(m_items.begin() + qsizetype(head), m_items.begin() + qsizetype(oldCount - tail));
        endRemoveRows();
    }
    if (newCount - head - tail > 0) {
        beginInsertRows({}, int(head), int(newCount - tail - 1));
        m_items.insert(m_items.begin() + qsizetype(head), items.begin() + qsizetype(head),
            items.begin() + qsizetype(newCount - tail));
        endInsertRows();
    }
    for (size_t i = 0; i < newCount; ++i) {
        // Lines just inserted already compare equal, so only kept lines are signalled.
        if (m_items[i] == items[i])
            continue;
        m_items[i] = std::move(items[i]);
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed);
    }
}

void PaletteResultsModel::setAccentName(const QString& name)
{
    if (name == m_accentName)
        return;
    m_accentName = name;
    if (!m_items.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

} // namespace kavori
