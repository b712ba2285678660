#pragma once

#include "DocumentFilePicker.h"

namespace kavori {

// The picker on the desktop's own open dialog: PDF, Markdown and plain-text files, one at a
// time, no folders; the dialog keeps its own title and buttons.
class FileDialogDocumentPicker final : public DocumentFilePicker {
public:
    // The name filter offered: every readable kind together.
    static QString nameFilter();
    // The folder the dialog opens in.
    static QString startFolder();
    std::optional<QString> chooseDocument(QWidget* parent) override;
};

} // namespace kavori
