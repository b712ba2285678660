#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <optional>

namespace kavori {

// What one start of the program asks of the application: show itself, open a "kavori" URL, or
// run one of the three system shortcuts. A second start hands it to the running instance.
struct InstanceRequest {
    enum class Kind { activate, url, startFocus, openToday, quickAddTask };

    Kind kind = Kind::activate;
    QUrl url; // url
    std::optional<qint64> minutes; // startFocus
    QString title; // quickAddTask
    // The desktop's token for raising a window on behalf of the start that made this request;
    // empty when the desktop gave none.
    QString activationToken;
    // Made once by the start that sends the request, which may send it more than once while the
    // running app is slow to answer: the app serves one identity once. Null from older senders.
    QUuid id;

    bool operator==(const InstanceRequest&) const = default;

    // From the program's arguments (the program name first): "kavori [URL]",
    // "kavori --action start-focus [--minutes N]", "--action open-today",
    // "--action quick-add [--title TEXT]". Bad arguments give none and a message in *error.
    static std::optional<InstanceRequest> fromArguments(const QStringList& arguments, QString* error = nullptr);

    // The program's arguments exactly as started. Read before the application object exists:
    // the X11 platform takes "--title", "--name" and "--display" out of argv.
    static QStringList argumentsOf(int argc, char** argv);
    // Whether the arguments ask for the usage text ("-h", "--help") or the version ("-v",
    // "--version"), and the texts to print.
    static bool asksForHelp(const QStringList& arguments);
    static bool asksForVersion(const QStringList& arguments);
    static QString helpText();

    // One line of compact JSON (no line break inside), and back. Anything malformed or longer
    // than maxEncodedSize gives none.
    QByteArray encode() const;
    static std::optional<InstanceRequest> decode(const QByteArray& line);
    static constexpr qsizetype maxEncodedSize = 16 * 1024;
};

} // namespace kavori
