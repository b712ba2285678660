#pragma once

#include "SidebarRowShell.h"

namespace kavori {

// A recent notebook: its cover swatch and title.
class SidebarNotebookRow : public SidebarRowShell {
    Q_OBJECT
public:
    SidebarNotebookRow(const QString& title, const QString& cover, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& cover() const { return m_cover; }
    // Shows another notebook in the same row.
    void setNotebook(const QString& title, const QString& cover);
    // Pale covers get a visible outline so they stand out from the sidebar.
    static qreal swatchOutlineWidth(const QString& cover);

protected:
    void paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme) override;

private:
    QString m_title;
    QString m_cover;
};

} // namespace kavori
