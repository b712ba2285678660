#pragma once

#include "CsvFilePicker.h"

namespace kavori {

// Picks the file with the desktop's own open dialog (through the portal where there is one),
// shown window-modal without blocking the event loop.
class DialogCsvFilePicker final : public CsvFilePicker {
public:
    void pick(QWidget* parent, std::function<void(const QString& path)> done) override;
};

} // namespace kavori
