#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kavori {

// The seam to the desktop's file dialog: lets the user pick one CSV or text file. Calls done
// with the chosen path, or not at all when the user cancels.
class CsvFilePicker {
public:
    virtual ~CsvFilePicker() = default;
    virtual void pick(QWidget* parent, std::function<void(const QString& path)> done) = 0;
};

} // namespace kavori
