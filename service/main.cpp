// kavori-service: the local account service on loopback.
#include "core/kit/Heap.h"
#include "service/server/LocalService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <cstdio>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <termios.h>
#include <unistd.h>

namespace {

// Reads one line from standard input without echo when it is a terminal: the password never
// appears on the command line, in the shell history or on screen.
QString readPassword(const QString& prompt)
{
    QTextStream out(stdout);
    QTextStream in(stdin);
    // Input that is piped or redirected has no echo to switch off, so the prompt and both terminal
    // changes are skipped and the line is just read.
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved {};
    if (terminal) {
        // The prompt ends without a newline, so it is flushed to be on screen before the read
        // blocks.
        out << prompt << Qt::flush;
        ::tcgetattr(STDIN_FILENO, &saved);
        // The change is made on a copy: the settings in saved must stay untouched, because they
        // are what is put back after the read.
        termios quiet = saved;
        // Only ECHO is cleared. Line mode stays as it was, so Enter still ends the input.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // The line comes back without its line ending. Input that has already ended gives a null
    // string, which is returned like any other line.
    const QString line = in.readLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The Enter that was typed did not echo either, so this moves later output off the
        // prompt's line.
        out << Qt::endl;
    }
    return line;
}

} // namespace

// Exit codes: 2 for an option value out of range, 1 when the account cannot be saved or the
// service cannot start, 0 after --add-user; otherwise the event loop's own.
int main(int argc, char* argv[])
{
    // Request bodies and notebooks of tens of megabytes come and go: each is given back to the
    // system once it is freed, so the service's memory follows what it holds.
    kavori::heap::configureForLargeDocuments();
#if defined(__GLIBC__)
    // But many small requests are served at once on the pool's threads: with the app's two heaps
    // they wait on each other's locks, and a heap's free top handed back at every small request
    // is asked for again at the next. What large work frees is given back after it explicitly.
    mallopt(M_ARENA_MAX, 8);
    // In bytes: 16 MiB of free space may stay at the top of a heap before it is trimmed. For one
    // parameter mallopt keeps the last value set, so these calls come after the general heap
    // setup.
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavori-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kavori's local account service (HTTPS on loopback)."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8443)."),
        QStringLiteral("N"), QStringLiteral("8443"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Data folder (default: kavori-service in the user's data folder)."), QStringLiteral("DIR"));
    const QCommandLineOption releasesOption(
        QStringLiteral("releases"), QStringLiteral("Folder of application releases to offer."), QStringLiteral("DIR"));
    const QCommandLineOption addUserOption(QStringLiteral("add-user"),
        QStringLiteral("Create (or reset) a password account; the password is read from standard input."),
        QStringLiteral("EMAIL"));
    const QCommandLineOption nameOption(
        QStringLiteral("name"), QStringLiteral("Display name for --add-user."), QStringLiteral("NAME"));
    const QCommandLineOption adminOption(
        QStringLiteral("admin"), QStringLiteral("Make the --add-user account an administrator."));
    const QCommandLineOption aiEndpointOption(QStringLiteral("ai-endpoint"),
        QStringLiteral("OpenAI-compatible chat-completions URL for AI help (e.g. a local model server)."),
        QStringLiteral("URL"));
    const QCommandLineOption aiModelOption(
        QStringLiteral("ai-model"), QStringLiteral("Model name to ask the AI endpoint for."), QStringLiteral("NAME"));
    const QCommandLineOption shareDaysOption(QStringLiteral("share-link-days"),
        QStringLiteral("Days a new notebook share link works (default 0: until it is revoked)."),
        QStringLiteral("DAYS"), QStringLiteral("0"));
    const QCommandLineOption idleOption(QStringLiteral("idle-timeout"),
        QStringLiteral("Seconds a connection may go without progress before it is closed (default 20)."),
        QStringLiteral("SECONDS"), QStringLiteral("20"));
    parser.addOptions({ portOption, dataOption, releasesOption, addUserOption, nameOption, adminOption,
        aiEndpointOption, aiModelOption, shareDaysOption, idleOption });
    // For --help or an unknown option this prints and ends the process, so nothing below runs in
    // those cases.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool portOk = false;
    // Text that is no number also converts to 0, and portOk tells the failure. The upper bound
    // keeps the later quint16 cast exact: 65536 would wrap to 0.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535) {
        err << "The port must be a number from 1 to 65535." << Qt::endl;
        return 2;
    }
    QString dataDir = parser.value(dataOption);
    if (dataDir.isEmpty()) {
        // The generic location does not include the application's name, so the folder is added
        // here. An empty --data value ends up here too.
        dataDir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                      .filePath(QStringLiteral("kavori-service"));
    }

    QUrl aiEndpoint;
    if (parser.isSet(aiEndpointOption)) {
        // Strict mode rejects a malformed URL instead of repairing it.
        aiEndpoint = QUrl(parser.value(aiEndpointOption), QUrl::StrictMode);
        // Validity alone is not enough: "localhost:8080/v1" parses with "localhost" as its scheme
        // and no host, and is refused here.
        if (!aiEndpoint.isValid() || aiEndpoint.host().isEmpty()
            || (aiEndpoint.scheme() != u"http" && aiEndpoint.scheme() != u"https")) {
            err << "The AI endpoint must be an http or https URL." << Qt::endl;
            return 2;
        }
    }

    bool daysOk = false;
    // 0 is a real choice (until revoked), so daysOk is needed to tell it from text that failed to
    // convert to 0.
    const int shareDays = parser.value(shareDaysOption).toInt(&daysOk);
    if (!daysOk || shareDays < 0 || shareDays > 3650) {
        err << "The share link days must be a number from 0 to 3650." << Qt::endl;
        return 2;
    }

    bool idleOk = false;
    const int idleSeconds = parser.value(idleOption).toInt(&idleOk);
    if (!idleOk || idleSeconds < 1 || idleSeconds > 3600) {
        err << "The idle timeout must be a number of seconds from 1 to 3600." << Qt::endl;
        return 2;
    }

    // The values are matched to the members of Options by position, so their order must follow its
    // declaration.
    kavori::service::LocalService::Options options { dataDir, quint16(port), parser.value(releasesOption), nullptr,
        aiEndpoint, parser.value(aiModelOption), shareDays };
    // At the limit of 3600 seconds this is 3,600,000, well within an int.
    options.idleTimeoutMs = idleSeconds * 1000;
    kavori::service::LocalService service(options);

    // The account is added without start() or the event loop. All options were checked before
    // this, so a bad --port stops --add-user as well.
    if (parser.isSet(addUserOption)) {
        const QString password = readPassword(QStringLiteral("Password for %1: ").arg(parser.value(addUserOption)));
        QString error;
        if (!service.addPasswordUser(
                parser.value(addUserOption), password, parser.value(nameOption), parser.isSet(adminOption), &error)) {
            err << error << Qt::endl;
            return 1;
        }
        out << "Password account " << parser.value(addUserOption) << " is ready in " << service.options().dataDir
            << Qt::endl;
        return 0;
    }

    QString error;
    if (!service.start(&error)) {
        err << error << Qt::endl;
        return 1;
    }
    out << "Kavori account service at " << service.baseUrl().toString() << Qt::endl
        << "  data:        " << service.options().dataDir << Qt::endl
        << "  CA to trust: " << service.caCertificatePath() << Qt::endl
        << "  mailbox:     " << service.mailboxPath() << " (sign-in codes are printed here too)" << Qt::endl
        << "  AI help:     "
        << (aiEndpoint.isEmpty() ? QStringLiteral("off (--ai-endpoint URL turns it on)")
                                 : aiEndpoint.toString(QUrl::RemoveUserInfo))
        << Qt::endl
        << "  share links: "
        << (shareDays > 0 ? QStringLiteral("work for %1 days").arg(shareDays) : QStringLiteral("work until revoked"))
        << Qt::endl;
    // Blocks until the application quits. The service is declared after app, so it is destroyed
    // first, while the application object still exists.
    return app.exec();
}
