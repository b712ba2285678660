#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kavori {

// The desktop's file dialog as the document import uses it: one file of the kinds the library
// reads, or nothing when the user cancels. Tests answer it with a fake.
class DocumentFilePicker {
public:
    virtual ~DocumentFilePicker() = default;
    virtual std::optional<QString> chooseDocument(QWidget* parent) = 0;
};

} // namespace kavori
