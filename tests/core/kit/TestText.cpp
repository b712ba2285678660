/*
 * Checks small helpers for text, UUIDs and numbers on input where the obvious code goes wrong:
 * characters made of several code units, digits of other scripts, locales that group thousands,
 * and values that overflow. Most tests take their rows from the _data method that shares their
 * name. The test of shown numbers changes the default locale of the whole process and has to put
 * it back for the tests after it.
 */
#include "core/kit/Digits.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <QScopeGuard>
#include <QTest>
#include <iterator>

using namespace kavori;

class TestText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void prefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        QTest::newRow("ascii") << "abcdef" << 3 << "abc" << 6;
        QTest::newRow("shorter") << "ab" << 5 << "ab" << 2;
        // Three emoji of two UTF-16 units each and two joiners make 8 units but one character;
        // with the x the count is 2.
        QTest::newRow("family emoji is one")
            << QString::fromUtf8("👨‍👩‍👧x") << 1 << QString::fromUtf8("👨‍👩‍👧") << 2;
        QTest::newRow("combining mark") << QString::fromUtf8("e\u0301tude") << 2 << QString::fromUtf8("e\u0301t") << 5;
        // A flag is two regional indicators, so cutting after one code point would leave half a
        // flag.
        QTest::newRow("flag") << QString::fromUtf8("🇩🇪🇫🇷") << 1 << QString::fromUtf8("🇩🇪") << 2;
        QTest::newRow("zero") << "abc" << 0 << "" << 3;
    }

    void prefix()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QFETCH(int, count);
        QCOMPARE(text::prefixCharacters(text, n), expected);
        QCOMPARE(text::characterCount(text), qsizetype(count));
    }

    void trimming()
    {
        QCOMPARE(text::trimmed(QString::fromUtf8("\u00a0\t de \n\u2028")), QStringLiteral("de"));
        // ß stays as it is, where full Unicode case folding would give ss, and İ becomes an i
        // followed by a combining dot, which makes the result one unit longer.
        QCOMPARE(text::folded(QStringLiteral("İSTANBUL Straße")), QString::fromUtf8("i̇stanbul straße"));
    }

    void asciiDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii stays") << "042199"
                                     << "042199";
        QTest::newRow("arabic-indic") << QString::fromUtf8("٩٤٢١٩٩") << "942199";
        QTest::newRow("extended arabic-indic") << QString::fromUtf8("۱۲۳") << "123";
        QTest::newRow("devanagari") << QString::fromUtf8("४२") << "42";
        QTest::newRow("full-width") << QString::fromUtf8("１２３456") << "123456";
        // Outside the BMP: mathematical bold digits are surrogate pairs.
        QTest::newRow("mathematical bold") << QString::fromUtf8("𝟗𝟎") << "90";
        // Numerals that are not decimal digits, and letters, are left as they are.
        QTest::newRow("superscript and letters kept") << QString::fromUtf8("²a٣") << QString::fromUtf8("²a3");
    }

    void asciiDigits()
    {
        QFETCH(QString, text);
        QTEST(text::asciiDigits(text), "expected");
    }

    // A number in a phrase is written whole, in the locale's own digits, with no grouping
    // separator: "1440", never "1,440" (English), "1.440" (German) or "١٬٤٤٠" (Arabic), even
    // where the locale in use groups.
    void shownNumberNeverGroups_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("percent");
        // digits[i] is the expected text of values[i] below, so the two lists must keep the same
        // order and length.
        const struct {
            const char* locale;
            QString digits[5];
            QString percentSign;
        } languages[] = {
            { "en_US", { "999", "1000", "1440", "10080", "12345" }, "%" },
            { "de_DE", { "999", "1000", "1440", "10080", "12345" }, "%" },
            { "ar_EG", { "٩٩٩", "١٠٠٠", "١٤٤٠", "١٠٠٨٠", "١٢٣٤٥" }, "٪" },
        };
        const qint64 values[] = { 999, 1000, 1440, 10080, 12345 };
        for (const auto& language : languages) {
            for (size_t i = 0; i < std::size(values); ++i) {
                // Gives 15 rows, such as "de_DE 1440". The percent sign follows the digits with no
                // space, in German too: 1440%.
                QTest::addRow("%s %lld", language.locale, values[i])
                    << QString::fromLatin1(language.locale) << values[i] << language.digits[i]
                    << language.digits[i] + language.percentSign;
            }
        }
    }
    void shownNumberNeverGroups()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, n);
        QFETCH(QString, number);
        QFETCH(QString, percent);
        // The locale as the system gives it, grouping thousands.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // A failing QCOMPARE returns from the test at once; the guard puts the old locale back on
        // that path too.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // Makes sure the default locale does group; otherwise the checks below would pass without
        // showing anything.
        QVERIFY(!(QLocale().numberOptions() & QLocale::OmitGroupSeparator));
        QCOMPARE(text::shownNumber(n), number);
        // The minus sign is taken from the locale because it is not a plain hyphen everywhere.
        QCOMPARE(text::shownNumber(-n), QLocale().negativeSign() + number);
        QCOMPARE(text::shownPercent(n), percent);
        QCOMPARE(text::shownPercent(n, QLocale(locale)), percent);
    }

    void uuidText()
    {
        const QUuid id = *parseUuid(u"0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4a");
        // Inside this class the plain name means the test slot, so the function has to be called
        // with its namespace.
        QCOMPARE(kavori::uuidText(id), QStringLiteral("0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A"));
        // Either letter case parses, but only in the bare form with hyphens: braces, missing
        // hyphens and the non-hex g are refused.
        QVERIFY(!parseUuid(u"{0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4a}"));
        QVERIFY(!parseUuid(u"0d0b9a4e3a8c4a478a8e5e6f1c2d3b4a"));
        QVERIFY(!parseUuid(u"0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4g"));
        const QString fresh = newUuidText();
        QCOMPARE(fresh, fresh.toUpper());
        // After 8 digits, a hyphen, 4 digits and a hyphen, index 14 is the version digit; 4 marks
        // a random UUID.
        QCOMPARE(fresh[14], QLatin1Char('4'));
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("half up") << 2.5 << qint64(3);
        // Halves go away from zero; floor(value + 0.5) would give -2 here.
        QTest::newRow("half down negative") << -2.5 << qint64(-3);
        QTest::newRow("below half") << 2.4999 << qint64(2);
        QTest::newRow("ms stamp") << 1735689600123.5 << qint64(1735689600124);
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(numbers::roundHalfAway(value).value(), rounded);
    }

    void guardedArithmetic()
    {
        QVERIFY(!numbers::roundHalfAway(std::nan("")));
        QVERIFY(!numbers::roundHalfAway(1e300));
        // The plain form refuses what does not fit, while the saturating one stops at the nearest
        // limit.
        QCOMPARE(numbers::roundHalfAwaySaturating(1e300), std::numeric_limits<qint64>::max());
        QCOMPARE(
            numbers::saturatingMul(std::numeric_limits<qint64>::max() / 2, 60), std::numeric_limits<qint64>::max());
        // -2^62 times 60 is far below the lowest qint64. Signed overflow is undefined in C++, so
        // the product must not simply be computed and checked afterwards.
        QCOMPARE(numbers::saturatingMul(-(qint64(1) << 62), 60), std::numeric_limits<qint64>::min());
        // Comparisons with NaN are false, so std::clamp would hand NaN back; here it becomes the
        // lower bound.
        QCOMPARE(numbers::clamped(std::nan(""), 0.0, 1.0), 0.0);
        QCOMPARE(numbers::clamped(7.0, 0.0, 1.0), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "TestText.moc"
