#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// What one start of the program asks of the application: show itself, open a "kavori" URL, or
// run one of the three system shortcuts. A second start hands it to the running instance.
struct InstanceRequest {
    enum class Kind { activate, url, startFocus, openToday, quickAddTask };

    Kind kind = Kind::activate;
    QUrl url; // url
    // startFocus: the minutes the start named, carried as the system shortcut carries them; a
    // round always has the configured length.
    std::optional<qint64> minutes;
    QString title; // quickAddTask
    // The desktop's token for raising a window on behalf of the start that made this request;
    // empty when the desktop gave none.
    QString activationToken;
    // Made once by the start that sends the request, which may send it more than once while the
    // running app is slow to answer: the app serves one identity once. Null from older senders.
    QUuid id;
    // How long its sender waits for the answer to this sending, as a time of the system's
    // monotonic clock in milliseconds, which every process of the machine shares: an app that
    // reads the request later does not serve it, as its sender has given up and said so. None
    // from older senders.
    std::optional<qint64> answerBy;

    bool operator==(const InstanceRequest&) const = default;

    // From the program's arguments (the program name first): "kavori [URL]",
    // "kavori --action start-focus [--minutes N]", "--action open-today",
    // "--action quick-add [--title TEXT]"; a single dash reads as two ("-title"). Bad arguments
    // give none and a message in *error.
    static std::optional<InstanceRequest> fromArguments(const QStringList& arguments, QString* error = nullptr);

    // The program's arguments exactly as started. Read before the application object exists:
    // the X11 platform takes "--title", "--name" and "--display" out of argv.
    static QStringList argumentsOf(int argc, char** argv);
    // The arguments meant for Qt, for the application object: the program name and Qt's own
    // options with their values, none of the program's own (the X11 platform would read
    // "--title" as the first window's title). Points into argv, ends with a null pointer that
    // the count leaves out.
    static std::vector<char*> argumentsForQt(int argc, char** argv);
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
