// The settings state driving the real account session against the in-process local service:
// two-step sign-in from set-up to sign-in with a code and with a backup code, new codes and
// switching it off; the name save; the data export; account deletion; storage and status.
#include "app/platform/InterfaceLanguage.h"
#include "app/settings/ConfirmIdentitySheet.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsRailRow.h"
#include "app/settings/SettingsState.h"
#include "app/ui/KavoriButton.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "service/host/ServiceContext.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QtEndian>

using namespace kavori;
using namespace kavori::test;

namespace {

// RFC 4226/6238 computed here, apart from the service's own code.
QString hotp(const QByteArray& key, quint64 counter, int digits, QCryptographicHash::Algorithm algorithm)
{
    QByteArray message(8, '\0');
    qToBigEndian(counter, message.data());
    const QByteArray mac = QMessageAuthenticationCode::hash(message, key, algorithm);
    const int offset = mac.at(mac.size() - 1) & 0x0f;
    const quint32 binary = (quint32(uchar(mac[offset]) & 0x7f) << 24) | (quint32(uchar(mac[offset + 1])) << 16)
        | (quint32(uchar(mac[offset + 2])) << 8) | quint32(uchar(mac[offset + 3]));
    quint32 modulo = 1;
    for (int i = 0; i < digits; ++i)
        modulo *= 10;
    return QStringLiteral("%1").arg(binary % modulo, digits, 10, QLatin1Char('0'));
}

QByteArray base32Decode(const QString& text)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar c : text) {
        const int v = alphabet.indexOf(c.toUpper());
        if (v < 0)
            continue;
        buffer = (buffer << 5) | quint32(v);
        bits += 5;
        if (bits >= 8) {
            out.append(char((buffer >> (bits - 8)) & 0xff));
            bits -= 8;
        }
    }
    return out;
}

QString totpCode(const QString& base32Secret, qint64 unixSeconds)
{
    return hotp(base32Decode(base32Secret), quint64(unixSeconds / 30), 6, QCryptographicHash::Sha1);
}

// Every message the program logs while a test runs.
QStringList g_logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logged.append(message);
}

struct Fixture {
    ServiceFixture server { Instant::fromDateTime(QDateTime::currentDateTimeUtc()) };
    FakeClock& clock = server.clock;
    TempDir dir;
    QNetworkAccessManager network;
    std::shared_ptr<test::InMemorySessionVault> vault = std::make_shared<test::InMemorySessionVault>();
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;
    std::unique_ptr<SettingsState> state;
    QString copied;
    const QString email = QStringLiteral("ada@example.com");
    const QString password = ServiceFixture::password;

    bool start()
    {
        useIsolatedStandardPaths();
        QString error;
        if (!server.start(&error)) {
            qWarning() << error;
            return false;
        }
        if (!server.addAccount(email, QStringLiteral("Ada")))
            return false;
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        api = server.appClient({ &network, &clock, QStringLiteral("1.0.0"), vault });
        if (!api)
            return false;
        ws = std::make_unique<Workspace>(dir.filePath(QStringLiteral("workspace.json")), clock);
        session = std::make_unique<AccountSession>(*api, *ws);
        newPanel();
        return true;
    }

    void newPanel()
    {
        SettingsServices services;
        services.copyText = [this](const QString& text) { copied = text; };
        state = std::make_unique<SettingsState>(*ws, *session, services);
    }

    bool signIn(const QString& totp = {}) { return run(session->signInWithPassword(email, password, totp)); }
    qint64 unixNow() const { return qint64(clock.now().unixSeconds()); }
    // Moves to the next 30-second step: each authenticator code is accepted once.
    void nextStep() { clock.advance(std::chrono::seconds(30)); }
    int rowsOf(const QString& table, const QString& userId)
    {
        QSqlQuery q(server.service->context().db().connection());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE user_id = ?").arg(table));
        q.addBindValue(userId);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }
};

} // namespace

class TestSettingsEndToEnd : public QObject {
    Q_OBJECT

    // Signed in, starts turning two-step sign-in on: the service asks for the password first.
    static void askForIdentity(Fixture& f)
    {
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        SettingsState& s = *f.state;
        runVoid(s.loadTOTPStatus());
        s.startTOTPSetupFlow();
        QTRY_VERIFY(!s.totpBusy);
        QVERIFY(s.totpSetupInfo && s.totpSetupInfo->secret);
        s.setTotpVerifyCode(QStringLiteral("123456"));
        s.verifyTOTPSetupFlow();
        QTRY_VERIFY(s.identityPrompt);
    }

private Q_SLOTS:
    // RFC 6238 appendix B (SHA-1, the 20-byte ASCII key, eight digits): the generator the
    // later tests use is right before it checks the service.
    void rfc6238TestVectors_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("code");
        QTest::newRow("59") << 59LL << "94287082";
        QTest::newRow("1111111109") << 1111111109LL << "07081804";
        QTest::newRow("1111111111") << 1111111111LL << "14050471";
        QTest::newRow("1234567890") << 1234567890LL << "89005924";
        QTest::newRow("2000000000") << 2000000000LL << "69279037";
        QTest::newRow("20000000000") << 20000000000LL << "65353130";
    }
    void rfc6238TestVectors()
    {
        QFETCH(qint64, time);
        QTEST(hotp("12345678901234567890", quint64(time / 30), 8, QCryptographicHash::Sha1), "code");
    }

    // The proof asked before turning two-step sign-in on, given in the sheet as a user does: the
    // password typed and Return pressed, a wrong one shown in the sheet, Escape does nothing
    // while the check runs, and the right one closes the sheet and carries on with the change.
    void identitySheetTakesThePasswordFromTheKeyboard()
    {
        Fixture f;
        askForIdentity(f);
        SettingsState& s = *f.state;
        QVERIFY(s.identityPrompt);

        ConfirmIdentitySheet sheet(s);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QCOMPARE(sheet.field()->echoMode(), QLineEdit::Password);
        QVERIFY(sheet.field()->hasFocus());
        QVERIFY(!sheet.confirmButton()->isEnabled()); // nothing typed yet
        QTest::keyClicks(sheet.field(), QStringLiteral("wrong horse"));
        QCOMPARE(s.identitySecret, QStringLiteral("wrong horse"));
        QVERIFY(sheet.confirmButton()->isEnabled());
        QTest::keyClick(sheet.field(), Qt::Key_Return);
        QVERIFY(s.identityBusy);
        QVERIFY(!sheet.field()->isEnabled());
        QTest::keyClick(&sheet, Qt::Key_Escape); // the check runs: the sheet stays
        QVERIFY(sheet.isVisible());
        QTRY_VERIFY(!s.identityBusy);
        QVERIFY(s.identityError);
        QVERIFY(sheet.isVisible());
        const auto shown = sheet.findChildren<QLabel*>();
        QVERIFY(std::any_of(
            shown.begin(), shown.end(), [&](QLabel* l) { return l->isVisible() && l->text() == *s.identityError; }));

        sheet.field()->selectAll();
        QTest::keyClicks(sheet.field(), f.password);
        QCOMPARE(s.identitySecret, f.password);
        QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QVERIFY(!s.identityPrompt);
        // The change that asked runs again with the proof: the code above is wrong, so it is refused.
        QTRY_VERIFY(!s.totpBusy);
        QVERIFY(s.totpError);
    }

    // Escape while nothing runs closes the sheet and drops the change that asked.
    void identitySheetEscapeCancels()
    {
        Fixture f;
        askForIdentity(f);
        SettingsState& s = *f.state;
        QVERIFY(s.identityPrompt);
        ConfirmIdentitySheet sheet(s);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QTest::keyClicks(sheet.field(), QStringLiteral("half typed"));
        QTest::keyClick(sheet.field(), Qt::Key_Escape);
        QVERIFY(!sheet.isVisible());
        QVERIFY(!s.identityPrompt);
        QVERIFY(s.identitySecret.isEmpty());
        QVERIFY(!s.twoStepEnabled());
    }

    void twoStepFromSetUpToSignInAndOff()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        g_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

        SettingsState& s = *f.state;
        runVoid(s.loadTOTPStatus());
        QVERIFY(s.totpStatus);
        QVERIFY(!s.twoStepEnabled());

        s.startTOTPSetupFlow();
        QVERIFY(s.totpBusy);
        s.startTOTPSetupFlow(); // a second start while one runs does nothing
        QTRY_VERIFY(!s.totpBusy);
        QVERIFY2(!s.totpError, qPrintable(s.totpError.value_or(QString())));
        QVERIFY(s.totpSetupInfo && s.totpSetupInfo->secret);
        const QString secret = *s.totpSetupInfo->secret;
        QVERIFY(s.totpSetupInfo->otpauthURL->startsWith(QStringLiteral("otpauth://totp/")));
        QVERIFY(s.totpSetupInfo->otpauthURL->contains(secret));
        s.copySecret();
        QCOMPARE(f.copied, secret);
        QVERIFY(s.copiedSecret);
        f.clock.advance(std::chrono::milliseconds(1500));
        QVERIFY(!s.copiedSecret);

        // Turning it on asks first for the password: a session alone is not enough. A wrong
        // password is refused; the right one runs the change that asked again.
        s.setTotpVerifyCode(QStringLiteral("000000") == totpCode(secret, f.unixNow()) ? "111111" : "000000");
        s.verifyTOTPSetupFlow();
        QTRY_VERIFY(!s.totpBusy);
        QVERIFY(s.identityPrompt);
        QVERIFY(!s.identityNeedsAuthenticator);
        QVERIFY(!s.totpError);
        s.setIdentitySecret(QStringLiteral("wrong horse"));
        s.confirmIdentity();
        QVERIFY(s.identityBusy);
        QTRY_VERIFY(!s.identityBusy);
        QVERIFY(s.identityError);
        QVERIFY(s.identityPrompt);
        s.setIdentitySecret(f.password);
        s.confirmIdentity();
        QTRY_VERIFY(!s.identityPrompt);
        QVERIFY(s.identitySecret.isEmpty());
        // A wrong code is refused and keeps the set-up open.
        QTRY_VERIFY(!s.totpBusy);
        QVERIFY(s.totpError->startsWith(QStringLiteral("Verification failed: ")));
        QVERIFY(s.totpSetupInfo);

        s.setTotpVerifyCode(totpCode(secret, f.unixNow()));
        s.verifyTOTPSetupFlow();
        QTRY_VERIFY(!s.totpBusy);
        QVERIFY2(!s.totpError, qPrintable(s.totpError.value_or(QString())));
        QVERIFY(s.twoStepEnabled());
        QVERIFY(!s.totpSetupInfo);
        QCOMPARE(s.totpMessage, std::optional<QString>(QStringLiteral("Two-step sign-in is now enabled.")));
        QCOMPARE(s.backupCodes.size(), 10);
        const QStringList codes = s.backupCodes;

        // Signing in now takes a second step: none, a code, a backup code (once only).
        runVoid(f.session->signOut());
        QVERIFY(!f.signIn());
        f.nextStep();
        QVERIFY(f.signIn(totpCode(secret, f.unixNow())));
        runVoid(f.session->signOut());
        QVERIFY(f.signIn(codes.at(3)));
        runVoid(f.session->signOut());
        QVERIFY(!f.signIn(codes.at(3)));
        QVERIFY(f.signIn(codes.at(4).toLower()));

        // New codes replace the old ones.
        f.newPanel();
        SettingsState& p = *f.state;
        runVoid(p.loadTOTPStatus());
        QVERIFY(p.twoStepEnabled());
        QVERIFY(p.backupCodes.isEmpty()); // the service never sends stored codes again
        p.toggleRegenerateBackup();
        f.nextStep();
        p.setTotpBackupCode(totpCode(secret, f.unixNow()));
        p.regenerateBackupCodesFlow();
        QTRY_VERIFY(!p.totpBusy);
        QVERIFY2(!p.totpError, qPrintable(p.totpError.value_or(QString())));
        QCOMPARE(p.totpMessage, std::optional<QString>(QStringLiteral("Generated 10 new backup codes.")));
        QVERIFY(!p.showRegenerateBackup);
        p.copyBackupCodes();
        QCOMPARE(f.copied, p.backupCodes.join(QLatin1Char('\n')));
        runVoid(f.session->signOut());
        QVERIFY(!f.signIn(codes.at(5)));
        QVERIFY(f.signIn(p.backupCodes.first()));

        // Switching off with a current code.
        f.newPanel();
        SettingsState& q = *f.state;
        runVoid(q.loadTOTPStatus());
        q.toggleDisableTOTP();
        f.nextStep();
        q.setTotpDisableCode(totpCode(secret, f.unixNow()));
        q.disableTOTPFlow();
        QTRY_VERIFY(!q.totpBusy);
        QVERIFY2(!q.totpError, qPrintable(q.totpError.value_or(QString())));
        QVERIFY(!q.twoStepEnabled());
        QCOMPARE(q.totpMessage, std::optional<QString>(QStringLiteral("Two-step sign-in disabled.")));
        runVoid(f.session->signOut());
        QVERIFY(f.signIn());

        // The secret and the codes were never logged nor written by the application.
        f.state.reset();
        f.ws->persist();
        f.ws->waitForSaves();
        QFile file(f.dir.filePath(QStringLiteral("workspace.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray onDisk = file.readAll();
        QVERIFY(!onDisk.contains(secret.toUtf8()));
        QVERIFY(!(*f.vault->read()).value_or(QByteArray()).contains(secret.toUtf8()));
        for (const QString& line : std::as_const(g_logged)) {
            QVERIFY(!line.contains(secret));
            for (const QString& code : codes)
                QVERIFY(!line.contains(code));
        }
    }

    // Appearing shows the account's name and the devices loading, then the devices. A panel drawn
    // ahead already shows the first part, so its opening has nothing to redraw until they answer.
    void appearRedrawsOnlyWhatItChanges_data()
    {
        QTest::addColumn<bool>("drawnAhead");
        QTest::newRow("opened at once") << false;
        QTest::newRow("drawn ahead") << true;
    }
    void appearRedrawsOnlyWhatItChanges()
    {
        QFETCH(bool, drawnAhead);
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        SettingsState& s = *f.state;
        QVERIFY(!s.loadingDevices);
        if (drawnAhead) {
            s.expectAppear();
            QCOMPARE(s.draftName, QStringLiteral("Ada"));
            QVERIFY(s.loadingDevices);
        }
        QSignalSpy changed(&s, &SettingsState::changed);
        s.appear();
        QCOMPARE(s.draftName, QStringLiteral("Ada"));
        QVERIFY(s.loadingDevices);
        QCOMPARE(changed.count(), drawnAhead ? 0 : 1);
        QTRY_VERIFY(!s.loadingDevices);
        QVERIFY(changed.count() > (drawnAhead ? 0 : 1));
        QVERIFY(!f.session->devices().empty());
    }

    // In every language the name's status says "Saved." in that language and clears two seconds
    // later; a failure within those two seconds stays.
    void nameSaveIgnoresReturnWhileBusyAndKeepsLaterFailures_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("saved");
        QTest::newRow("English") << AppLanguage::en << QStringLiteral("Saved.");
        QTest::newRow("German") << AppLanguage::de << QStringLiteral("Gespeichert.");
        QTest::newRow("Arabic") << AppLanguage::ar << QStringLiteral("تم الحفظ.");
        QTest::newRow("Hindi") << AppLanguage::hi << QStringLiteral("सहेजा गया।");
    }
    void nameSaveIgnoresReturnWhileBusyAndKeepsLaterFailures()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, saved);
        InterfaceLanguage::apply(language);
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        SettingsState& s = *f.state;
        s.appear();
        QCOMPARE(s.draftName, QStringLiteral("Ada"));

        s.setDraftName(QStringLiteral("  Ada Lovelace "));
        QVERIFY(s.nameChanged());
        s.saveProfileName();
        QVERIFY(f.session->isBusy());
        s.setDraftName(QStringLiteral("Someone else"));
        s.saveProfileName(); // Return while busy: ignored
        QTRY_VERIFY(s.nameSaved);
        QCOMPARE(s.nameSaveText(), saved);
        QCOMPARE(f.session->user()->name, std::optional<QString>(QStringLiteral("Ada Lovelace")));

        // A failure within two seconds of a success stays after the success's reset.
        s.setDraftName(QString(150, QLatin1Char('x')));
        s.saveProfileName();
        QTRY_VERIFY(s.nameSaveStatus);
        QVERIFY(!s.nameSaved);
        const QString failure = *s.nameSaveStatus;
        QCOMPARE(s.nameSaveText(), failure);
        f.clock.advance(std::chrono::seconds(2));
        QCOMPARE(s.nameSaveText(), failure);

        // A success's own status is cleared after two seconds.
        s.setDraftName(QStringLiteral("Ada"));
        s.saveProfileName();
        QTRY_VERIFY(s.nameSaved);
        QCOMPARE(s.nameSaveText(), saved);
        QVERIFY(!s.nameSaveStatus);
        f.clock.advance(std::chrono::seconds(2));
        QVERIFY(!s.nameSaved);
        QCOMPARE(s.nameSaveText(), QString());

        // Blank drafts send nothing and leave the status.
        s.nameSaveStatus = QStringLiteral("earlier");
        s.setDraftName(QStringLiteral("   "));
        s.saveProfileName();
        QCOMPARE(s.nameSaveText(), QStringLiteral("earlier"));
    }

    void exportWritesTheServiceBytesOrTheLocalSnapshot()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        SettingsState& s = *f.state;
        QCOMPARE(
            s.suggestedExportName(), QStringLiteral("kavori-export-") + f.ws->todayKey() + QStringLiteral(".json"));

        const QString path = f.dir.filePath(s.suggestedExportName());
        s.exportAccountJSON(path);
        QVERIFY(s.isExportingJSON);
        QTRY_VERIFY(!s.isExportingJSON);
        QCOMPARE(
            s.exportStatus, std::optional<QString>(QStringLiteral("Exported to ") + s.suggestedExportName() + "."));
        const QString directPath = f.dir.filePath(QStringLiteral("direct.json"));
        const CloudResult<CloudAPI::ExportFileError> direct = run(f.api->exportAccountJSON(directPath));
        QVERIFY(direct && !*direct);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), TempDir::read(directPath));
        written.close();

        // Signed out, the service refuses: the local snapshot is written instead.
        runVoid(f.session->signOut());
        s.exportAccountJSON(path);
        QTRY_VERIFY(!s.isExportingJSON);
        QCOMPARE(
            s.exportStatus, std::optional<QString>(QStringLiteral("Exported to ") + s.suggestedExportName() + "."));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray local = written.readAll();
        QVERIFY(local.contains("\n    \"accentName\": \"pomodoro\""));
        QVERIFY(local.indexOf("\"accentName\"") < local.indexOf("\"focusMinutes\""));
        QCOMPARE(QJsonDocument::fromJson(local).object().value("focusMinutes").toInt(), 25);

        // A folder that cannot be written.
        s.exportAccountJSON(f.dir.filePath(QStringLiteral("missing/folder/x.json")));
        QTRY_VERIFY(!s.isExportingJSON);
        QVERIFY(s.exportStatus->startsWith(QStringLiteral("Export failed: ")));
    }

    // The export holds every kind of record the row names, notebooks with their pages; a full disk
    // keeps the earlier export whole and says so.
    void exportHoldsEverythingAndSurvivesAFullDisk()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        Workspace& ws = *f.ws;
        ws.addTask(QStringLiteral("Lab report #Biology"));
        ws.start();
        f.clock.advance(std::chrono::minutes(25));
        ws.finishCurrentRound(f.clock.now());
        ws.saveCompletedDraft(false);
        ws.addHabit(QStringLiteral("Stretch"));
        ws.addExam(QStringLiteral("Biology final"), QStringLiteral("Biology"), QStringLiteral("2031-06-01"));
        QVERIFY(ws.createFolder(QStringLiteral("Science")));
        const Notebook n
            = ws.createNotebook(QStringLiteral("Cell biology"), QStringLiteral("sage"), QStringLiteral("blank"));
        ws.addTextBox(n.id, 0, QStringLiteral("Mitochondria"));
        // A pass the changes started may be under way: the explicit one runs after it.
        QTRY_VERIFY(!f.session->isSyncInFlight());
        runVoid(f.session->syncAll());
        QTRY_VERIFY(!f.session->isSyncInFlight());
        QTRY_VERIFY(ws.data().pending.empty());
        runVoid(f.session->notebooks().uploadNotebook(ws.data().notebooks.front()));
        runVoid(f.session->pushLibraryChanges());

        const QString path = f.dir.filePath(QStringLiteral("export.json"));
        // An earlier export of the same file was killed part-way: this one removes its temporary.
        f.dir.write(QStringLiteral("export.json.saving-k1ll3d"), QByteArray(2048, '{'));
        f.state->exportAccountJSON(path);
        QTRY_VERIFY(!f.state->isExportingJSON);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".saving-k1ll3d")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();
        file.close();
        const QJsonObject exported = QJsonDocument::fromJson(first).object();
        const auto listed = [&](const char* key) { return exported.value(QLatin1String(key)).toArray(); };
        QCOMPARE(listed("tasks").size(), 1);
        QCOMPARE(listed("focusSessions").size(), 1);
        QCOMPARE(listed("habits").size(), 1);
        QCOMPARE(listed("exams").first().toObject().value(QStringLiteral("title")).toString(),
            QStringLiteral("Biology final"));
        QCOMPARE(listed("notebooks").size(), 1);
        QVERIFY(QJsonDocument(listed("notebooks")).toJson().contains("Mitochondria"));
        QVERIFY(QJsonDocument(exported.value(QStringLiteral("library")).toObject()).toJson().contains("Science"));

        // A full disk: the write fails, the earlier export stays whole, and the panel says so.
        {
            FileSizeLimit full(16);
            QVERIFY(full.isActive());
            f.state->exportAccountJSON(path);
            QTRY_VERIFY(!f.state->isExportingJSON);
        }
        QVERIFY(f.state->exportStatus && f.state->exportStatus->startsWith(QStringLiteral("Export failed: ")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), first);
    }

    void deletionRemovesTheAccountAndSignsOut()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        const QString userId = *f.server.service->userId(f.email);
        QVERIFY(f.rowsOf(QStringLiteral("sessions"), userId) > 0);
        int closed = 0;
        SettingsState& s = *f.state;
        s.onClose = [&] { ++closed; };
        s.openDeleteAccountSheet();
        s.setDeleteConfirmText(QStringLiteral("delete my account."));
        s.confirmDeleteAccount();
        QVERIFY(!s.deletingAccount);
        s.setDeleteConfirmText(QStringLiteral("  Delete My Account "));
        s.confirmDeleteAccount();
        QVERIFY(s.deletingAccount);
        // The service asks for a fresh proof; an e-mailed code gives it and the deletion runs again.
        QTRY_VERIFY(s.identityPrompt);
        QVERIFY(!s.deletingAccount);
        QVERIFY(s.showDeleteAccountSheet);
        QVERIFY(!s.deleteAccountError);
        QVERIFY(f.server.service->userId(f.email));
        s.emailIdentityCode();
        QTRY_VERIFY(s.identityByEmail);
        QVERIFY(!s.identityEarlierCodeWorks);
        const QString mailed = f.server.service->lastEmailCode(f.email);
        // Asked again at once, the service mails nothing new and says so: the code mailed before
        // still works.
        s.emailIdentityCode();
        QTRY_VERIFY(!s.identityBusy);
        QVERIFY(s.identityEarlierCodeWorks);
        QVERIFY(!s.identityError);
        QCOMPARE(f.server.service->lastEmailCode(f.email), mailed);
        s.setIdentitySecret(mailed);
        s.confirmIdentity();
        QTRY_VERIFY(!s.identityPrompt);
        QTRY_VERIFY(!s.deletingAccount);
        QVERIFY(!s.showDeleteAccountSheet);
        QTRY_COMPARE(closed, 1);
        QVERIFY(!f.session->user());
        QVERIFY(!f.server.service->userId(f.email));
        for (const QString& table : { "sessions", "notifications", "tasks", "focus_sessions", "totp_backup_codes" })
            QCOMPARE(f.rowsOf(table, userId), 0);
        QVERIFY(!f.signIn());
    }

    void panesFollowTheSessionWhileOpen()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        SettingsPanel panel(*f.ws, *f.session, KavoriAccent::ocean, SettingsServices {}, true, [] {});
        panel.resize(780, 560);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto notificationsRow = [&] {
            for (QWidget* row : panel.railRows())
                if (row->accessibleName() == QLatin1String("Notifications"))
                    return static_cast<SettingsRailRow*>(row);
            return static_cast<SettingsRailRow*>(nullptr);
        };
        auto button = [&](const QString& text) -> KavoriButton* {
            for (KavoriButton* b : panel.findChildren<KavoriButton*>())
                if (b->text() == text && b->isVisible())
                    return b;
            return nullptr;
        };
        // A new account holds its welcome notice: the panel's load puts it on the rail.
        QTRY_COMPARE_WITH_TIMEOUT(notificationsRow()->badgeCount(), 1, 10000);
        panel.state().selectTab(SettingsTab::notifications);
        QTRY_VERIFY(button(QStringLiteral("Mark all read")));
        QTest::mouseClick(button(QStringLiteral("Mark all read")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(notificationsRow()->badgeCount(), 0, 10000);
        QTRY_VERIFY(!button(QStringLiteral("Mark all read")));

        // The sync badge follows the session's passes and its sign-out.
        panel.state().selectTab(SettingsTab::syncData);
        auto badge = [&] {
            for (QWidget* w : panel.findChildren<QWidget*>())
                if (w->isVisible()
                    && QStringList { "Live", "Synced", "Offline", "Syncing…", "Signed out" }.contains(
                        w->accessibleName()))
                    return w->accessibleName();
            return QString();
        };
        runVoid(f.session->syncAll());
        QTRY_VERIFY(badge() == QLatin1String("Synced") || badge() == QLatin1String("Live"));
        runVoid(f.session->signOut());
        QTRY_COMPARE(badge(), QStringLiteral("Signed out"));
    }

    // The devices table keeps its date column straight whether a row can be revoked or not.
    void deviceDatesLineUpUnderTheirHeading()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        // The same account signed in on another computer.
        const std::unique_ptr<CloudAPI> otherApi = f.server.appClient({ &f.network, &f.clock });
        QVERIFY(otherApi);
        Workspace otherWs(f.dir.filePath(QStringLiteral("other.json")), f.clock);
        AccountSession other(*otherApi, otherWs);
        QVERIFY(run(other.signInWithPassword(f.email, f.password, {})));

        SettingsPanel panel(*f.ws, *f.session, KavoriAccent::ocean, SettingsServices {}, true, [] {});
        panel.resize(780, 560);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_COMPARE_WITH_TIMEOUT(f.session->devices().size(), size_t(2), 10000);
        auto revoke = [&]() -> KavoriButton* {
            for (KavoriButton* b : panel.findChildren<KavoriButton*>())
                if (b->text() == QLatin1String("Revoke") && b->isVisible())
                    return b;
            return nullptr;
        };
        QTRY_VERIFY(revoke());
        QLabel* heading = nullptr;
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->text() == QLatin1String("Last active") && label->isVisible())
                heading = label;
        QVERIFY(heading);
        const auto left = [&](QWidget* w) { return w->mapTo(&panel, QPoint(0, 0)).x(); };
        // Each row's date sits in the heading's column, beside the row's Revoke button or its place
        // (once the rows are laid out: the second may come a turn after the first).
        const auto datesInColumn = [&] {
            QList<QLabel*> dates;
            for (QLabel* label : panel.findChildren<QLabel*>()) {
                if (label != heading && label->isVisible() && label->width() == heading->width()
                    && heading->parentWidget()->isAncestorOf(label) && left(label) > left(heading) - 40)
                    dates << label;
            }
            return dates;
        };
        QTRY_COMPARE(datesInColumn().size(), 2);
        for (QLabel* date : datesInColumn())
            QCOMPARE(left(date), left(heading));
        QVERIFY(left(revoke()) >= left(heading) + heading->width());
    }

    void storageAndStatusLoadOnceAndRefresh()
    {
        Fixture f;
        QVERIFY(f.start());
        QVERIFY(f.signIn());
        SettingsState& s = *f.state;
        runVoid(s.loadStorageUsage());
        QVERIFY2(s.storageUsage, qPrintable(s.storageError.value_or(QString())));
        QCOMPARE(s.storageUsage->limitBytes, std::optional<qint64>(5368709120LL));
        runVoid(s.loadSystemStatus());
        QVERIFY(s.systemStatus);
        QCOMPARE(s.systemStatus->overall, QStringLiteral("operational"));
        QCOMPARE(s.systemStatus->services.size(), size_t(3));

        // A failing refresh keeps the held figures and records the message.
        runVoid(f.session->signOut());
        runVoid(s.loadStorageUsage());
        QVERIFY(s.storageUsage);
        QVERIFY(s.storageError->startsWith(QStringLiteral("Couldn’t load storage usage: ")));
    }
};

QTEST_MAIN(TestSettingsEndToEnd)
#include "TestSettingsEndToEnd.moc"
