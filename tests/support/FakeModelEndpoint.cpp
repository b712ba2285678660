#include "FakeModelEndpoint.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

namespace kavori::test {

FakeModelEndpoint::FakeModelEndpoint()
{
    m_server.route(QStringLiteral("/v1/chat/completions"), QHttpServerRequest::Method::Post,
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            m_requests.push_back(QJsonDocument::fromJson(request.body()).object());
            if (m_held) {
                m_waiting.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
                return;
            }
            answer(std::move(responder));
        });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

FakeModelEndpoint::~FakeModelEndpoint() = default;

QUrl FakeModelEndpoint::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/v1/chat/completions").arg(m_port));
}

void FakeModelEndpoint::release()
{
    m_held = false;
    auto waiting = std::move(m_waiting);
    for (auto& r : waiting)
        answer(std::move(*r));
}

void FakeModelEndpoint::answer(QHttpServerResponder&& responder)
{
    if (m_status < 200 || m_status >= 300) {
        responder.write(QJsonDocument(QJsonObject { { QStringLiteral("error"), QStringLiteral("model refused") } }),
            QHttpServerResponder::StatusCode(m_status));
        return;
    }
    const QJsonObject body { { QStringLiteral("choices"),
        QJsonArray { QJsonObject { { QStringLiteral("index"), 0 },
            { QStringLiteral("message"),
                QJsonObject { { QStringLiteral("role"), QStringLiteral("assistant") },
                    { QStringLiteral("content"), m_content } } } } } } };
    responder.write(QJsonDocument(body));
}

QString FakeModelEndpoint::lastUserText() const
{
    if (m_requests.empty())
        return {};
    const QJsonArray messages = m_requests.back().value(QLatin1StringView("messages")).toArray();
    const QJsonValue content = messages.last().toObject().value(QLatin1StringView("content"));
    if (content.isString())
        return content.toString();
    for (const QJsonValue& part : content.toArray()) {
        if (part.toObject().value(QLatin1StringView("type")).toString() == u"text")
            return part.toObject().value(QLatin1StringView("text")).toString();
    }
    return {};
}

} // namespace kavori::test
