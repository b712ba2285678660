#pragma once

#include "TodayCard.h"

namespace kavori {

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
};

} // namespace kavori
