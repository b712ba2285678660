// Study help and AI calls of CloudAPI: each sends one request and reads the reply member by
// member, so a reply of an unexpected shape gives an empty result rather than a failure.
#include "CloudAPI.h"
#include "ReplyReading.h"
#include "core/kit/Text.h"

#include <QCoreApplication>

namespace kavori {

namespace {

// The array's texts when every element is a text, else none.
std::optional<std::vector<QString>> listOfTexts(const QJsonValue& v)
{
    // An empty array gives an empty list, not none, so callers can tell it from a value of the
    // wrong shape. One element that is not text rejects the whole list.
    if (!v.isArray())
        return std::nullopt;
    std::vector<QString> out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            return std::nullopt;
        out.push_back(e.toString());
    }
    return out;
}

QJsonObject asObject(const QJsonValue& reply)
{
    return reply.isObject() ? reply.toObject() : QJsonObject();
}

} // namespace

// Accepts "subtasks" either as plain texts or as objects with a "title". Objects without a text
// title are left out, and any other shape gives an empty list.
std::vector<QString> CloudAPI::readSuggestedSteps(const QJsonValue& reply)
{
    const QJsonValue subtasks = asObject(reply).value(QLatin1StringView("subtasks"));
    if (std::optional<std::vector<QString>> texts = listOfTexts(subtasks))
        return *texts;
    std::vector<QString> titles;
    if (const std::optional<QJsonArray> objects = reply::listOfObjects(subtasks)) {
        for (const QJsonValue& e : *objects) {
            if (const std::optional<QString> title = reply::text(e.toObject(), "title"))
                titles.push_back(*title);
        }
    }
    return titles;
}

QJsonObject CloudAPI::studyHelpBody(const QString& question, const QString& pageText)
{
    // With the question " Why? " and a blank page, both the question and the page text are sent as
    // "Why?". A page that does have text is sent untrimmed.
    const QString q = text::trimmed(question);
    // A blank page sends the question as its text, so the service always has something to read.
    const QString page = text::trimmed(pageText).isEmpty() ? q : pageText;
    return QJsonObject { { QStringLiteral("mode"), QStringLiteral("ask") },
        { QStringLiteral("pages"),
            QJsonArray { QJsonObject { { QStringLiteral("n"), 1 }, { QStringLiteral("text"), page } } } },
        { QStringLiteral("question"), q } };
}

QString CloudAPI::readStudyAnswer(const QJsonValue& reply)
{
    const QJsonObject o = asObject(reply);
    // Points win over a written answer and become one bulleted line each. An empty list, or one
    // with an element that is not text, falls through to the single text members below.
    const std::optional<std::vector<QString>> points = listOfTexts(o.value(QLatin1StringView("points")));
    if (points && !points->empty()) {
        QStringList lines;
        for (const QString& point : *points)
            lines << QStringLiteral("• ") + point;
        return lines.join(QLatin1Char('\n'));
    }
    for (const char* key : { "answer", "reply", "text", "message" }) {
        const std::optional<QString> candidate = reply::text(o, key);
        if (!candidate)
            continue;
        // The first text member decides: a blank one is no answer, whatever follows it.
        if (text::trimmed(*candidate).isEmpty())
            break;
        return *candidate;
    }
    return QCoreApplication::translate("CloudAPI", "No study answer returned.");
}

// Cuts a data URL down to its payload: "data:image/png;base64,AAAA" becomes "AAAA". The prefix is
// required as well as the comma, so other text holding a comma, such as "f(a,b)", is only trimmed.
QString CloudAPI::mathImageText(const QString& pngBase64)
{
    QString s = text::trimmed(pngBase64);
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0 && s.startsWith(QLatin1StringView("data:image/")))
        s = s.mid(comma + 1);
    return s;
}

QString CloudAPI::readLatex(const QJsonValue& reply)
{
    const QJsonObject o = asObject(reply);
    // "latex" wins whenever it is text, even empty text. Without either member the result is empty
    // text, which callers receive as a success.
    if (const std::optional<QString> latex = reply::text(o, "latex"))
        return *latex;
    return reply::text(o, "result").value_or(QString());
}

// A success may hold no steps, since readSuggestedSteps gives an empty list for a reply it cannot
// use. Only a failed request is returned as an error.
QCoro::Task<CloudResult<std::vector<QString>>> CloudAPI::suggestTaskSteps(QString title, std::stop_token stop)
{
    QJsonObject body;
    body.insert(QStringLiteral("title"), title);
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/ai/breakdown-task"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return readSuggestedSteps(*answer);
}

QCoro::Task<CloudResult<QString>> CloudAPI::studyHelp(QString question, QString pageText, std::stop_token stop)
{
    const QJsonObject body = studyHelpBody(question, pageText);
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/notes/study"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return readStudyAnswer(*answer);
}

QCoro::Task<CloudResult<QString>> CloudAPI::convertMathToLatex(QString pngBase64, std::stop_token stop)
{
    QJsonObject body;
    body.insert(QStringLiteral("image"), mathImageText(pngBase64));
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/ai/ink-math"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return readLatex(*answer);
}

// Uses the same request as convertMathToLatex, so the expression travels in the "image" member
// after passing through mathImageText, which trims it.
QCoro::Task<CloudResult<QString>> CloudAPI::convertMathExpressionToLatex(QString expression, std::stop_token stop)
{
    co_return co_await convertMathToLatex(std::move(expression), stop);
}

} // namespace kavori
