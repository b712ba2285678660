#include "FileDialogDocumentPicker.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace kavori {

QString FileDialogDocumentPicker::nameFilter()
{
    return QCoreApplication::translate("NotesView", "Documents (*.pdf *.md *.markdown *.txt)");
}

std::optional<QString> FileDialogDocumentPicker::chooseDocument(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), nameFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace kavori
