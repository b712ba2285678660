#include "FileDialogDocumentPicker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace kavori {

QString FileDialogDocumentPicker::nameFilter()
{
    return QCoreApplication::translate("kavori::NotesView", "Documents (*.pdf *.md *.markdown *.txt)");
}

QString FileDialogDocumentPicker::startFolder()
{
    // Where documents live, not wherever the app was started from; the home folder when the
    // desktop has no documents folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<QString> FileDialogDocumentPicker::chooseDocument(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, QString(), startFolder(), nameFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace kavori
