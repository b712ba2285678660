#pragma once

#include "HelpTopic.h"
#include "core/workspace/AppLanguage.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// Finds and reads the help topics of an interface language: one JSON file per language in the
// folder "Help" of the application's resources, English as the fallback file and three built-in
// topics when no file yields a usable topic. Never reports a problem: every one ends in the
// built-in topics.
class HelpLoader {
public:
    // The application's resource folder: the help files compiled into the program.
    static QString resourceFolder();

    // The help file to read for the language: its own file, else the English one, else none.
    // Only existence decides; an empty folder gives none.
    static std::optional<QString> resolveHelpURL(AppLanguage language, const QString& folder = resourceFolder());
    // The topics to show; never empty.
    static std::vector<HelpTopic> loadTopics(AppLanguage language, const QString& folder = resourceFolder());
    // The text with every shortcut it names in the files' form ("Ctrl+Shift+P", "Ctrl+,") written
    // as the menus write it in the interface language ("Strg+Umschalt+P" in German), set to read
    // left to right when the language reads right to left.
    static QString withNativeShortcuts(const QString& text, bool rightToLeft);
    // The topics of one file's bytes: none when the file is unusable or yields no topic.
    static std::optional<std::vector<HelpTopic>> parseTopics(const QByteArray& bytes);
    // The topics that stand in when no file yields any: focus, quick-add, notes.
    static std::vector<HelpTopic> builtInTopics();
    // The topics whose title, summary or body holds the trimmed query, ignoring case; all of
    // them for an empty query.
    static std::vector<HelpTopic> filter(const std::vector<HelpTopic>& topics, const QString& query);
};

} // namespace kavori
