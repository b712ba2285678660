#pragma once

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// One line of the search palette's results: a section heading, or a row the user can pick.
struct PaletteItem {
    enum class Kind { heading, task, notebook, command };
    Kind kind = Kind::task;
    QString title;
    QString trailing;
    bool completed = false; // task
    QString cover; // notebook
    QString symbol; // command
    // What picking it acts on: the task's or the notebook's id; empty for the command.
    QString key;

    bool isPickable() const { return kind != Kind::heading; }
    bool operator==(const PaletteItem&) const = default;
};

// The palette's results as one list: headings and rows in the order they show. A new set of
// results changes only the lines that differ, so the keyboard's current row stays where it was
// when a change leaves it in the list.
class PaletteResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::vector<PaletteItem>& items() const { return m_items; }
    const PaletteItem& item(int row) const { return m_items[size_t(row)]; }
    void setItems(std::vector<PaletteItem> items);
    // The accent a task's status symbol is drawn in.
    const QString& accentName() const { return m_accentName; }
    void setAccentName(const QString& name);

private:
    std::vector<PaletteItem> m_items;
    QString m_accentName;
};

} // namespace kavori
