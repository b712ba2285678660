#include "SystemdUserTimers.h"

#include "DataFolder.h"
#include "core/kit/Async.h"
#include "core/kit/AtomicFile.h"

#include <QCoreApplication>
#include <QCoroProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>
#include <vector>

namespace kavori {

namespace {

const QString unitPrefix = QStringLiteral("kavori-reminder-");
const QString showOption = QStringLiteral("--show-reminder");

const QString systemctlName = QStringLiteral("systemctl");
const QString userOption = QStringLiteral("--user");
const QString stopCommand = QStringLiteral("stop");
const QString resetFailedCommand = QStringLiteral("reset-failed");
const QString reloadCommand = QStringLiteral("daemon-reload");
const QString startCommand = QStringLiteral("start");
const QString restartCommand = QStringLiteral("restart");

QCoro::Task<int> runSystemctl(QStringList arguments)
{
    const QString program = QStandardPaths::findExecutable(systemctlName);
    if (program.isEmpty())
        co_return -1;
    arguments.prepend(userOption);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    auto run = qCoro(process);
    if (!co_await run.start(program, arguments))
        co_return -1;
    co_await run.waitForFinished(30'000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
        co_return -1;
    }
    co_return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void warnFailed(const QStringList& arguments, int code)
{
    qWarning("Kavori reminders: systemctl --user %s ended with %d", qPrintable(arguments.join(QLatin1Char(' '))), code);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

using StagedFiles = std::vector<std::unique_ptr<AtomicFile>>;

// Writes the file in full beside its place, unless it already holds exactly these bytes; false
// when it cannot be. Checked to the disk: a notice cut short on a full disk would leave the timer
// nothing to show while the app believes the desktop has the reminder.
bool stage(StagedFiles& staged, const QString& path, const QByteArray& bytes)
{
    if (QFileInfo::exists(path) && readAll(path) == bytes)
        return true;
    auto file = std::make_unique<AtomicFile>(path);
    if (!file->open() || !file->write(bytes))
        return false;
    staged.push_back(std::move(file));
    return true;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// "command unit…"; built outside the coroutines, where GCC 12 mishandles initializer lists.
QStringList commandFor(const QString& command, const QStringList& units = {})
{
    QStringList arguments { command };
    arguments += units;
    return arguments;
}

QStringList timerUnits(const QSet<QString>& identifiers)
{
    QStringList units;
    for (const QString& id : identifiers)
        units.append(SystemdUserTimers::unitName(id) + QStringLiteral(".timer"));
    units.sort();
    return units;
}

} // namespace

SystemdUserTimers::SystemdUserTimers(Paths paths, Systemctl systemctl, QObject* parent)
    : QObject(parent)
    , m_paths(std::move(paths))
    , m_systemctl(systemctl ? std::move(systemctl) : Systemctl(&runSystemctl))
{
}

SystemdUserTimers* SystemdUserTimers::forThisUser()
{
    static const std::unique_ptr<SystemdUserTimers> timers = []() -> std::unique_ptr<SystemdUserTimers> {
        // Tests never touch the user's real units.
        if (QStandardPaths::isTestModeEnabled() || !userManagerRuns(qEnvironmentVariable("XDG_RUNTIME_DIR"))
            || QStandardPaths::findExecutable(QStringLiteral("systemctl")).isEmpty())
            return nullptr;
        auto made = std::make_unique<SystemdUserTimers>(defaultPaths());
        made->resume();
        return made;
    }();
    return timers.get();
}

SystemdUserTimers::Paths SystemdUserTimers::defaultPaths()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    // systemd keeps the persistent timers' stamps in the user's data folder, beside ours.
    const QString data = QFileInfo(dataFolder::path()).absolutePath();
    return { config + QStringLiteral("/systemd/user"), dataFolder::filePath(u"reminders"),
        QCoreApplication::applicationFilePath(), data + QStringLiteral("/systemd/timers") };
}

bool SystemdUserTimers::userManagerRuns(const QString& runtimeFolder)
{
    return !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + QStringLiteral("/systemd/private"));
}

bool SystemdUserTimers::isValidIdentifier(const QString& identifier)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]{0,99}$"));
    return valid.match(identifier).hasMatch();
}

QString SystemdUserTimers::unitName(const QString& identifier)
{
    return unitPrefix + identifier;
}

QString SystemdUserTimers::execProgram(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return {};
    // systemd refuses a program whose path holds quotes or backslashes.
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control || c == u'"' || c == u'\'' || c == u'\\')
            return {};
    }
    // Specifiers are read in the program's path, variables are not (a "$" stays as it is).
    QString quoted = path;
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString SystemdUserTimers::timerPath(const QString& identifier) const
{
    return m_paths.unitFolder + QLatin1Char('/') + unitName(identifier) + QStringLiteral(".timer");
}

QString SystemdUserTimers::servicePath(const QString& identifier) const
{
    return m_paths.unitFolder + QLatin1Char('/') + unitName(identifier) + QStringLiteral(".service");
}

QString SystemdUserTimers::wantsPath(const QString& identifier) const
{
    return m_paths.unitFolder + QStringLiteral("/timers.target.wants/") + unitName(identifier)
        + QStringLiteral(".timer");
}

QString SystemdUserTimers::noticePath(const QString& identifier) const
{
    return m_paths.noticeFolder + QLatin1Char('/') + identifier + QStringLiteral(".json");
}

QString SystemdUserTimers::stampPath(const QString& identifier) const
{
    return m_paths.stampFolder + QStringLiteral("/stamp-") + unitName(identifier) + QStringLiteral(".timer");
}

bool SystemdUserTimers::scheduleOnce(const Notice& notice, const QDateTime& at)
{
    if (!at.isValid())
        return false;
    const QDateTime utc = at.toUTC();
    return write(notice, utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC"), false);
}

bool SystemdUserTimers::scheduleDaily(const Notice& notice, int hour, int minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return false;
    return write(notice, QStringLiteral("*-*-* %1:%2:00").arg(twoDigits(hour), twoDigits(minute)), true);
}

bool SystemdUserTimers::write(const Notice& notice, const QString& calendar, bool daily)
{
    const QString& id = notice.identifier;
    const QString program = execProgram(m_paths.program);
    if (!isValidIdentifier(id) || program.isEmpty())
        return false;
    const QByteArray noticeJson = QJsonDocument(QJsonObject {
                                                    { QStringLiteral("identifier"), id },
                                                    { QStringLiteral("title"), notice.title },
                                                    { QStringLiteral("body"), notice.body },
                                                    { QStringLiteral("daily"), daily },
                                                })
                                      .toJson(QJsonDocument::Compact);
    const QString description = QStringLiteral("Description=Kavori reminder %1\n").arg(id);
    QString timer = QStringLiteral("[Unit]\n") + description + QStringLiteral("\n[Timer]\nOnCalendar=") + calendar
        + QStringLiteral("\nPersistent=true\nAccuracySec=1s\n");
    // A one-shot timer ends with its one run, so the next login does not start it again.
    if (!daily)
        timer += QStringLiteral("RemainAfterElapse=no\n");
    timer += QStringLiteral("\n[Install]\nWantedBy=timers.target\n");
    const QString service = QStringLiteral("[Unit]\n") + description
        + QStringLiteral("\n[Service]\nType=oneshot\nExecStart=%1 %2 %3\n").arg(program, showOption, id);

    // A reminder's files are all written in full before any is renamed into place: a replacement
    // that cannot be written (a full disk) leaves the earlier reminder as it was.
    StagedFiles staged;
    if (!QDir().mkpath(m_paths.noticeFolder)
        || !QDir().mkpath(m_paths.unitFolder + QStringLiteral("/timers.target.wants"))
        || !stage(staged, noticePath(id), noticeJson) || !stage(staged, servicePath(id), service.toUtf8())
        || !stage(staged, timerPath(id), timer.toUtf8()))
        return false;
    bool changed = !staged.empty();
    const bool existed = QFileInfo::exists(timerPath(id));
    for (const std::unique_ptr<AtomicFile>& file : staged) {
        if (file->commit())
            continue;
        // Only a rename or a sync failed, once every file was whole on the disk. A new reminder
        // goes whole; an earlier one is loaded as it now stands.
        if (existed) {
            m_toRestart.insert(id);
            m_reload = true;
            requestFlush();
        } else {
            remove(id);
        }
        return false;
    }
    // Enabled the way "systemctl enable" does it, so the timer comes back at the next login.
    const QString wants = wantsPath(id);
    if (QFileInfo(wants).symLinkTarget() != timerPath(id)) {
        QFile::remove(wants);
        if (!QFile::link(timerPath(id), wants)) {
            // A timer that would not come back at the next login is no reminder.
            remove(id);
            return false;
        }
        changed = true;
    }
    if (changed) {
        m_toStop.remove(id);
        m_toRestart.insert(id);
        m_reload = true;
        requestFlush();
    }
    return true;
}

void SystemdUserTimers::dropFiles(const QString& identifier)
{
    QFile::remove(wantsPath(identifier));
    QFile::remove(timerPath(identifier));
    QFile::remove(servicePath(identifier));
    QFile::remove(noticePath(identifier));
    // Would otherwise pile up, one per reminder ever set.
    if (!m_paths.stampFolder.isEmpty())
        QFile::remove(stampPath(identifier));
}

void SystemdUserTimers::remove(const QString& identifier)
{
    if (!isValidIdentifier(identifier))
        return;
    const bool present = QFileInfo(wantsPath(identifier)).isSymLink() || QFileInfo::exists(timerPath(identifier))
        || QFileInfo::exists(servicePath(identifier)) || QFileInfo::exists(noticePath(identifier));
    if (!present && !m_toRestart.contains(identifier))
        return;
    dropFiles(identifier);
    m_toRestart.remove(identifier);
    m_toStop.insert(identifier);
    m_reload = true;
    requestFlush();
}

QStringList SystemdUserTimers::scheduled(const QString& prefix) const
{
    QStringList ids;
    const QStringList files
        = QDir(m_paths.unitFolder).entryList({ unitPrefix + QStringLiteral("*.timer") }, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString id = file.mid(unitPrefix.size(), file.size() - unitPrefix.size() - 6);
        if (isValidIdentifier(id) && id.startsWith(prefix))
            ids.append(id);
    }
    return ids;
}

void SystemdUserTimers::resume()
{
    removeStaleTemporaries();
    m_reload = true;
    m_startAll = true;
    requestFlush();
}

void SystemdUserTimers::removeStaleTemporaries()
{
    // A write killed part-way leaves its temporaries (of a reminder set for the first time, beside
    // no file). Only names this class writes are looked at: the unit folder is the user's.
    const auto isIdentifierWith = [](QStringView name, QStringView prefix, QStringView suffix) {
        return name.size() > prefix.size() + suffix.size() && name.startsWith(prefix) && name.endsWith(suffix)
            && isValidIdentifier(name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size()).toString());
    };
    AtomicFile::removeStaleTemporariesIn(m_paths.unitFolder, [&](const QString& name) {
        return isIdentifierWith(name, unitPrefix, u".timer") || isIdentifierWith(name, unitPrefix, u".service");
    });
    AtomicFile::removeStaleTemporariesIn(
        m_paths.noticeFolder, [&](const QString& name) { return isIdentifierWith(name, u"", u".json"); });
}

std::optional<NotificationSchedule::Notice> SystemdUserTimers::takeDue(const QString& identifier)
{
    if (!isValidIdentifier(identifier))
        return std::nullopt;
    const QJsonObject stored = QJsonDocument::fromJson(readAll(noticePath(identifier))).object();
    const QJsonValue title = stored.value(QStringLiteral("title"));
    const QJsonValue body = stored.value(QStringLiteral("body"));
    if (stored.value(QStringLiteral("identifier")).toString() != identifier || !title.isString() || !body.isString())
        return std::nullopt;
    if (!stored.value(QStringLiteral("daily")).toBool()) {
        dropFiles(identifier);
        m_toRestart.remove(identifier);
        // The user manager forgets the spent timer: list-timers and status no longer name it. A
        // reload alone keeps an elapsed timer loaded; stopped and reset first, it goes. Only the
        // timer: its service is the process showing this notice.
        m_toStop.insert(identifier);
        m_reload = true;
        requestFlush();
    }
    return Notice { identifier, title.toString(), body.toString() };
}

void SystemdUserTimers::requestFlush()
{
    if (m_flushing)
        return; // the running flush goes round once more
    m_flushing = true;
    // After the current event: the changes of one user action go out in one round of commands.
    QMetaObject::invokeMethod(
        this, [this] { TaskHandle::start([this](std::stop_token) { return flush(); }); }, Qt::QueuedConnection);
}

QCoro::Task<> SystemdUserTimers::run(QStringList arguments)
{
    const int code = co_await m_systemctl(arguments);
    if (code != 0)
        warnFailed(arguments, code);
}

QCoro::Task<> SystemdUserTimers::flush()
{
    const QPointer<SystemdUserTimers> self(this);
    while (self && (m_reload || m_startAll || !m_toStop.isEmpty() || !m_toRestart.isEmpty())) {
        // Stopped and reset before the reload: a unit whose file is gone can still be stopped
        // then, and the reload then unloads it, so list-timers no longer names it.
        if (const QStringList stop = timerUnits(std::exchange(m_toStop, {})); !stop.isEmpty()) {
            co_await run(commandFor(stopCommand, stop));
            if (!self)
                co_return;
            co_await run(commandFor(resetFailedCommand, stop));
        }
        if (!self)
            co_return;
        if (std::exchange(m_reload, false))
            co_await run(commandFor(reloadCommand));
        if (!self)
            co_return;
        if (std::exchange(m_startAll, false)) {
            QSet<QString> all;
            for (const QString& id : scheduled(QString()))
                all.insert(id);
            all.subtract(m_toRestart);
            if (!all.isEmpty())
                co_await run(commandFor(startCommand, timerUnits(all)));
            if (!self)
                co_return;
        }
        // A restart reads a changed calendar time; a new timer simply starts.
        if (const QStringList restart = timerUnits(std::exchange(m_toRestart, {})); !restart.isEmpty())
            co_await run(commandFor(restartCommand, restart));
    }
    if (!self)
        co_return;
    m_flushing = false;
    Q_EMIT settled();
}

} // namespace kavori
