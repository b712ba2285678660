// The app's vault chosen off the start path: whatever the bus and the keyring take to answer, the
// vault is made and read at once; the chosen vault's first answer arrives late, and what was
// written meanwhile wins over it.
#include "core/cloud/CloudAPI.h"
#include "core/platform/DesktopSessionVault.h"
#include "core/platform/SecretServiceSessionVault.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/LateSessionVault.h"

#include <QElapsedTimer>
#include <QTest>
#include <future>
#include <memory>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

using Choice = DesktopSessionVault::Choice;
using Read = CloudResult<std::optional<QByteArray>>;

// A choice that takes as long as the test wants: the thread making it waits for release().
struct HeldChoice {
    std::promise<Choice> promise;
    std::shared_future<Choice> answer = promise.get_future().share();
    std::shared_ptr<std::atomic<bool>> asked = std::make_shared<std::atomic<bool>>(false);

    DesktopSessionVault::Choose choose() const
    {
        return [answer = answer, asked = asked](QThread*) {
            *asked = true;
            try {
                return answer.get();
            } catch (const std::future_error&) {
                // A test that failed before releasing it: an empty vault, and the thread ends.
                return Choice { std::make_shared<test::InMemorySessionVault>() };
            }
        };
    }
    void release(Choice choice) { promise.set_value(std::move(choice)); }
};

Choice chosen(std::shared_ptr<SessionVault> vault)
{
    Choice choice;
    choice.firstRead = vault->read();
    choice.firstReadPending = vault->isReadPending();
    choice.vault = std::move(vault);
    return choice;
}

std::shared_ptr<test::InMemorySessionVault> holding(const std::optional<QByteArray>& bytes)
{
    auto vault = std::make_shared<test::InMemorySessionVault>();
    (void)vault->write(bytes);
    return vault;
}

const QByteArray savedSession = R"({"user":{"id":"u1","name":"Ada"},"cookies":[]})";

} // namespace

class TestDesktopSessionVault : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The start goes on while the choice is still being made, and takes the chosen vault's
    // answer when it comes: the saved session, nothing, or a failure.
    void theFirstReadAnswersLate_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<bool>("fails");
        QTest::newRow("a saved session") << std::optional<QByteArray>(savedSession) << false;
        QTest::newRow("nothing saved") << std::optional<QByteArray>() << false;
        QTest::newRow("an unreadable vault") << std::optional<QByteArray>() << true;
    }
    void theFirstReadAnswersLate()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(bool, fails);
        HeldChoice held;
        QElapsedTimer timer;
        timer.start();
        DesktopSessionVault vault(held.choose());
        const Read first = vault.read();
        // Far below the keyring's own wait: nothing on this path waits for the choice.
        QVERIFY2(timer.elapsed() < SecretServiceSessionVault::answerWait.count() / 2,
            qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!first.ok());
        QCOMPARE(errorDescription(first.error()), SecretServiceSessionVault::unlockMessage());
        QVERIFY(vault.isReadPending());
        QVERIFY(!vault.canReadAgain());
        QTRY_VERIFY(*held.asked);

        std::vector<Read> late;
        vault.setLateReadHandler([&](Read answer) { late.push_back(std::move(answer)); });
        QTest::qWait(50);
        QVERIFY(late.empty()); // nothing before the choice is made
        Choice choice;
        choice.vault = holding(stored);
        choice.firstRead = fails ? Read(CloudFailure { 0, QStringLiteral("The file is damaged.") }) : Read(stored);
        held.release(std::move(choice));
        QTRY_COMPARE(late.size(), size_t(1));
        QCOMPARE(late.front().ok(), !fails);
        if (fails)
            QCOMPARE(errorDescription(late.front().error()), QStringLiteral("The file is damaged."));
        else
            QCOMPARE(*late.front(), stored);
        QVERIFY(!vault.isReadPending());
        QVERIFY(vault.chosen());
        QTest::qWait(20);
        QCOMPARE(late.size(), size_t(1)); // once
    }

    // A session known without the bus (the one in the file) comes up at once; the choice, which
    // moves it into the keyring, then changes nothing the client sees.
    void aKnownSessionAnswersAtOnce()
    {
        HeldChoice held;
        DesktopSessionVault vault(held.choose(), savedSession);
        const Read first = vault.read();
        QVERIFY(first.ok());
        QCOMPARE(*first, std::optional<QByteArray>(savedSession));
        QVERIFY(!vault.isReadPending());
        int lateReads = 0;
        vault.setLateReadHandler([&](Read) { ++lateReads; });
        const auto keyring = holding(savedSession);
        held.release(chosen(keyring));
        QTRY_VERIFY(vault.chosen() == keyring.get());
        QTest::qWait(20);
        QCOMPARE(lateReads, 0);
        QCOMPARE(*vault.read(), std::optional<QByteArray>(savedSession));
    }

    // The client made on it: the saved session comes up once the choice is made.
    void theClientTakesUpTheChosenSession()
    {
        HeldChoice held;
        auto vault = std::make_shared<DesktopSessionVault>(held.choose());
        CloudAPI api(QUrl(QStringLiteral("https://localhost:8443")), nullptr, vault);
        QVERIFY(api.isVaultReadPending());
        QVERIFY(!api.cachedUser());
        held.release(chosen(holding(savedSession)));
        QTRY_VERIFY(!api.isVaultReadPending());
        QVERIFY(!api.vaultFailure());
        QVERIFY(api.cachedUser());
        QCOMPARE(api.cachedUser()->id, QStringLiteral("u1"));
    }

    // A keyring chosen while still waiting for its unlock: its own late answer comes through.
    void aChosenKeyringStillWaitingAnswersThroughThisVault()
    {
        HeldChoice held;
        DesktopSessionVault vault(held.choose());
        (void)vault.read();
        std::vector<Read> late;
        vault.setLateReadHandler([&](Read answer) { late.push_back(std::move(answer)); });
        auto keyring = std::make_shared<LateSessionVault>();
        keyring->stored = savedSession;
        held.release(chosen(keyring));
        QTRY_VERIFY(vault.chosen());
        QVERIFY(late.empty());
        QVERIFY(vault.isReadPending());
        QVERIFY(keyring->answer(std::optional<QByteArray>(savedSession)));
        QCOMPARE(late.size(), size_t(1));
        QCOMPARE(*late.front(), std::optional<QByteArray>(savedSession));
        QVERIFY(!vault.isReadPending());
    }

    // A write while the choice is made (a sign-in, a sign-out) is what the vault then holds: the
    // chosen vault's older answer is dropped.
    void aWriteMeanwhileGoesToTheChosenVault_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("written");
        QTest::newRow("a sign-in") << std::optional<QByteArray>("{\"new\":true}");
        QTest::newRow("a sign-out") << std::optional<QByteArray>();
    }
    void aWriteMeanwhileGoesToTheChosenVault()
    {
        QFETCH(std::optional<QByteArray>, written);
        HeldChoice held;
        DesktopSessionVault vault(held.choose());
        (void)vault.read();
        int lateReads = 0;
        vault.setLateReadHandler([&](Read) { ++lateReads; });
        QVERIFY(vault.write(written).ok());
        QVERIFY(!vault.isReadPending());
        const Read meanwhile = vault.read();
        QVERIFY(meanwhile.ok());
        QCOMPARE(*meanwhile, written);

        const auto keyring = holding(savedSession);
        held.release(chosen(keyring));
        QTRY_VERIFY(vault.chosen());
        QCOMPARE(*keyring->read(), written);
        QCOMPARE(*vault.read(), written);
        QCOMPARE(lateReads, 0);
    }

    // The app ending with a write held waits for the choice, within its bound, and stores it.
    void theEndWaitsForTheChoiceWithAWriteHeld()
    {
        HeldChoice held;
        DesktopSessionVault vault(held.choose());
        QVERIFY(vault.finishWrites(0ms).has_value()); // nothing written: nothing to wait for
        QVERIFY(vault.write(savedSession).ok());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!vault.finishWrites(100ms).has_value());
        QVERIFY2(timer.elapsed() >= 95 && timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));

        const auto keyring = holding(std::nullopt);
        std::thread release([&held, keyring] {
            std::this_thread::sleep_for(50ms);
            held.release(chosen(keyring));
        });
        const std::optional<CloudResult<void>> finished = vault.finishWrites(5000ms);
        release.join();
        QVERIFY(finished && finished->ok());
        QCOMPARE(*keyring->read(), std::optional<QByteArray>(savedSession));
    }

    // A vault gone before its choice is made: the late choice changes nothing.
    void aVaultGoneBeforeTheChoiceIsLeftAlone()
    {
        HeldChoice held;
        int lateReads = 0;
        {
            DesktopSessionVault vault(held.choose());
            (void)vault.read();
            vault.setLateReadHandler([&](Read) { ++lateReads; });
        }
        held.release(chosen(holding(savedSession)));
        QTest::qWait(50);
        QCOMPARE(lateReads, 0);
    }
};

QTEST_GUILESS_MAIN(TestDesktopSessionVault)
#include "TestDesktopSessionVault.moc"
