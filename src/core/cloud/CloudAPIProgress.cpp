// The one-off call of the Progress screen: spending a streak freeze.
#include "CloudAPI.h"

namespace kavori {

QCoro::Task<CloudResult<void>> CloudAPI::useStreakFreeze(std::stop_token stop)
{
    // An empty object, so the request carries a JSON body and its content type.
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/account/streak/freeze"), "POST", QJsonObject(), stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

} // namespace kavori
