#include "DialogAnswer.h"

#include <QCoroFuture>
#include <QDialog>
#include <QPromise>
#include <memory>

namespace kavori {

QCoro::Task<int> dialogAnswer(QDialog* dialog)
{
    // Not the finished signal awaited on the dialog itself: that call is queued on the dialog, and
    // a dialog deleted on close drops it, so the answer would never come.
    auto answer = std::make_shared<QPromise<int>>();
    QFuture<int> settled = answer->future();
    answer->start();
    // The first answer holds; a finished promise ignores the later one.
    const auto settle = [answer](int code) {
        answer->addResult(code);
        answer->finish();
    };
    QObject::connect(dialog, &QDialog::finished, dialog, settle);
    QObject::connect(dialog, &QObject::destroyed, [settle] { settle(QDialog::Rejected); });
    co_return co_await settled;
}

} // namespace kavori
