/*
 * Turns a start's command line into an InstanceRequest and carries that request between processes
 * as one line of JSON. argumentsOf and argumentsForQt split argv between the program and Qt, and
 * fromArguments parses the program's share into a kind with its fields. encode writes a request
 * and decode reads it back, checking the fields it takes, since the line comes from another
 * process. The command line and the JSON share the kind names in kindName.
 */
#include "InstanceRequest.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <cmath>

namespace kavori {

namespace {

// These names are both the values of --action and the "kind" in the JSON line, so changing one
// breaks shortcuts that pass it and running instances that still expect the old name.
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

// Searches kindName backwards, so the two can't disagree on a name. The list of kinds is written
// out by hand: one missing from it could still be encoded, but decode and --action would refuse
// it.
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

// One set of options for parsing, for the help and version checks and for the help text, so an
// option added here and in addTo reaches all three.
struct Options {
    QCommandLineOption action { QStringLiteral("action"),
        QStringLiteral("Run a shortcut: start-focus, open-today or quick-add."), QStringLiteral("name") };
    QCommandLineOption minutes { QStringLiteral("minutes"),
        QStringLiteral("Minutes for start-focus, as the system shortcut passes them; the round uses the focus length "
                       "set in Settings."),
        QStringLiteral("count") };
    QCommandLineOption title { QStringLiteral("title"), QStringLiteral("Task for quick-add."), QStringLiteral("text") };
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show these options and end.") };
    QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the version and end.") };

    void addTo(QCommandLineParser& parser) const
    {
        parser.setApplicationDescription(QStringLiteral("Kavori, a calm study companion."));
        // "-title" is the option title, as Qt's own single-dash options are words, never the
        // letters t, i, t, l and e.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({ action, minutes, title, help, version });
        parser.addPositionalArgument(
            QStringLiteral("url"), QStringLiteral("A kavori: address to open."), QStringLiteral("[url]"));
    }
};

bool parsesWith(const QStringList& arguments, const QCommandLineOption Options::*option)
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    // An otherwise bad command line still shows the help it asks for.
    (void)parser.parse(arguments);
    return parser.isSet(options.*option);
}

} // namespace

// Tries three forms in turn: an address, no action at all, then a named action. The result has no
// id, activationToken or answerBy, as those don't come from the command line. *error is written
// only when none is returned.
std::optional<InstanceRequest> InstanceRequest::fromArguments(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    const QCommandLineOption& action = options.action;
    const QCommandLineOption& minutes = options.minutes;
    const QCommandLineOption& title = options.title;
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
    if (!parser.isSet(action)) {
        // An option of an action without it ("kavori -title Foo") is named, not ignored.
        if (parser.isSet(minutes) || parser.isSet(title)) {
            fail(error,
                parser.isSet(title) ? QStringLiteral("--title goes with quick-add.")
                                    : QStringLiteral("--minutes takes a whole number and goes with start-focus."));
            return std::nullopt;
        }
        return request;
    }
    const std::optional<Kind> kind = kindFromName(parser.value(action));
    // kindFromName also knows "url" and "activate", which decode needs, but neither is an action:
    // an address is a positional argument, and activate is what a start without arguments means.
    if (!kind || *kind == Kind::url || *kind == Kind::activate) {
        fail(error, QStringLiteral("Unknown action: %1").arg(parser.value(action)));
        return std::nullopt;
    }
    request.kind = *kind;
    if (parser.isSet(minutes)) {
        bool ok = false;
        const qint64 value = parser.value(minutes).toLongLong(&ok);
        // "--minutes 25" with start-focus passes; "2.5", an empty text or a number beyond 64 bits
        // leaves ok false. Zero and negative numbers are taken too, as the value isn't used as a
        // length.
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

namespace {

// Qt's own options, which the application object reads, and whether each takes a value. "title"
// is not among them: here it is the quick-add option, whatever the X11 platform would make of it.
std::optional<bool> qtOptionTakesValue(QStringView name)
{
    // Names are compared without dashes and with their case, and one in neither list belongs to
    // the program. An option put in the wrong list shifts the split by one argument: its value
    // would go to the program as a positional argument, or the program's next argument to Qt.
    static const QStringList withValue { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("display"), QStringLiteral("name"),
        QStringLiteral("visual"), QStringLiteral("geometry"), QStringLiteral("dialogs"),
        QStringLiteral("qmljsdebugger") };
    static const QStringList flags { QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("testability") };
    if (withValue.contains(name))
        return true;
    if (flags.contains(name))
        return false;
    return std::nullopt;
}

// Calls mine(i) for each of the program's own arguments, qt(i) for each of Qt's (an option and
// its value), the program name first among neither.
template <typename Mine, typename Theirs> void sortArguments(int argc, char** argv, Mine mine, Theirs qt)
{
    // For "kavori -platform xcb --title Foo", index 1 is Qt's and takes index 2 along as its
    // value, while 3 and 4 go to mine. With "-platform=xcb" the value is inside the argument, so
    // the next one is judged by itself.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(u'-') && argument != QStringLiteral("--")) {
            QStringView name = QStringView(argument).mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
            const qsizetype eq = name.indexOf(u'=');
            const bool inlineValue = eq >= 0;
            if (inlineValue)
                name = name.left(eq);
            if (const std::optional<bool> takesValue = qtOptionTakesValue(name)) {
                qt(i);
                if (*takesValue && !inlineValue && i + 1 < argc)
                    qt(++i);
                continue;
            }
        }
        mine(i);
    }
}

} // namespace

// The program name stays first because QCommandLineParser::parse takes the first entry for it and
// doesn't read it as an option or an address.
QStringList InstanceRequest::argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    if (argc > 0)
        arguments << QString::fromLocal8Bit(argv[0]);
    sortArguments(
        argc, argv, [&](int i) { arguments << QString::fromLocal8Bit(argv[i]); }, [](int) {});
    return arguments;
}

// From "kavori -style fusion --action open-today" this gives kavori, -style, fusion and the null
// pointer, so the count to hand to Qt is size() - 1, here 3. The pointers are argv's own, so argv
// must outlive their use.
std::vector<char*> InstanceRequest::argumentsForQt(int argc, char** argv)
{
    std::vector<char*> forQt;
    if (argc > 0)
        forQt.push_back(argv[0]);
    sortArguments(
        argc, argv, [](int) {}, [&](int i) { forQt.push_back(argv[i]); });
    forQt.push_back(nullptr);
    return forQt;
}

bool InstanceRequest::asksForHelp(const QStringList& arguments)
{
    return parsesWith(arguments, &Options::help);
}

bool InstanceRequest::asksForVersion(const QStringList& arguments)
{
    return parsesWith(arguments, &Options::version);
}

QString InstanceRequest::helpText()
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's name.
    const qsizetype end = text.indexOf(u' ', 7);
    // "Usage: " is seven characters long, so the name starts at index 7 and runs to the next
    // space. If the text starts otherwise, as a translated one may, it is left as it is.
    if (text.startsWith(QStringLiteral("Usage: ")) && end > 0)
        text.replace(7, end - 7, QStringLiteral("kavori"));
    return text;
}

// Optional fields that aren't set are left out, which decode reads as absent. A start-focus with
// 25 minutes and nothing else set becomes {"kind":"start-focus","minutes":25}. The length limit is
// applied by decode, not here.
QByteArray InstanceRequest::encode() const
{
    QJsonObject o { { QStringLiteral("kind"), kindName(kind) } };
    if (!activationToken.isEmpty())
        o.insert(QStringLiteral("activationToken"), activationToken);
    if (!id.isNull())
        o.insert(QStringLiteral("id"), id.toString(QUuid::WithoutBraces));
    if (kind == Kind::url)
        o.insert(QStringLiteral("url"), url.toString(QUrl::FullyEncoded));
    if (kind == Kind::startFocus && minutes)
        o.insert(QStringLiteral("minutes"), *minutes);
    // Written even when empty, since decode refuses a quick-add whose title is missing.
    if (kind == Kind::quickAddTask)
        o.insert(QStringLiteral("title"), title);
    if (answerBy)
        o.insert(QStringLiteral("answerBy"), *answerBy);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Reads the fields that all kinds share, then those of the request's own kind. A missing optional
// field is fine, but one of the wrong type makes the whole line invalid, so a malformed request is
// never served in part.
std::optional<InstanceRequest> InstanceRequest::decode(const QByteArray& line)
{
    if (line.size() > maxEncodedSize)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const std::optional<Kind> kind = kindFromName(o.value(QStringLiteral("kind")).toString());
    if (!kind)
        return std::nullopt;
    InstanceRequest request;
    request.kind = *kind;
    const QJsonValue token = o.value(QStringLiteral("activationToken"));
    if (token.isString())
        request.activationToken = token.toString();
    else if (!token.isUndefined())
        return std::nullopt;
    // Absent in what earlier versions send: such a request is served each time it arrives.
    const QJsonValue id = o.value(QStringLiteral("id"));
    if (id.isString()) {
        // fromString gives a null id for text that is no UUID. encode leaves a null id out, so a
        // null one here means a malformed line.
        request.id = QUuid::fromString(id.toString());
        if (request.id.isNull())
            return std::nullopt;
    } else if (!id.isUndefined()) {
        return std::nullopt;
    }
    if (const QJsonValue answerBy = o.value(QStringLiteral("answerBy")); answerBy.isDouble()) {
        const double ms = answerBy.toDouble();
        // 9e15 lies just below 2^53 (9007199254740992), up to which a double holds whole numbers
        // exactly, so the conversion to qint64 loses nothing.
        if (ms != std::floor(ms) || std::abs(ms) > 9e15)
            return std::nullopt;
        request.answerBy = qint64(ms);
    } else if (!answerBy.isUndefined()) {
        return std::nullopt;
    }
    // Fields of another kind aren't looked at: "minutes" in an open-today line neither fails it
    // nor reaches the request.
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
        // Any whole number the command line takes is handed on: the round uses the length set
        // in Settings, so the minutes are never a length to check here.
        const QJsonValue minutes = o.value(QStringLiteral("minutes"));
        if (const QVariant whole = minutes.toVariant(); whole.typeId() == QMetaType::LongLong) {
            request.minutes = whole.toLongLong();
        } else if (minutes.isDouble()) {
            const double m = minutes.toDouble();
            // 2^63: the first whole number a qint64 cannot hold.
            if (m != std::floor(m) || std::abs(m) >= 9223372036854775808.0)
                return std::nullopt;
            request.minutes = qint64(m);
        } else if (!minutes.isUndefined()) {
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

} // namespace kavori
