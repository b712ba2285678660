#pragma once

#include "SidebarRowShell.h"

namespace kavori {

// A command row ("New task", "Search") whose keyboard hint shows while the pointer is over it.
class SidebarActionRow : public SidebarRowShell {
    Q_OBJECT
public:
    SidebarActionRow(const QString& icon, const QString& title, const QString& shortcut, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const QString& shortcutHint() const { return m_shortcut; }
    // The hint is painted only while hovering.
    bool showsShortcut() const { return isHovering(); }

protected:
    void paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme) override;

private:
    QString m_icon;
    QString m_title;
    QString m_shortcut;
};

} // namespace kavori
