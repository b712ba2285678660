// Reads of CloudAPI whose reply body the caller parses itself, a part at a time.
#include "CloudAPI.h"

namespace kavori {

QCoro::Task<CloudResult<CloudAPI::TaggedBytes>> CloudAPI::bytesIfChanged(
    QString path, QByteArray etag, std::stop_token stop)
{
    CloudResult<Request> built = authorizedRequest(path, "GET", "application/json");
    if (!built)
        co_return built.error();
    if (!etag.isEmpty())
        built->request.setRawHeader("If-None-Match", etag);
    const QUrl url = built->request.url();
    CloudResult<HttpReply> answer = co_await send(std::move(*built), {}, stop);
    if (!answer)
        co_return answer.error();
    if (CloudResult<void> absorbed = absorbCookies(*answer, url); !absorbed)
        co_return absorbed.error();
    // A 304 only answers a tag that was sent; unasked, it is not a reply this client understands.
    if (answer->status == 304 && !etag.isEmpty()) {
        TaggedBytes unchanged { std::nullopt, std::move(answer->etag) };
        if (unchanged.etag.isEmpty())
            unchanged.etag = etag;
        co_return unchanged;
    }
    // A refusal fails with the service's message, as json() tells it.
    if (answer->status < 200 || answer->status > 299)
        co_return jsonResult(*answer).error();
    co_return TaggedBytes { std::move(answer->body), std::move(answer->etag) };
}

} // namespace kavori
