// Authenticator codes and password hashes of the service.
#include "service/host/Passwords.h"
#include "service/host/Totp.h"

#include <QTest>

using namespace kavori::service;

// Pins the authenticator codes and password hashes to published answers and checks that malformed
// input is refused. Qt Test runs a test once for each row of the function of the same name ending
// in _data, and QFETCH reads that row's columns. The time is passed in with each code, so no
// result depends on the machine's clock. The tests share no state and can run in any order.
class TestServiceSecrets : public QObject {
    Q_OBJECT

private slots:
    void authenticatorCodesMatchTheReferenceVectors_data()
    {
        QTest::addColumn<qint64>("time");
        // Codes are compared as text because a leading zero counts: 081804 as a number would lose
        // a digit.
        QTest::addColumn<QString>("code");
        // RFC 6238 appendix B (SHA-1), last six digits.
        QTest::newRow("59") << qint64(59) << "287082";
        QTest::newRow("1111111109") << qint64(1111111109) << "081804";
        QTest::newRow("1234567890") << qint64(1234567890) << "005924";
        QTest::newRow("2000000000") << qint64(2000000000) << "279037";
    }

    void authenticatorCodesMatchTheReferenceVectors()
    {
        QFETCH(qint64, time);
        QFETCH(QString, code);
        const QString secret = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"); // "12345678901234567890"
        QCOMPARE(totp::code(secret, time), code);
        QVERIFY(totp::verify(secret, code, time));
        QVERIFY(totp::verify(secret, code, time + 30)); // one step of drift
        // With 30-second steps, second 59 lies in step 1 and second 149 in step 4, three steps on
        // and beyond the allowed drift.
        QVERIFY(!totp::verify(secret, code, time + 90));
    }

    void malformedSecretsAndCodesAreRefused()
    {
        QVERIFY(totp::code(QStringLiteral("not base32!"), 59).isEmpty());
        // The right code for second 59 is 287082; with its last digit missing it must not pass as
        // a prefix.
        QVERIFY(!totp::verify(QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"), QStringLiteral("28708"), 59));
        QVERIFY(!totp::verify(QString(), QStringLiteral("287082"), 59));
        // Base32 carries 5 bits a character, so 32 characters hold 20 bytes, the length of the
        // reference secret.
        QCOMPARE(totp::newSecret().size(), 32);
        QVERIFY(totp::newSecret() != totp::newSecret());
    }

    void passwordHashesVerifyOnlyTheirPassword()
    {
        // The round count passed here comes back in the stored text, so verify() needs only that
        // text and the password.
        const QString stored = passwords::hash(QStringLiteral("correct horse"), 1000);
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
        QVERIFY(passwords::verify(stored, QStringLiteral("correct horse")));
        // The trailing space is part of the password; trimming the input would make this pass.
        QVERIFY(!passwords::verify(stored, QStringLiteral("correct horse ")));
        QVERIFY(!passwords::verify(stored, QString()));
        QVERIFY(passwords::hash(QStringLiteral("correct horse"), 1000) != stored); // fresh salt
    }

    // Stored hashes stay readable whatever computes them: the published PBKDF2-HMAC-SHA256 vectors
    // written in the stored form verify, and a changed byte does not.
    void passwordHashesMatchTheReferenceVectors_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::newRow("one round") << QStringLiteral(
            "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/"
            "sFpHCJUS2BflBhSFt3gRl5oudV8INrLxJypzM8Xm2RZkWZLOdd+8xfHG4RbHjC9UJESBB06GXgw==")
                                   << QStringLiteral("passwd");
        QTest::newRow("80000 rounds") << QStringLiteral(
            "pbkdf2-sha256$80000$TmFDbA==$TdzY9guYviGDDO5e8icB+"
            "WQaRBjQTAQUrv8Ih2s0q1ah1CWhIlgzVJrbhBtRybMXaicr3ruh0HhHj2Kzl/M8jQ==")
                                      << QStringLiteral("Password");
    }

    void passwordHashesMatchTheReferenceVectors()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QVERIFY(passwords::verify(stored, password));
        QVERIFY(!passwords::verify(stored, password + QLatin1Char('x')));
        QString changed = stored;
        const qsizetype at = changed.size() - 10; // inside the key, clear of its padding
        // The replacement always differs from what was there and stays within the base64 alphabet.
        // In the first row the tenth character from the end is B and becomes A.
        changed[at] = changed[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QVERIFY(!passwords::verify(changed, password));
    }

    void storedTextsOfAnotherFormNeverVerify_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("clear text") << "correct horse";
        QTest::newRow("other scheme") << "bcrypt$10$abc$def";
        // Scheme, rounds and key are all present here, so the empty field between the two dollar
        // signs is the only thing amiss.
        QTest::newRow("no salt") << "pbkdf2-sha256$1000$$AAAA";
        QTest::newRow("absurd iterations") << "pbkdf2-sha256$999999999$AAAA$AAAA";
    }

    void storedTextsOfAnotherFormNeverVerify()
    {
        QFETCH(QString, stored);
        QVERIFY(!passwords::verify(stored, QStringLiteral("correct horse")));
    }
};

QTEST_GUILESS_MAIN(TestServiceSecrets)
#include "TestServiceSecrets.moc"
