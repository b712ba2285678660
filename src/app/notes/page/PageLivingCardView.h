#pragma once

#include "app/notes/page/PageRules.h"
#include "core/notes/NoteLive.h"

#include <QWidget>
#include <optional>

namespace kavori {

// The living block of a page: focus minutes against a goal for a day, a week or a session, as
// stored in the record. Display only.
class PageLivingCardView : public QWidget {
    Q_OBJECT
public:
    explicit PageLivingCardView(QWidget* parent = nullptr);

    void setContent(const NoteLive& live, const std::optional<QString>& pageTitle, bool slatePaper);
    const pageRules::LivingFigures& figures() const { return m_figures; }
    const std::optional<QString>& shownTitle() const { return m_title; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NoteLive m_live;
    std::optional<QString> m_title;
    bool m_slate = false;
    pageRules::LivingFigures m_figures;
};

} // namespace kavori
