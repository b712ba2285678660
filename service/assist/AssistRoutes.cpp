// The AI routes: step suggestions, study help and maths to LaTeX. The service holds no model of
// its own; it forwards each request to the OpenAI-compatible chat-completions endpoint that the
// person running it names, and turns the model's words into the reply shapes the client reads.
#include "AssistRoutes.h"

#include "ModelExchange.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Sizes are compared with QString::size(), so they count UTF-16 units and an emoji outside the
// basic plane counts as two. The 500 and the 4000 are also written out in the refusal messages
// below; change both together.
constexpr qsizetype maxTitle = 500;
constexpr qsizetype maxQuestion = 4000;
constexpr qsizetype maxPageText = 200000;

// The model's answer: the first choice's message content; none when the reply has no text there.
std::optional<QString> completionText(const QByteArray& body)
{
    // Qt's JSON accessors give empty values for a wrong type or a missing key, so a body that is
    // not JSON, or has no "choices", ends at the empty-array test without a separate parse check.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonArray choices = doc.object().value(QLatin1StringView("choices")).toArray();
    if (choices.isEmpty())
        return std::nullopt;
    const QJsonValue content
        = choices.first().toObject().value(QLatin1StringView("message")).toObject().value(QLatin1StringView("content"));
    // A null or structured content counts as no answer, but an empty string is still an answer and
    // goes on to the caller's shape function.
    if (!content.isString())
        return std::nullopt;
    return content.toString();
}

// Text inside a ``` fence when the model wrapped its answer in one.
QString withoutFence(const QString& text)
{
    // The capture is lazy, so it stops at the first closing fence and a second fenced block is
    // ignored. For "```json\n["Read"]\n```" the language tag is skipped and ["Read"] is left.
    // Without a closed fence nothing matches and the whole text is used, trimmed.
    static const QRegularExpression fence(QStringLiteral("```[A-Za-z]*\\s*\\n?([\\s\\S]*?)```"));
    const QRegularExpressionMatch m = fence.match(text);
    return (m.hasMatch() ? m.captured(1) : text).trimmed();
}

} // namespace

std::vector<QString> assist::stepsFromModelText(const QString& text)
{
    const QString body = withoutFence(text);
    std::vector<QString> steps;
    // A JSON list first, as asked; the model may put words around it.
    const qsizetype open = body.indexOf(QLatin1Char('['));
    // Cutting from the first "[" to the last "]" drops any words around the list: 'Here: ["Read",
    // {"title": "Plan"}] Enjoy!' leaves the array, which gives the steps Read and Plan. Text such
    // as "- Read [ch 2]" has brackets but does not parse as JSON, so it falls through to the line
    // reading below.
    const qsizetype close = body.lastIndexOf(QLatin1Char(']'));
    if (open >= 0 && close > open) {
        const QJsonDocument doc = QJsonDocument::fromJson(body.mid(open, close - open + 1).toUtf8());
        if (doc.isArray()) {
            for (const QJsonValue& v : doc.array()) {
                // An element may be a plain string or an object with a "title". Anything else, a
                // number for instance, becomes an empty string and is skipped.
                const QString step
                    = v.isString() ? v.toString() : v.toObject().value(QLatin1StringView("title")).toString();
                if (!step.trimmed().isEmpty())
                    steps.push_back(step.trimmed());
            }
            // Once the array has parsed, its result is final even when it holds no steps;
            // otherwise "[]" would come back as a step of its own from the line reading.
            return steps;
        }
    }
    // Otherwise one step per line, without list markers.
    static const QRegularExpression marker(QStringLiteral("^\\s*(?:[-*•]|\\d+[.)])\\s*"));
    // Each line is a copy because the marker is cut out of it in place. "2) Write outline" becomes
    // "Write outline", while the hyphen in "- Re-read notes" survives because the pattern is tied
    // to the line start. A line holding just a marker ends up empty and is dropped.
    for (QString line : body.split(QLatin1Char('\n'))) {
        line.remove(marker);
        line = line.trimmed();
        if (!line.isEmpty())
            steps.push_back(line);
    }
    return steps;
}

QString assist::latexFromModelText(const QString& text)
{
    QString latex = withoutFence(text);
    // Display or inline maths delimiters around the whole answer are not part of the LaTeX.
    for (const auto& [open, close] : { std::pair { QStringLiteral("$$"), QStringLiteral("$$") },
             std::pair { QStringLiteral("\\["), QStringLiteral("\\]") },
             std::pair { QStringLiteral("$"), QStringLiteral("$") } }) {
        // The order of the pairs matters: "$$x$$" tested against "$" first would leave "$x$". The
        // length test keeps a lone "$", which both starts and ends with the delimiter, from being
        // taken for a pair.
        if (latex.size() >= open.size() + close.size() && latex.startsWith(open) && latex.endsWith(close)) {
            latex = latex.mid(open.size(), latex.size() - open.size() - close.size()).trimmed();
            break;
        }
    }
    return latex;
}

namespace {

// Forwards to the model endpoint and answers when the model has; lives as long as the server.
class AssistForwarder final : public QObject {
public:
    // The parent owns this object, and the route handlers keep a plain pointer to it, so the
    // parent has to be the server those routes belong to.
    AssistForwarder(AssistOptions options, QObject* parent)
        : QObject(parent)
        , m_options(std::move(options))
    {
    }

    // The model name is not required here: when it is empty, forward() leaves "model" out of the
    // request and the endpoint has to choose.
    bool configured() const { return m_options.endpoint.isValid() && !m_options.endpoint.isEmpty(); }

    // Sends the chat messages; `shape` turns the model's text into the reply body.
    void forward(
        QJsonArray messages, std::function<QJsonObject(const QString&)> shape, QHttpServerResponder&& responder)
    {
        // With "stream" off the endpoint is asked for one complete JSON reply, which is the form
        // completionText() can parse.
        QJsonObject body { { QStringLiteral("messages"), messages }, { QStringLiteral("stream"), false } };
        if (!m_options.model.isEmpty())
            body.insert(QStringLiteral("model"), m_options.model);
        // A responder can be moved but not copied, so it sits behind a shared pointer that lets
        // the callback be copied. The QPointer turns null when the socket is destroyed, which is
        // how the callback learns that the connection is gone.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QPointer<QTcpSocket> socket = held->socket();
        ModelExchange::post(m_options.endpoint, QJsonDocument(body).toJson(QJsonDocument::Compact),
            m_options.maxReplyBytes, m_options.deadlineMs, this, socket,
            [held, socket, shape = std::move(shape)](std::optional<QByteArray> answer) {
                // The caller may have gone away while the model was thinking.
                if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                    return;
                // A failed exchange and a reply without text both end as the same 502, so shape()
                // runs just when there is text to work on.
                const std::optional<QString> text = answer ? completionText(*answer) : std::nullopt;
                if (!text) {
                    http::error(
                        Status::BadGateway, QStringLiteral("AI help couldn’t answer right now. Try again in a moment."))
                        .write(std::move(*held));
                    return;
                }
                http::reply(shape(*text)).write(std::move(*held));
            });
    }

private:
    AssistOptions m_options;
};

QJsonObject system(const QString& text)
{
    return { { QStringLiteral("role"), QStringLiteral("system") }, { QStringLiteral("content"), text } };
}

// Content is a QJsonValue so that it can be a plain string, as in the two text routes, or an array
// of text and image parts, as for ink maths.
QJsonObject user(const QJsonValue& content)
{
    return { { QStringLiteral("role"), QStringLiteral("user") }, { QStringLiteral("content"), content } };
}

// The route's common start: a signed-in caller, a JSON-object body and a configured endpoint.
// Answers and returns false when one is missing.
bool admit(ServiceContext& ctx, const AssistForwarder& forwarder, const QHttpServerRequest& request,
    QHttpServerResponder& responder, QJsonObject& body)
{
    // The checks run from sign-in to setup to body, so a caller who is not signed in gets the
    // sign-in refusal whatever was sent. The responder is moved from just on the refusing paths;
    // after true it is still unused and the handler must answer with it.
    if (!ctx.caller(request)) {
        ctx.unauthorised().write(std::move(responder));
        return false;
    }
    if (!forwarder.configured()) {
        http::error(Status::ServiceUnavailable, QStringLiteral("AI help is not set up on this Kavori service."))
            .write(std::move(responder));
        return false;
    }
    if (auto refused = http::readObject(request, body)) {
        refused->write(std::move(responder));
        return false;
    }
    return true;
}

// Returns void so that a handler can refuse and leave in one statement. The responder is used up
// afterwards.
void refuse(QHttpServerResponder& responder, const QString& message)
{
    http::error(Status::BadRequest, message).write(std::move(responder));
}

} // namespace

void installAssistRoutes(QHttpServer& server, ServiceContext& ctx, AssistOptions options)
{
    // Handlers capture ctx by reference, so it must outlive the routes installed here.
    auto* forwarder = new AssistForwarder(std::move(options), &server);

    server.route(QStringLiteral("/api/ai/breakdown-task"), Method::Post,
        [&ctx, forwarder](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            QJsonObject body;
            if (!admit(ctx, *forwarder, request, responder, body))
                return;
            // A missing title, one that is not a string and one of blanks alone all become empty
            // here and meet the same refusal.
            const QString title = body.value(QLatin1StringView("title")).toString().trimmed();
            if (title.isEmpty() || title.size() > maxTitle)
                return refuse(responder, QStringLiteral("A task title of up to 500 characters is needed."));
            const QJsonArray messages { system(QStringLiteral(
                                            "You help a student start work. Break the task into 3 to 7 short, "
                                            "concrete steps. Reply with a JSON array of strings and nothing else.")),
                user(title) };
            // The responder passes to forward() here, so the handler must not touch it after this
            // call.
            forwarder->forward(
                messages,
                [](const QString& text) {
                    QJsonArray steps;
                    for (const QString& s : assist::stepsFromModelText(text))
                        steps.append(s);
                    return QJsonObject { { QStringLiteral("subtasks"), steps } };
                },
                std::move(responder));
        });

    server.route(QStringLiteral("/api/notes/study"), Method::Post,
        [&ctx, forwarder](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            QJsonObject body;
            if (!admit(ctx, *forwarder, request, responder, body))
                return;
            const QString question = body.value(QLatin1StringView("question")).toString().trimmed();
            if (question.isEmpty() || question.size() > maxQuestion)
                return refuse(responder, QStringLiteral("A question of up to 4000 characters is needed."));
            QString pages;
            // A missing "pages", or an entry without text, adds no words and is not refused. The
            // line break added after each entry counts towards the page limit.
            for (const QJsonValue& p : body.value(QLatin1StringView("pages")).toArray())
                pages += p.toObject().value(QLatin1StringView("text")).toString() + QLatin1Char('\n');
            if (pages.size() > maxPageText)
                return refuse(responder, QStringLiteral("The page is too long for study help."));
            // Both values go into one arg() call, which fills the places in a single pass. With
            // two chained calls, a "%2" in the student's page text would be taken for the
            // question's place.
            const QJsonArray messages { system(QStringLiteral(
                                            "You help a student understand their notes. Answer the question from "
                                            "the page text, briefly and plainly.")),
                user(QStringLiteral("Page:\n%1\nQuestion: %2").arg(pages, question)) };
            forwarder->forward(
                messages,
                [](const QString& text) {
                    return QJsonObject { { QStringLiteral("answer"), text.trimmed() } };
                },
                std::move(responder));
        });

    server.route(QStringLiteral("/api/ai/ink-math"), Method::Post,
        [&ctx, forwarder](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            QJsonObject body;
            if (!admit(ctx, *forwarder, request, responder, body))
                return;
            const QByteArray image = body.value(QLatin1StringView("image")).toString().toLatin1();
            // Decoding serves just to check the image: a stray character stops it, and the result
            // must begin with the PNG signature's first four bytes. The base64 text itself is what
            // goes on to the model, so it is not encoded again.
            const auto decoded = QByteArray::fromBase64Encoding(image, QByteArray::AbortOnBase64DecodingErrors);
            if (image.isEmpty() || !decoded || !decoded.decoded.startsWith("\x89PNG"))
                return refuse(responder, QStringLiteral("The image must be a PNG file in base64."));
            const QJsonArray content {
                QJsonObject { { QStringLiteral("type"), QStringLiteral("text") },
                    { QStringLiteral("text"),
                        QStringLiteral("Transcribe the mathematics in this image as LaTeX. Reply with the LaTeX "
                                       "only, without delimiters.") } },
                QJsonObject { { QStringLiteral("type"), QStringLiteral("image_url") },
                    { QStringLiteral("image_url"),
                        QJsonObject { { QStringLiteral("url"),
                            QStringLiteral("data:image/png;base64,") + QString::fromLatin1(image) } } } }
            };
            // The instruction travels as a text part beside the image in one user message, so this
            // route sends no system message. Delimiters or a fence that the model adds anyway are
            // removed by latexFromModelText().
            forwarder->forward(
                QJsonArray { user(content) },
                [](const QString& text) {
                    return QJsonObject { { QStringLiteral("latex"), assist::latexFromModelText(text) } };
                },
                std::move(responder));
        });
}

} // namespace kavori::service
