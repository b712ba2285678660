/*
 * Turns a start's command line into one request, carries it as a compact JSON object and finally
 * acts on it. fromArguments() builds the request and explains a refusal in words; encode() and
 * decode() are the two ends of the transfer, and decode() checks the fields again because it sees
 * only bytes. deliver() then maps the kind to a window raise, a routed address or a posted
 * shortcut. Both the --action values and the JSON "kind" use the names from kindName(), so
 * renaming one changes both.
 */
#include "InstanceRequest.h"

#include "ShellNavigation.h"
#include "ShortcutHandler.h"
#include "UrlRouter.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace kavori {

namespace {

QString kindName(InstanceRequest::Kind kind)
{
    switch (kind) {
    case InstanceRequest::Kind::activate:
        return QStringLiteral("activate");
    case InstanceRequest::Kind::url:
        return QStringLiteral("url");
    case InstanceRequest::Kind::startFocus:
        return QStringLiteral("start-focus");
    case InstanceRequest::Kind::openToday:
        return QStringLiteral("open-today");
    case InstanceRequest::Kind::quickAddTask:
        return QStringLiteral("quick-add");
    }
    return {};
}

// Searches by calling kindName() on each listed kind, so the two directions cannot disagree. A new
// kind must be added to this list as well as to the switch, or decode() will refuse it.
std::optional<InstanceRequest::Kind> kindFromName(const QString& name)
{
    for (auto kind : { InstanceRequest::Kind::activate, InstanceRequest::Kind::url, InstanceRequest::Kind::startFocus,
             InstanceRequest::Kind::openToday, InstanceRequest::Kind::quickAddTask }) {
        if (kindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

void fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

} // namespace

std::optional<InstanceRequest> InstanceRequest::fromArguments(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    const QCommandLineOption action(QStringLiteral("action"),
        QStringLiteral("Run a shortcut: start-focus, open-today or quick-add."), QStringLiteral("name"));
    const QCommandLineOption minutes(
        QStringLiteral("minutes"), QStringLiteral("Minutes for start-focus."), QStringLiteral("count"));
    const QCommandLineOption title(
        QStringLiteral("title"), QStringLiteral("Task for quick-add."), QStringLiteral("text"));
    parser.addOptions({ action, minutes, title });
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("A kavori: address to open."));
    // parse() reports an error by its return value, where process() would end the program. It
    // takes the first argument as the program's name and skips it.
    if (!parser.parse(arguments)) {
        fail(error, parser.errorText());
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1 || (!positional.isEmpty() && parser.isSet(action))) {
        fail(error, QStringLiteral("Give either one address or one --action."));
        return std::nullopt;
    }
    InstanceRequest request;
    if (!positional.isEmpty()) {
        request.kind = Kind::url;
        request.url = QUrl(positional.first(), QUrl::StrictMode);
        if (!request.url.isValid()) {
            fail(error, QStringLiteral("Not a valid address: %1").arg(positional.first()));
            return std::nullopt;
        }
        return request;
    }
    if (!parser.isSet(action))
        return request;
    const std::optional<Kind> kind = kindFromName(parser.value(action));
    // These two kinds have names for the JSON form but are not actions: an address is given as the
    // positional argument, so "--action url" is refused like an unknown name.
    if (!kind || *kind == Kind::url || *kind == Kind::activate) {
        fail(error, QStringLiteral("Unknown action: %1").arg(parser.value(action)));
        return std::nullopt;
    }
    request.kind = *kind;
    if (parser.isSet(minutes)) {
        bool ok = false;
        const qint64 value = parser.value(minutes).toLongLong(&ok);
        // ok is false for text such as "12.5" or "abc" and for a number too large for qint64. A
        // negative whole number passes.
        if (!ok || request.kind != Kind::startFocus) {
            fail(error, QStringLiteral("--minutes takes a whole number and goes with start-focus."));
            return std::nullopt;
        }
        request.minutes = value;
    }
    if (parser.isSet(title)) {
        if (request.kind != Kind::quickAddTask) {
            fail(error, QStringLiteral("--title goes with quick-add."));
            return std::nullopt;
        }
        request.title = parser.value(title);
    }
    return request;
}

QByteArray InstanceRequest::encode() const
{
    QJsonObject o { { QStringLiteral("kind"), kindName(kind) } };
    if (kind == Kind::url)
        o.insert(QStringLiteral("url"), url.toString(QUrl::FullyEncoded));
    // Unset minutes leave the key out, which decode() reads back as unset. With 25 the result is
    // {"kind":"start-focus","minutes":25}.
    if (kind == Kind::startFocus && minutes)
        o.insert(QStringLiteral("minutes"), *minutes);
    if (kind == Kind::quickAddTask)
        o.insert(QStringLiteral("title"), title);
    // The compact form has no line breaks, and one inside a title is escaped, so a request always
    // stays on a single line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<InstanceRequest> InstanceRequest::decode(const QByteArray& line)
{
    // Checked before parsing, so oversized input costs no JSON work; exactly maxEncodedSize bytes
    // still pass.
    if (line.size() > maxEncodedSize)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // A missing or non-string "kind" becomes an empty string, which matches no name and ends in
    // the refusal below.
    const std::optional<Kind> kind = kindFromName(o.value(QStringLiteral("kind")).toString());
    if (!kind)
        return std::nullopt;
    InstanceRequest request;
    request.kind = *kind;
    switch (*kind) {
    case Kind::activate:
    case Kind::openToday:
        break;
    case Kind::url: {
        const QJsonValue url = o.value(QStringLiteral("url"));
        if (!url.isString())
            return std::nullopt;
        request.url = QUrl(url.toString(), QUrl::StrictMode);
        if (!request.url.isValid())
            return std::nullopt;
        break;
    }
    case Kind::startFocus: {
        const QJsonValue minutes = o.value(QStringLiteral("minutes"));
        if (minutes.isDouble()) {
            const double m = minutes.toDouble();
            // JSON numbers arrive as doubles: 25.0 passes and 25.5 does not. The limit also keeps
            // the conversion to qint64 within range.
            if (m != std::floor(m) || std::abs(m) > 1e9)
                return std::nullopt;
            request.minutes = qint64(m);
        } else if (!minutes.isUndefined()) {
            // Only an absent key means "no minutes"; null or a string there refuses the whole
            // request.
            return std::nullopt;
        }
        break;
    }
    case Kind::quickAddTask: {
        const QJsonValue title = o.value(QStringLiteral("title"));
        if (!title.isString())
            return std::nullopt;
        request.title = title.toString();
        break;
    }
    }
    return request;
}

void InstanceRequest::deliver(
    const ShellNavigation& navigation, const UrlRouter& router, NotificationCenter& center) const
{
    switch (kind) {
    case Kind::activate:
        navigation.raise();
        return;
    case Kind::url:
        // The address goes to the router without a raise() here, unlike the other kinds, which
        // raise the window before anything is posted.
        router.handleIncomingURL(url);
        return;
    case Kind::startFocus:
        navigation.raise();
        systemShortcuts::postStartFocus(center, minutes);
        return;
    case Kind::openToday:
        navigation.raise();
        systemShortcuts::postOpenToday(center);
        return;
    case Kind::quickAddTask:
        navigation.raise();
        systemShortcuts::postQuickAddTask(center, title);
        return;
    }
}

} // namespace kavori
