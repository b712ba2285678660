/*
 * Shows a file dialog without waiting for it: pick returns before the user has chosen, and the
 * path arrives later through a signal.
 */
#include "DialogCsvFilePicker.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace kavori {

void DialogCsvFilePicker::pick(QWidget* parent, std::function<void(const QString& path)> done)
{
    auto* dialog = new QFileDialog(parent, QCoreApplication::translate("kavori::TaskImportSheet", "Choose CSV file"),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // No pointer to the dialog is kept, so it deletes itself once closed, whether or not a file
    // was chosen.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setMimeTypeFilters({ QStringLiteral("text/csv"), QStringLiteral("text/plain") });
    // The sheet may be gone when the dialog answers.
    QPointer<QWidget> owner(parent);
    // The callback lives in this connection and goes away with the dialog. The parent must not be
    // null, since the callback runs only while it exists.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [owner, done = std::move(done)](const QString& path) {
        if (owner && !path.isEmpty())
            done(path);
    });
    dialog->open();
}

} // namespace kavori
