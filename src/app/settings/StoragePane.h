#pragma once

#include "PooledRows.h"
#include "SettingsPane.h"

namespace kavori {

class KavoriButton;

// Cloud storage used against the quota, its breakdown and the largest notebooks.
class StoragePane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    // What the row of one of the largest notebooks sets while the list changes.
    struct NotebookRow {
        TokenLabel* title = nullptr;
        QLabel* size = nullptr;
    };
    QWidget* makeNotebookRow(NotebookRow& r);

    KavoriButton* m_refresh = nullptr;
    QWidget* m_loading = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_usage = nullptr;
    QLabel* m_used = nullptr;
    QLabel* m_usedWord = nullptr;
    QLabel* m_quota = nullptr;
    QLabel* m_unlimited = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_unlimitedLine = nullptr;
    QWidget* m_bar = nullptr;
    QWidget* m_breakdown = nullptr;
    QLabel* m_notebooksBytes = nullptr;
    QLabel* m_filesBytes = nullptr;
    QWidget* m_largest = nullptr;
    QLabel* m_noNotebooks = nullptr;
    PooledRows<NotebookRow> m_notebooks;
};

} // namespace kavori
