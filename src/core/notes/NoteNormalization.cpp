/*
 * Brings loosely written identifiers, cover names, colours and template names into fixed forms,
 * and checks file names. The functions keep no state and report no errors: unknown input yields a
 * default, the caller's fallback or the input itself, depending on the function. Cover and
 * template lookups trim and fold their input before comparing, and both cover functions share one
 * table.
 */
#include "NoteNormalization.h"

#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <QTextBoundaryFinder>
#include <array>

namespace kavori {

using namespace Qt::StringLiterals;

namespace {

// One cover: its name, the single colour written for it, and the several shades that are read back
// as that name.
struct Cover {
    QLatin1StringView name;
    QLatin1StringView written;
    std::array<QLatin1StringView, 3> readAs; // lower case; unused slots empty
};

// The first row is the fallback of both lookups, so its place matters. Each written colour must
// also stand in its own row's list in lower case, or a saved cover would come back as terracotta.
const std::array<Cover, 6> covers = { {
    { "terracotta"_L1, "#B84A39"_L1, { "#b84a39"_L1, "#b83b2c"_L1, "#c65d47"_L1 } },
    { "olive"_L1, "#5A6E4E"_L1, { "#5a6e4e"_L1, "#5b6e52"_L1, "#4e6b52"_L1 } },
    { "blue"_L1, "#3D6B88"_L1, { "#3d6b88"_L1, "#286588"_L1, "#3a6682"_L1 } },
    { "cream"_L1, "#E6DEC8"_L1, { "#e6dec8"_L1, "#f3efe4"_L1, "#ede6d6"_L1 } },
    { "slate"_L1, "#4A525A"_L1, { "#4a525a"_L1, "#3d434a"_L1, {} } },
    { "lilac"_L1, "#7B6894"_L1, { "#7b6894"_L1, "#7e6b96"_L1, {} } },
} };

bool isAsciiAlnum(QChar c)
{
    // Spelled out because QChar's own letter and digit tests accept characters of other scripts
    // too.
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isAsciiHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// "#" and six hex digits. Only ASCII digits count: the service and every renderer read the
// colour as ASCII, so full-width look-alikes would reach them as an unreadable colour.
bool isHexColour(const QString& s)
{
    // The length test comes first so that front() and the fixed indexes below stay within the
    // string.
    if (s.size() != 7 || s.front() != u'#')
        return false;
    for (qsizetype i = 1; i < 7; ++i) {
        if (!isAsciiHexDigit(s.at(i)))
            return false;
    }
    return true;
}

} // namespace

QString sanitizeNoteIdentifier(const QString& identifier, const QString& fallbackPrefix)
{
    QString safe;
    safe.reserve(identifier.size());
    if (!identifier.isEmpty()) {
        // Walking by grapheme turns an "e" followed by a combining accent into one "-" instead of
        // "e-". "Käse 1" becomes "K-se-1".
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, identifier);
        qsizetype start = 0;
        qsizetype end = 0;
        while ((end = finder.toNextBoundary()) != -1) {
            const bool single = end - start == 1;
            const QChar c = identifier.at(start);
            safe.append(single && isAsciiAlnum(c) ? c : QChar(u'-'));
            start = end;
        }
    }
    qsizetype first = 0;
    qsizetype last = safe.size();
    while (first < last && safe.at(first) == u'-')
        ++first;
    while (last > first && safe.at(last - 1) == u'-')
        --last;
    if (last > first)
        return safe.mid(first, std::min<qsizetype>(last - first, 64));
    return fallbackPrefix + u'-' + newUuidText().left(8);
}

QString notebookCoverHex(const QString& coverOrColour)
{
    const QString trimmed = text::trimmed(coverOrColour);
    // A valid colour passes through even when no cover has it, so "#123456" is written as it is,
    // yet normalizeNotebookCoverName reads it back as terracotta.
    if (isHexColour(trimmed))
        return trimmed.toUpper();
    const QString lower = text::folded(trimmed);
    for (const Cover& cover : covers) {
        if (lower == cover.name)
            return cover.written;
    }
    return covers.front().written;
}

QString normalizeNotebookCoverName(const QString& coverOrColour)
{
    const QString lower = text::folded(text::trimmed(coverOrColour));
    for (const Cover& cover : covers) {
        if (lower == cover.name)
            return cover.name;
        for (QLatin1StringView colour : cover.readAs) {
            // Without the empty test, blank input would match the unused slot of slate instead of
            // falling through to terracotta.
            if (!colour.isEmpty() && lower == colour)
                return cover.name;
        }
    }
    return covers.front().name;
}

QString serverNoteTemplate(const QString& desktopTemplate)
{
    const QString trimmed = text::trimmed(desktopTemplate);
    const QString lower = text::folded(trimmed);
    if (lower == "blank"_L1 || lower == "plain"_L1)
        return u"plain"_s;
    if (lower == "dotted"_L1 || lower == "dots"_L1)
        return u"dots"_s;
    if (lower == "grid"_L1)
        return u"grid"_s;
    if (lower == "ruled"_L1 || lower == "lined"_L1 || trimmed.isEmpty())
        return u"ruled"_s;
    // An unknown template goes out trimmed but with its case kept, whereas displayNoteTemplate
    // returns unknown names untrimmed.
    return trimmed;
}

QString displayNoteTemplate(const QString& serverTemplate)
{
    const QString lower = text::folded(text::trimmed(serverTemplate));
    if (lower == "plain"_L1 || lower == "blank"_L1)
        return u"blank"_s;
    if (lower == "dots"_L1 || lower == "dotted"_L1)
        return u"dotted"_s;
    if (lower == "grid"_L1)
        return u"grid"_s;
    if (lower == "ruled"_L1 || lower == "lined"_L1)
        return u"ruled"_s;
    return serverTemplate;
}

QString sanitizeHexColor(const QString& colour, const QString& fallback)
{
    const QString trimmed = text::trimmed(colour);
    // The fallback is returned unchecked, so the caller must pass a usable one.
    return isHexColour(trimmed) ? trimmed.toUpper() : fallback;
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "."_L1 && name != ".."_L1 && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(u'\0'));
}

} // namespace kavori
