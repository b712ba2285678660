// Conditional reads of CloudAPI: the caller names the copy it holds and a 304 costs no body.
#include "CloudAPI.h"

namespace kavori {

QCoro::Task<CloudResult<CloudAPI::HttpReply>> CloudAPI::getIfChanged(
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
    if (unchanged(*answer, etag) && answer->etag.isEmpty())
        answer->etag = etag;
    co_return answer;
}

QCoro::Task<CloudResult<CloudAPI::TaggedValue>> CloudAPI::jsonIfChanged(
    QString path, QByteArray etag, std::stop_token stop)
{
    CloudResult<HttpReply> answer = co_await getIfChanged(std::move(path), etag, std::move(stop));
    if (!answer)
        co_return answer.error();
    if (unchanged(*answer, etag))
        co_return TaggedValue { std::nullopt, std::move(answer->etag) };
    QByteArray tag = std::move(answer->etag);
    CloudResult<QJsonValue> value = jsonResult(*answer);
    answer->body.clear(); // the parsed value is what is kept
    if (!value)
        co_return value.error();
    co_return TaggedValue { std::move(*value), std::move(tag) };
}

QCoro::Task<CloudResult<CloudAPI::TaggedValue>> CloudAPI::jsonTagged(
    QString path, QByteArray method, QJsonObject body, std::stop_token stop)
{
    CloudResult<HttpReply> answer = co_await exchange(std::move(path), std::move(method), encodeBody(body), stop);
    if (!answer)
        co_return answer.error();
    CloudResult<QJsonValue> value = jsonResult(*answer);
    if (!value)
        co_return value.error();
    co_return TaggedValue { std::move(*value), std::move(answer->etag) };
}

} // namespace kavori
