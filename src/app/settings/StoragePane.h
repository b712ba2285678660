#pragma once

#include "SettingsPane.h"

#include <vector>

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
    // One of the largest notebooks, kept and set again while the list changes.
    struct NotebookRow {
        QWidget* divider = nullptr;
        QWidget* row = nullptr;
        TokenLabel* title = nullptr;
        QLabel* size = nullptr;
    };
    NotebookRow& notebookRow(size_t index);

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
    QVBoxLayout* m_notebookRows = nullptr;
    std::vector<NotebookRow> m_notebooks;
};

} // namespace kavori
