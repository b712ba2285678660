/*
 * Declares the menu row that supplies its content and minimum width to SidebarRowShell, which
 * hosts them; the texts and symbols are held here and handed out by reference, so a caller that
 * outlives a setter call should copy them.
 */
#pragma once

#include "SidebarRowShell.h"

#include <optional>

namespace kavori {

// A row of the account menu, with an optional trailing text (never cut) and trailing symbol.
class AccountMenuRow : public SidebarRowShell {
    Q_OBJECT
public:
    AccountMenuRow(const QString& icon, const QString& title, std::optional<QString> trailingText = std::nullopt,
        std::optional<QString> trailingIcon = std::nullopt, QWidget* parent = nullptr);

    const QString& icon() const { return m_icon; }
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const std::optional<QString>& trailingText() const { return m_trailingText; }
    const std::optional<QString>& trailingIcon() const { return m_trailingIcon; }
    void setTrailingText(std::optional<QString> text);
    void setTrailingIcon(std::optional<QString> icon);

protected:
    void paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme) override;
    qreal contentMinimumWidth() const override;

private:
    QString m_icon;
    QString m_title;
    // Without a value no room is kept, whereas an empty string still counts as present and keeps
    // its gap.
    std::optional<QString> m_trailingText;
    std::optional<QString> m_trailingIcon;
};

} // namespace kavori
