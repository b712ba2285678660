#pragma once

#include <QCoroTask>

class QDialog;

namespace kavori {

// Waits, without a nested event loop, until `dialog` finishes: its result code, or
// QDialog::Rejected when the dialog goes away first (its parent closed). Read what the dialog
// holds before it is deleted: a dialog deleted on close is gone by the time this resumes.
QCoro::Task<int> dialogAnswer(QDialog* dialog);

} // namespace kavori
