#pragma once

#include <QList>
#include <QString>

namespace kavori {

// One stretch of a Markdown paragraph in one style. The text is shown as it is, never read as
// markup.
struct MarkdownRun {
    QString text;
    bool emphasis = false;
    bool strong = false;
    bool code = false;
    // The link target when it is one the reader may open (http, https, mailto); empty otherwise,
    // so an unsafe link shows as its plain text.
    QString link;

    bool operator==(const MarkdownRun&) const = default;
};

// The inline part of Markdown only: emphasis, strong emphasis, code spans, links, autolinks and
// backslash escapes. Block syntax (lists, quotes, fences) stays as typed, and white space and line
// breaks are kept. Unclosed markers are shown as typed.
namespace inlineMarkdown {

QList<MarkdownRun> parse(const QString& source);
// http, https and mailto targets, the scheme compared without case; anything else (file:,
// kavori:, javascript:, a relative path) is not opened.
bool isSafeLinkTarget(const QString& target);

} // namespace inlineMarkdown
} // namespace kavori
