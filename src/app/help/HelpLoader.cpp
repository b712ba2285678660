/*
 * Turns a language and a folder into the help topics to show. loadTopics picks a file by
 * existence, reads it whole and parses it; a failure at any of these steps leads to the built-in
 * topics. Whichever list results then has the shortcuts in its summaries and bodies rewritten, so
 * callers get display-ready text. The functions share no state beyond two local statics, the
 * resource registration and the compiled shortcut pattern. Filtering is a separate step over a
 * list the caller already holds.
 */
#include "HelpLoader.h"

#include "app/ui/PlatformTexts.h"
#include "core/kit/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QRegularExpression>

// Resource initialisers live outside any namespace.
static void initHelpResources()
{
    Q_INIT_RESOURCE(kavori_help);
}

namespace kavori {

QString HelpLoader::resourceFolder()
{
    // The comma expression runs the initialiser and yields true, so initialising this static
    // registers the resources once, on the first call.
    static const bool registered = (initHelpResources(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/");
}

std::optional<QString> HelpLoader::resolveHelpURL(AppLanguage language, const QString& folder)
{
    // QDir takes an empty path as the current directory, so without this check a "Help" folder
    // there would be read.
    if (folder.isEmpty())
        return std::nullopt;
    const QDir root(folder);
    // The first file that exists wins, whatever it holds: a broken file in the user's language
    // leads to the built-in topics, not to the English file.
    for (const QString& name : { appLanguage::rawValue(language), QStringLiteral("en") }) {
        const QString path = root.filePath(QStringLiteral("Help/") + name + QStringLiteral(".json"));
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

std::optional<std::vector<HelpTopic>> HelpLoader::parseTopics(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Empty bytes count as a parse error, so an empty file ends here too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // A missing key gives an undefined value, which the array check also rejects.
    const QJsonValue list = document.object().value(QStringLiteral("topics"));
    if (!list.isArray())
        return std::nullopt;
    const QJsonArray elements = list.toArray();
    // One element of another kind makes the whole file unusable.
    for (const QJsonValue& element : elements) {
        if (!element.isObject())
            return std::nullopt;
    }
    std::vector<HelpTopic> topics;
    for (const QJsonValue& element : elements) {
        const QJsonObject o = element.toObject();
        const QJsonValue id = o.value(QStringLiteral("id"));
        const QJsonValue title = o.value(QStringLiteral("title"));
        // Milder than the check above: a missing or non-text id or title drops only this topic.
        // Empty strings pass.
        if (!id.isString() || !title.isString())
            continue;
        HelpTopic topic { id.toString(), title.toString(), o.value(QStringLiteral("summary")).toString(), {} };
        const QJsonValue body = o.value(QStringLiteral("body"));
        // A non-empty body wins over steps. Otherwise the steps become a bulleted body: ["Open",
        // "Type"] gives "• Open\n• Type".
        if (body.isString() && !body.toString().isEmpty()) {
            topic.body = body.toString();
        } else if (const QJsonValue steps = o.value(QStringLiteral("steps")); steps.isArray()) {
            QStringList lines;
            bool allText = true;
            for (const QJsonValue& step : steps.toArray()) {
                if (!step.isString()) {
                    // One step that is not text discards them all; the topic is still listed, with
                    // an empty body.
                    allText = false;
                    break;
                }
                lines.append(QStringLiteral("• ") + step.toString());
            }
            if (allText)
                topic.body = lines.join(QLatin1Char('\n'));
        }
        topics.push_back(std::move(topic));
    }
    // Reached with an empty list or when every element was skipped; reporting none lets loadTopics
    // fall back.
    if (topics.empty())
        return std::nullopt;
    return topics;
}

// Copies the text piece by piece, swapping each match for its native form. In "Press Ctrl+D for"
// the match spans 6 to 12, so "Press " is copied, then the shortcut, then " for". "Ctrl+Delete"
// stays as written, because a letter follows the D.
QString HelpLoader::withNativeShortcuts(const QString& text, bool rightToLeft)
{
    // A modifier or more, then one key that no letter or digit follows: "Ctrl+2)" names Ctrl+2.
    static const QRegularExpression combination(
        QStringLiteral("(?:(?:Ctrl|Shift|Alt|Meta)\\+)+(?:[A-Z0-9]|,|\\[|\\])(?![A-Za-z0-9])"));
    QString out;
    qsizetype done = 0;
    for (auto it = combination.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // PortableText reads the English key names whatever the system language; a combination
        // that does not parse is kept as written.
        const QKeySequence keys = QKeySequence::fromString(match.captured(0), QKeySequence::PortableText);
        QString shown = keys.isEmpty() ? match.captured(0) : PlatformTexts::shortcut(keys);
        if (rightToLeft)
            shown = PlatformTexts::readLeftToRight(shown);
        out += QStringView(text).mid(done, match.capturedStart(0) - done);
        out += shown;
        done = match.capturedEnd(0);
    }
    // The tail after the last match, or the whole text when nothing matched.
    out += QStringView(text).mid(done);
    return out;
}

std::vector<HelpTopic> HelpLoader::loadTopics(AppLanguage language, const QString& folder)
{
    // The lambda gives every failure its own early return while the rewriting below still runs
    // over the result.
    std::vector<HelpTopic> topics = [&] {
        const std::optional<QString> path = resolveHelpURL(language, folder);
        if (!path)
            return builtInTopics();
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            return builtInTopics();
        const QByteArray bytes = file.readAll();
        // readAll returns whatever it got before an error, so only this check tells a partly read
        // file from a complete one.
        if (file.error() != QFileDevice::NoError)
            return builtInTopics();
        return parseTopics(bytes).value_or(builtInTopics());
    }();
    const bool rightToLeft = appLanguage::isRightToLeft(language);
    for (HelpTopic& topic : topics) {
        topic.summary = withNativeShortcuts(topic.summary, rightToLeft);
        topic.body = withNativeShortcuts(topic.body, rightToLeft);
    }
    return topics;
}

// The texts are English for every language, as they do not go through tr(). Their shortcuts are in
// the portable form because loadTopics rewrites them like those of a file.
std::vector<HelpTopic> HelpLoader::builtInTopics()
{
    return {
        { QStringLiteral("focus"), QStringLiteral("Focus timer & menu bar"),
            QStringLiteral("Keep a calm countdown in your desktop’s tray."),
            QStringLiteral(
                "Start a 15, 25, or 50 minute round from Today, Focus, or the tray popover. Press Ctrl+D for "
                "Desk display or Ctrl+Shift+P to start/pause from anywhere.") },
        { QStringLiteral("quick-add"), QStringLiteral("Quick-add tasks"),
            QStringLiteral("Type dates, durations and subjects inline."),
            QStringLiteral("Example: \"Review organic chemistry tomorrow 40m #Chemistry !high\". Kavori files it "
                           "automatically.") },
        { QStringLiteral("notes"), QStringLiteral("Notes on your computer"),
            QStringLiteral("Read tablet handwriting, type notes, study flashcards, export PDF."),
            QStringLiteral(
                "Your notebooks sync from your Kavori account. Open any notebook to read ink strokes cleanly, "
                "add typed text boxes, study flashcards, or export a PDF.") },
    };
}

std::vector<HelpTopic> HelpLoader::filter(const std::vector<HelpTopic>& topics, const QString& query)
{
    // Query and fields are folded alike, or case would matter. The needle is matched as one piece
    // within a single field, so two words that stand apart in the text do not match together.
    const QString needle = text::folded(text::trimmed(query));
    if (needle.isEmpty())
        return topics;
    std::vector<HelpTopic> kept;
    for (const HelpTopic& topic : topics) {
        if (text::folded(topic.title).contains(needle) || text::folded(topic.summary).contains(needle)
            || text::folded(topic.body).contains(needle))
            kept.push_back(topic);
    }
    return kept;
}

} // namespace kavori
