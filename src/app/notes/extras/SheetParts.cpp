/*
 * Makes the pieces that the sheets put together: a text field, a title row, an Escape shortcut and
 * a clipboard copy. The widgets and the shortcut become children of the widget passed in, which
 * then owns them, and nothing is kept here between calls.
 */
#include "SheetParts.h"

#include "HairlineRule.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/TokenLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>

namespace kavori::sheetParts {

QWidget* fieldWell(const QString& placeholder, QLineEdit** field, QWidget* parent)
{
    auto* well = new KavoriWell(10, parent);
    auto* row = new QHBoxLayout(well);
    row->setContentsMargins(12, 9, 12, 9);
    auto* edit = new QLineEdit(well);
    edit->setFrame(false);
    edit->setPlaceholderText(placeholder);
    edit->setFont(KavoriFont::bodyMedium());
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The field draws no background or border of its own, so the well behind it shows through.
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    row->addWidget(edit);
    well->setFocusProxy(edit);
    *field = edit;
    return well;
}

void copyPlainText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data);
}

void onEscape(QWidget* sheet, std::function<void()> action)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), sheet);
    // Limits the shortcut to times when the focus is in the sheet or one of its children, so the
    // sheet needs the focus for Escape to work.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, sheet, std::move(action));
}

KavoriButton* addTitleRow(QVBoxLayout* column, QWidget* sheet, const QString& title, const QString& notebookTitle,
    std::function<void()> onClose)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new TokenLabel(title, KavoriFont::titleLarge(), kavoriInk, sheet));
    auto* subtitle = new TokenLabel(notebookTitle, KavoriFont::caption(), kavoriInkSoft, sheet);
    subtitle->setElided(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    KavoriButton* close = KavoriButton::icon(QStringLiteral("xmark"), 28, 12, sheet);
    // Tab reaches the button, but a mouse click does not move the focus to it.
    close->setFocusPolicy(Qt::TabFocus);
    QObject::connect(close, &QAbstractButton::clicked, sheet, [onClose = std::move(onClose)] {
        // Calling an empty std::function throws, so a sheet without a callback must stop here.
        if (onClose)
            onClose();
    });
    header->addWidget(close, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addWidget(new HairlineRule(sheet));
    return close;
}

} // namespace kavori::sheetParts
