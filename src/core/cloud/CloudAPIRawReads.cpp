// Reads of CloudAPI whose reply body the caller parses itself, a part at a time.
#include "CloudAPI.h"

namespace kavori {

QCoro::Task<CloudResult<CloudAPI::TaggedBytes>> CloudAPI::bytesIfChanged(
    QString path, QByteArray etag, std::stop_token stop)
{
    CloudResult<HttpReply> answer = co_await getIfChanged(std::move(path), etag, std::move(stop));
    if (!answer)
        co_return answer.error();
    if (unchanged(*answer, etag))
        co_return TaggedBytes { std::nullopt, std::move(answer->etag) };
    // A refusal fails with the service's message, as json() tells it.
    if (answer->status < 200 || answer->status > 299)
        co_return jsonResult(*answer).error();
    co_return TaggedBytes { std::move(answer->body), std::move(answer->etag) };
}

} // namespace kavori
