#include "FakeAmbientBackend.h"
#include "RecordingAlerts.h"
#include "app/focus/AlertToneSound.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/RoundCompletedHandler.h"
#include "app/focus/SoundPlayer.h"
#include "app/platform/DesktopNotifications.h"
#include "app/platform/FreedesktopNotifier.h"
#include "core/workspace/KavoriAlertTone.h"
#include "tests/support/WorkspaceProbe.h"

#include <QFile>
#include <QSoundEffect>
#include <QTest>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

class TestAlerts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, ahead of the first case, so the zone is set before any workspace is
    // built.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }
    // As the app does before it exits: no tone may still be loading when the test ends.
    void cleanupTestCase() { SoundPlayer::shared().settle(); }

    void tonesByRawValue_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("name");
        QTest::newRow("chime") << "kavori_chime" << int(KavoriAlertTone::chime) << "Chime";
        QTest::newRow("bowl") << "kavori_bowl" << int(KavoriAlertTone::bowl) << "Singing bowl";
        QTest::newRow("musicbox") << "kavori_musicbox" << int(KavoriAlertTone::musicbox) << "Music box";
        QTest::newRow("birds") << "kavori_birds" << int(KavoriAlertTone::birds) << "Morning birds";
        // Silence is a tone of its own, stored without the kavori_ prefix; it must parse to a
        // value and not count as an unknown name.
        QTest::newRow("none") << "none" << int(KavoriAlertTone::none) << "Silent";
    }

    // Goes round in a circle: "kavori_bowl" parses to bowl, bowl is shown as "Singing bowl" and is
    // written back as "kavori_bowl". A tone whose stored name changed in one direction would lose
    // the user's saved choice.
    void tonesByRawValue()
    {
        QFETCH(QString, raw);
        QFETCH(int, tone);
        QFETCH(QString, name);
        // QCOMPARE needs the same type on both sides, so the expected tone is wrapped in an
        // optional like the parser's result.
        QCOMPARE(alertTone::fromRaw(raw), std::optional(KavoriAlertTone(tone)));
        QCOMPARE(alertTone::displayName(KavoriAlertTone(tone)), name);
        QCOMPARE(alertTone::rawValue(KavoriAlertTone(tone)), raw);
    }

    void unknownNamesAreNoTone_data()
    {
        QTest::addColumn<QString>("raw");
        // Matching is exact: the prefix is required and case counts. The path rows matter because
        // a tone's name becomes part of a resource path, so text that names no tone has to be
        // turned down first.
        QTest::newRow("bare case name") << "chime";
        QTest::newRow("other case") << "KAVORI_CHIME";
        QTest::newRow("path") << "../../etc/passwd";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("empty") << "";
    }

    void unknownNamesAreNoTone()
    {
        // Parser, resource lookup and player must agree on a refusal, each answering with nullopt
        // and not with a default tone.
        QFETCH(QString, raw);
        QCOMPARE(alertTone::fromRaw(raw), std::nullopt);
        QCOMPARE(alertTone::soundResource(raw), std::nullopt);
        QCOMPARE(SoundPlayer::resolveSoundURL(raw), std::nullopt);
    }

    // Walks the full list of tones, so a new one without its sound file fails here instead of
    // staying silent at run time.
    void everyAudibleToneIsBundled()
    {
        int audible = 0;
        for (KavoriAlertTone tone : alertTone::allCases()) {
            const std::optional<QUrl> url = SoundPlayer::resolveSoundURL(alertTone::rawValue(tone));
            // The silent tone is valid but has no file, so it resolves to no URL and is left out
            // of the count.
            if (tone == KavoriAlertTone::none) {
                QCOMPARE(url, std::nullopt);
                continue;
            }
            ++audible;
            QVERIFY2(url, qPrintable(alertTone::rawValue(tone)));
            QFile file(QStringLiteral(":/Sounds/%1.wav").arg(alertTone::rawValue(tone)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // 44 bytes is the usual size of a plain WAV header: "RIFF" at 0, a length at 4, then
            // "WAVE" and "fmt " from 8 to 15. The size limit below adds these 44 to three seconds
            // of samples, 3 * 22050 * 2 + 44 = 132344 bytes.
            const QByteArray head = file.read(44);
            QVERIFY(head.startsWith("RIFF"));
            QCOMPARE(head.mid(8, 8), QByteArray("WAVEfmt "));
            // Short tones: under three seconds of 16-bit mono at 22050 Hz.
            QVERIFY(file.size() < 3 * 22050 * 2 + 44);
        }
        // Guards the list itself, since the loop would also pass over a shortened one. Adding or
        // removing an audible tone means changing this number.
        QCOMPARE(audible, 9);
    }

    void playerKeepsOnlyRealAlerts()
    {
        // The first two checks need a shared player that has not played yet, so a case that plays
        // an audible tone must not be placed above this one.
        SoundPlayer& player = SoundPlayer::shared();
        player.playAlert(QStringLiteral("none"));
        QCOMPARE(player.player(), nullptr);
        // A case name is not a stored name, so this request is dropped and creates no effect.
        player.playAlert(QStringLiteral("chime"));
        QCOMPARE(player.player(), nullptr);
        player.playAlert(QStringLiteral("kavori_bell"));
        QSoundEffect* first = player.player();
        QVERIFY(first);
        QCOMPARE(first->source(), QUrl(QStringLiteral("qrc:/Sounds/kavori_bell.wav")));
        // Repeating a tone must give a new effect object, not restart the one already held.
        player.playAlert(QStringLiteral("kavori_bell"));
        QVERIFY(player.player() != first);
        QSoundEffect* second = player.player();
        // Asking for silence leaves the last effect in place; it neither clears nor replaces it.
        player.playAlert(QStringLiteral("none"));
        QCOMPARE(player.player(), second);
    }

    void notificationBodyIsPlainText_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << "Break finished"
                               << "Break finished";
        // Notification servers may read the body as markup, so a task title has to arrive as text.
        // Each special character is escaped once: the & becomes &amp;, while the entities made
        // from the angle brackets are not escaped again, and the dash stays as it is.
        QTest::newRow("markup")
            << "Round done — <b>Essay</b> & <a href=\"x\">y</a>"
            << "Round done — &lt;b&gt;Essay&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;y&lt;/a&gt;";
    }

    void notificationBodyIsPlainText()
    {
        QFETCH(QString, body);
        QFETCH(QString, sent);
        QCOMPARE(DesktopNotifications::escapedBody(body), sent);
    }

    void roundCompletedHandler_data()
    {
        QTest::addColumn<std::optional<bool>>("dnd");
        QTest::addColumn<QString>("alertSound");
        QTest::addColumn<bool>("breakRound");
        QTest::addColumn<QStringList>("expected");
        // The setting has three states, and unset must behave like off: both give a tone and a
        // notification.
        QTest::newRow("focus round") << std::optional<bool>() << "kavori_chime" << false
                                     << QStringList { "tone:kavori_chime", "notify:Kavori|Round done — Essay" };
        // Do not disturb holds back the notification as well as the tone, hence the empty list.
        QTest::newRow("do not disturb") << std::optional<bool>(true) << "kavori_bell" << false << QStringList {};
        QTest::newRow("dnd off") << std::optional<bool>(false) << "kavori_bell" << false
                                 << QStringList { "tone:kavori_bell", "notify:Kavori|Round done — Essay" };
        // The handler still passes "none" on and leaves the silence to the player, so the tone
        // event is expected along with the notification.
        QTest::newRow("silent tone") << std::optional<bool>() << "none" << false
                                     << QStringList { "tone:none", "notify:Kavori|Round done — Essay" };
        QTest::newRow("break finished") << std::optional<bool>() << "kavori_wood" << true
                                        << QStringList { "tone:kavori_wood", "notify:Kavori|Break finished" };
    }

    void roundCompletedHandler()
    {
        QFETCH(std::optional<bool>, dnd);
        QFETCH(QString, alertSound);
        QFETCH(bool, breakRound);
        QFETCH(QStringList, expected);

        WorkspaceSnapshot initial;
        FocusTask task = makeTask(QStringLiteral("Essay"));
        initial.tasks.push_back(task);
        initial.dndDuringFocus = dnd;
        initial.alertSound = alertSound;
        initial.focusMinutes = 1;
        initial.breakMinutes = 1;
        WorkspaceProbe probe(initial);
        auto backend = std::make_unique<FakeAmbientBackend>();
        // The engine takes ownership of the backend in the next line, so the plain pointer is
        // fetched before the move. It is valid as long as the engine lives.
        FakeAmbientBackend* fake = backend.get();
        AmbientAudioEngine ambient(std::move(backend));
        RecordingAlerts alerts;
        // One recorder serves as both the sound and the notification side, so its single list also
        // fixes their order: tone first, then notification.
        installRoundCompletedHandler(probe.ws(), ambient, alerts, alerts);

        if (breakRound) {
            probe.ws().setIsBreak(true);
            probe.ws().reset();
        }
        probe.ws().start(task.id);
        // The noise must really be playing before the round ends, or the checks for its stop at
        // the bottom would pass without proving anything.
        ambient.set(AmbientSoundKind::rain, 0.45);
        QVERIFY(ambient.isPlaying());
        // Both round lengths are set to one minute, so 61 seconds carry either kind past its end.
        probe.clock().advance(61s);

        QCOMPARE(alerts.events, expected);
        // The ambient noise stops at the end of every round, silenced or not.
        QVERIFY(!ambient.isPlaying());
        QVERIFY(fake->last()->stopped);
    }

    // A handler may still be called after its workspace has gone. It can then no longer read the
    // chosen tone or the do not disturb setting, so it must fall back to kavori_chime and still
    // notify.
    void handlerOutlivingWorkspaceUsesTheDefaultTone()
    {
        WorkspaceProbe probe;
        RecordingAlerts alerts;
        AmbientAudioEngine ambient(std::make_unique<FakeAmbientBackend>());
        // The probe is here for its clock, which the workspace uses; it is declared first and so
        // outlives the workspace.
        auto workspace = std::make_unique<Workspace>(std::nullopt, probe.clock());
        installRoundCompletedHandler(*workspace, ambient, alerts, alerts);
        // The callback is stored in the workspace, so it has to be copied out before reset()
        // destroys the original.
        const auto handler = workspace->onRoundCompleted;
        workspace.reset();
        handler(QStringLiteral("Round done — Focus round"));
        QCOMPARE(alerts.events, (QStringList { "tone:kavori_chime", "notify:Kavori|Round done — Focus round" }));
    }
};

QTEST_GUILESS_MAIN(TestAlerts)
#include "TestAlerts.moc"
