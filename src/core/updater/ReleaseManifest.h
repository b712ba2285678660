#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// What the update feed says about the latest release. Strict about types: a wrong type or a
// missing version or url makes the whole manifest unreadable.
struct ReleaseManifest {
    QString version;
    std::optional<qint64> build;
    // The minimum version of the system the releases were first built for: read and kept, it
    // says nothing about this one.
    std::optional<QString> minMacOS;
    QString url;
    std::optional<QString> sha256;
    std::optional<qint64> sizeBytes;
    std::optional<std::vector<QString>> notes;

    bool operator==(const ReleaseManifest&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("version", s.version);
        io("build", s.build);
        io("minMacOS", s.minMacOS);
        io("url", s.url);
        io("sha256", s.sha256);
        io("sizeBytes", s.sizeBytes);
        io("notes", s.notes);
    }
};

} // namespace kavori
