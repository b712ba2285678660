#pragma once

#include "app/ui/KavoriAccent.h"

#include <QStyledItemDelegate>

namespace kavori {

// Paints one version row: a surface card with a hairline edge, a clock badge in the accent, the
// summary (up to two lines) and the formatted time below it; rows stand 8 points apart.
class PageHistoryDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PageHistoryDelegate(KavoriAccent accent, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int rowGap = 8;

private:
    // Where the summary goes inside a row of this width, and its height for the text.
    QRect summaryRect(int width, const QString& summary) const;

    KavoriAccent m_accent;
};

} // namespace kavori
