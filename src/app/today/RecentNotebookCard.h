#pragma once

#include "TodayCard.h"

namespace kavori {

class KavoriButton;
class TodayLabel;

// The notebook changed last, with a button that opens it at its first page.
class RecentNotebookCard : public TodayCard {
    Q_OBJECT
public:
    RecentNotebookCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Book {
        QString id;
        QString title;
        QString cover;
        qint64 pages = 0;
        bool operator==(const Book&) const = default;
    };
    struct Shown {
        Look look;
        // The notebook changed last, if any.
        std::optional<Book> book;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    // Built once: the empty sentence, or the notebook's swatch, texts and "Open".
    TodayLabel* m_empty;
    QWidget* m_swatch;
    QWidget* m_text;
    TodayLabel* m_title;
    TodayLabel* m_pages;
    KavoriButton* m_open;
};

} // namespace kavori
