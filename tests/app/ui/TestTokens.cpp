/*
 * Pins the values the interface is drawn with: colours in the light and dark schemes, accent
 * names, parsed hex colours, notebook covers, opacities, dial ticks, pill layouts and button
 * sizes. Most tests are tables, where a _data method fills the rows and the method of the same
 * name runs once per row. Colours are compared as text made by one helper, so a failure prints the
 * channels. The functions under test are called directly with plain values, without a widget or
 * shared state, so rows and tests don't depend on each other's order.
 */
#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriDialTicks.h"
#include "app/ui/PillSegments.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

using namespace kavori;

// The macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(kavori::ColorScheme)
Q_DECLARE_METATYPE(kavori::KavoriAccent)

namespace {

using Token = QColor (*)(ColorScheme);

// Gives the channels as whole numbers from 0 to 255, alpha last. Colours built from fractions are
// thereby compared at eight bits: 0.29 reads as 74.
QString rgb(const QColor& c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

class TestTokens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokens_data()
    {
        // The test table carries each colour function as an integer, and tokens() casts it back to
        // call it.
        QTest::addColumn<quintptr>("token");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        const auto row = [](const char* name, Token t, const char* l, const char* d) {
            QTest::newRow(name) << quintptr(t) << QString::fromLatin1(l) << QString::fromLatin1(d);
        };
        row("paper", kavoriPaper, "248,246,240,255", "26,24,22,255");
        row("ink", kavoriInk, "44,42,40,255", "242,239,233,255");
        row("inkSoft", kavoriInkSoft, "107,103,98,255", "181,176,166,255");
        // Both schemes are needed to tell tokens apart: surface and containerRaised agree in light
        // but not in dark, surface and sidebar agree in dark but not in light.
        row("surface", kavoriSurface, "253,252,248,255", "30,28,26,255");
        row("outline", kavoriOutline, "228,223,213,255", "59,54,50,255");
        row("containerHigh", kavoriContainerHigh, "235,230,221,255", "40,37,34,255");
        row("containerRaised", kavoriContainerRaised, "253,252,248,255", "52,48,44,255");
        row("sidebar", kavoriSidebar, "243,240,232,255", "30,28,26,255");
        row("break", kavoriBreak, "79,138,69,255", "140,196,127,255");
        row("stage", kavoriStage, "243,239,230,255", "21,19,17,255");
    }

    void tokens()
    {
        QFETCH(quintptr, token);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        // Valid only because the row stored a pointer of exactly this type; change Token and the
        // cast in tokens_data() together.
        const Token t = reinterpret_cast<Token>(token);
        QCOMPARE(rgb(t(ColorScheme::light)), light);
        QCOMPARE(rgb(t(ColorScheme::dark)), dark);
    }

    void accents_data()
    {
        QTest::addColumn<KavoriAccent>("accent");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        QTest::newRow("pomodoro") << KavoriAccent::pomodoro << "pomodoro"
                                  << "184,59,44,255"
                                  << "230,106,80,255";
        QTest::newRow("matcha") << KavoriAccent::matcha << "matcha"
                                << "66,102,73,255"
                                << "159,202,165,255";
        QTest::newRow("ocean") << KavoriAccent::ocean << "ocean"
                               << "40,101,136,255"
                               << "143,201,232,255";
        QTest::newRow("lavender") << KavoriAccent::lavender << "lavender"
                                  << "115,84,135,255"
                                  << "200,173,226,255";
        QTest::newRow("sunset") << KavoriAccent::sunset << "sunset"
                                << "164,80,30,255"
                                << "242,166,115,255";
        QTest::newRow("plum") << KavoriAccent::plum << "plum"
                              << "110,63,114,255"
                              << "211,166,214,255";
        QTest::newRow("forest") << KavoriAccent::forest << "forest"
                                << "47,93,70,255"
                                << "140,194,162,255";
        QTest::newRow("sand") << KavoriAccent::sand << "sand"
                              << "126,92,46,255"
                              << "227,192,142,255";
        QTest::newRow("rose") << KavoriAccent::rose << "rose"
                              << "156,61,90,255"
                              << "240,167,187,255";
    }

    void accents()
    {
        QFETCH(KavoriAccent, accent);
        QFETCH(QString, raw);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        QCOMPARE(accent::rawValue(accent), raw);
        // The name must lead back to the same accent. fromRaw() returns an optional, and an empty
        // one fails this comparison.
        QCOMPARE(accent::fromRaw(raw), accent);
        QCOMPARE(rgb(accent::color(accent, ColorScheme::light)), light);
        QCOMPARE(rgb(accent::color(accent, ColorScheme::dark)), dark);
    }

    void accentOrder()
    {
        const auto& all = accent::allCases();
        QCOMPARE(all.size(), size_t(9));
        QCOMPARE(all.front(), KavoriAccent::pomodoro);
        QCOMPARE(all.back(), KavoriAccent::rose);
        // Each accent's numeric value must equal its place in the list, 0 to 8, so a new or moved
        // accent has to change in the enum and in allCases() alike.
        for (size_t i = 0; i < all.size(); ++i)
            QCOMPARE(size_t(all[i]), i);
    }

    // Names match exactly, with no trimming or change of case. Where fromRaw() reports an unknown
    // name as empty, resolve() falls back to pomodoro.
    void accentNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<KavoriAccent>("shown");
        QTest::newRow("exact") << "ocean" << true << KavoriAccent::ocean;
        QTest::newRow("capital") << "Ocean" << false << KavoriAccent::pomodoro;
        QTest::newRow("leading space") << " ocean" << false << KavoriAccent::pomodoro;
        QTest::newRow("empty") << "" << false << KavoriAccent::pomodoro;
        QTest::newRow("damaged") << "oce\u00e1n" << false << KavoriAccent::pomodoro;
    }

    void accentNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(KavoriAccent, shown);
        QCOMPARE(accent::fromRaw(name).has_value(), known);
        QCOMPARE(accent::resolve(name), shown);
    }

    // Text that does not have six characters after trimming gives 44,42,40, the light ink colour.
    // With six, the leading hex digits are read as one number and reading stops at the first
    // character that doesn't fit.
    void hexColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("upper") << "#B84A39"
                               << "184,74,57,255";
        QTest::newRow("lower, spaces, trailing #") << "  #b84a39# "
                                                   << "184,74,57,255";
        QTest::newRow("three digits") << "#abc"
                                      << "44,42,40,255";
        QTest::newRow("eight digits") << "#B84A39FF"
                                      << "44,42,40,255";
        QTest::newRow("empty") << ""
                               << "44,42,40,255";
        // Six characters pass the length test, but no digit can be read, so the number is 0 and
        // the colour black rather than the ink fallback.
        QTest::newRow("six non-hex letters") << "zzzzzz"
                                             << "0,0,0,255";
        // Reading stops at the x, leaving 0xab = 171. As the lowest byte of the number, it lands
        // in blue.
        QTest::newRow("third not hex") << "abxdef"
                                       << "0,0,171,255";
        // The prefix is accepted and counts towards the six characters: 0x12ab puts 0x12 = 18 in
        // green and 0xab = 171 in blue.
        QTest::newRow("0x prefix") << "0x12ab"
                                   << "0,18,171,255";
        // The outer # is trimmed but the inner dash stays, which keeps the length at six; only b8
        // = 184 is read before it.
        QTest::newRow("inner symbol kept") << "#b8-a39"
                                           << "0,0,184,255";
        // The text has seven code units but six visible characters. The digits before the accent,
        // b84a3e, give 184, 74 and 62.
        QTest::newRow("combining accent counts once") << "b84a3e\u0301"
                                                      << "184,74,62,255";
    }

    void hexColours()
    {
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QCOMPARE(rgb(colorFromHexString(text)), colour);
    }

    // Some covers answer to two names, such as blue and ocean. Matching is case-sensitive, so
    // "Blue" gets the terracotta colour.
    void covers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        const auto f = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
        QTest::newRow("blue") << "blue" << f(0.29, 0.40, 0.47);
        QTest::newRow("ocean") << "ocean" << f(0.29, 0.40, 0.47);
        QTest::newRow("olive") << "olive" << f(0.37, 0.41, 0.32);
        QTest::newRow("matcha") << "matcha" << f(0.37, 0.41, 0.32);
        QTest::newRow("sand") << "sand" << f(0.75, 0.65, 0.48);
        QTest::newRow("lilac") << "lilac" << f(0.40, 0.39, 0.50);
        QTest::newRow("white") << "white" << QColor(Qt::white);
        QTest::newRow("slate") << "slate" << f(0.14, 0.14, 0.14);
        QTest::newRow("cream") << "cream" << f(0.98, 0.96, 0.91);
        QTest::newRow("capitalised") << "Blue" << f(0.73, 0.41, 0.33);
        QTest::newRow("terracotta") << "terracotta" << f(0.73, 0.41, 0.33);
        QTest::newRow("empty") << "" << f(0.73, 0.41, 0.33);
    }

    void covers()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(rgb(notebookCover(name)), rgb(colour));
    }

    void opacityStaysInRange_data()
    {
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("alpha");
        QTest::newRow("a fade's spring settling below zero") << -0.0003 << 0.0;
        QTest::newRow("far below") << -2.5 << 0.0;
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("whole") << 1.0 << 1.0;
        QTest::newRow("a spring passing one") << 1.0004 << 1.0;
        // Not a number compares false with both ends of the range, so clamping by comparison alone
        // could let it through; it must become 0.
        QTest::newRow("not a number") << std::nan("") << 0.0;
    }

    // An eased value that passes either end becomes the nearest alpha a colour can take, silently:
    // a walk of the screens printed "QColor::setAlphaF: invalid value -0.0003" eleven times.
    void opacityStaysInRange()
    {
        QFETCH(double, opacity);
        QFETCH(double, alpha);
        // The pattern matches any message with text in it, so a value that reaches QColor out of
        // range fails the test even if the resulting alpha is right.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Starting from a half-transparent colour shows that withOpacity() replaces the alpha and
        // does not multiply it: the 0.5 row expects 0.5, not 0.25.
        const QColor half = withOpacity(QColor(20, 40, 60), 0.5);
        // QColor keeps alpha in 16 bits, so a value may be off by about 0.000015; the tolerance
        // leaves room for that.
        QVERIFY(std::abs(withOpacity(half, opacity).alphaF() - alpha) < 1e-4);
        // rgb() leaves the alpha out, so this checks that red, green and blue are untouched.
        QCOMPARE(withOpacity(half, opacity).rgb(), half.rgb());
        QCOMPARE(unitOpacity(opacity), alpha);
    }

    void dialTicks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("major");
        QTest::addColumn<QPointF>("outerEnd");
        // The dial's centre is the origin and y grows downwards, so 12 o'clock has a negative y.
        QTest::newRow("0 at 12 o'clock") << 0 << true << QPointF(0, -160);
        QTest::newRow("15 at 3 o'clock") << 15 << true << QPointF(160, 0);
        QTest::newRow("30 at 6 o'clock") << 30 << true << QPointF(0, 160);
        QTest::newRow("45 at 9 o'clock") << 45 << true << QPointF(-160, 0);
        // 60 ticks share 360°, 6° each. Measured clockwise from the top, x is the sine and y the
        // negated cosine: about (16.7, -159.1) for tick 1.
        QTest::newRow("1 is minor, 6° clockwise")
            << 1 << false << QPointF(160 * std::sin(6 * M_PI / 180), -160 * std::cos(6 * M_PI / 180));
    }

    void dialTicks()
    {
        QFETCH(int, index);
        QFETCH(bool, major);
        QFETCH(QPointF, outerEnd);
        // The radii are the inner end of a major tick, the inner end of a minor tick and the outer
        // end they share: 160 - 152 = 8 and 160 - 155 = 5 are the lengths checked below.
        const auto ticks = kavori::dialTicks(152, 155, 160);
        QCOMPARE(ticks.size(), size_t(60));
        const DialTick& t = ticks[size_t(index)];
        QCOMPARE(t.major, major);
        // Sine and cosine leave a tiny residue where the exact coordinate is 0, so the difference
        // is bounded absolutely.
        QVERIFY(std::abs(t.line.p2().x() - outerEnd.x()) < 1e-9 && std::abs(t.line.p2().y() - outerEnd.y()) < 1e-9);
        QCOMPARE(t.line.length(), major ? 8.0 : 5.0);
        QCOMPARE(t.opacity, major ? 0.42 : 0.16);
        QCOMPARE(t.width, major ? 1.6 : 1.0);
    }

    // Every fifth tick is major, 60 / 5 = 12. Tick 5 is 74 - 70 = 4 long and the minor tick 7 is
    // 74 - 71.5 = 2.5, so the lengths follow the radii given.
    void dialTickCounts()
    {
        const auto ticks = kavori::dialTicks(70, 71.5, 74);
        QCOMPARE(std::count_if(ticks.begin(), ticks.end(), [](const DialTick& t) { return t.major; }), 12);
        QCOMPARE(ticks[5].line.length(), 4.0);
        QCOMPARE(ticks[7].line.length(), 2.5);
    }

    void pillGeometry_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("splitAfter"); // -1: none
        QTest::addColumn<bool>("divided");
        QTest::newRow("no split") << 4 << -1 << false;
        QTest::newRow("after the second") << 4 << 1 << true;
        // A split past the last option is ignored, while the next row's split after the last
        // option still draws a divider at the end.
        QTest::newRow("split names no option") << 4 << 7 << false;
        QTest::newRow("after the last") << 3 << 2 << true;
    }

    void pillGeometry()
    {
        QFETCH(int, count);
        QFETCH(int, splitAfter);
        QFETCH(bool, divided);
        std::vector<QSizeF> labels;
        // Each label is 10 wider than the one before, so a layout that gave all segments one width
        // would fail.
        for (int i = 0; i < count; ++i)
            labels.emplace_back(20 + 10 * i, 16);
        const PillGeometry g
            = layoutPillSegments(labels, splitAfter < 0 ? std::nullopt : std::optional<int>(splitAfter));
        QCOMPARE(g.segments.size(), size_t(count));
        QCOMPARE(g.divider.has_value(), divided);
        // Segments: label plus 14 × 7 padding, 2 apart, 4 inside the track.
        QCOMPARE(g.segments[0], QRectF(4, 4, 48, 30));
        for (int i = 1; i < count; ++i) {
            const qreal gap = g.segments[size_t(i)].left() - g.segments[size_t(i - 1)].right();
            const bool dividerHere = divided && splitAfter == i - 1;
            // The divider widens its gap to 13: the usual 2 on each side, 4 of space on each side
            // of the line and the line's own 1. With four options split after the second, that
            // segment ends at 112 and the next starts at 125.
            QCOMPARE(gap, dividerHere ? 2 + 4 + 1 + 4 + 2 : 2.0);
        }
        if (divided) {
            QCOMPARE(g.divider->size(), QSizeF(1, 16));
            QCOMPARE(g.divider->left(), g.segments[size_t(splitAfter)].right() + 2 + 4);
        }
        QCOMPARE(g.track.left(), 0.0);
        QCOMPARE(g.track.height(), 30.0 + 8);
        // A divider after the last segment still takes its room: 2 apart, then 4 + 1 + 4. With
        // three options the last one ends at 182 and the track at 182 + 11 + 4 = 197.
        QCOMPARE(g.track.right(), g.segments.back().right() + (divided && splitAfter == count - 1 ? 2 + 9 : 0) + 4);
    }

    // Narrower than one row: the two groups take a row each (the break replaces the divider),
    // then segments wrap where they no longer fit; nothing passes the width given.
    void pillGeometryWraps_data()
    {
        QTest::addColumn<qreal>("maxWidth");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("divided");
        QTest::addColumn<QList<int>>("rowStarts"); // indices that begin a row
        // Labels 30 wide: segments 58, 2 apart; the groups are 0–2 and 3–7.
        QTest::newRow("room for one row") << 1e9 << 1 << true << QList<int> { 0 };
        // One row would need 497. The larger group has five segments: 5 × 58 + 4 × 2 + 8 = 306,
        // which fits in 320.
        QTest::newRow("groups on their own rows") << 320.0 << 2 << false << QList<int> { 0, 3 };
        // Three segments need 3 × 58 + 2 × 2 + 8 = 186 and a fourth would pass 190, so the group
        // of five breaks before index 6.
        QTest::newRow("the second group wraps too") << 190.0 << 3 << false << QList<int> { 0, 3, 6 };
        // 58 + 8 = 66 is exactly one segment with the track's insets, the narrowest width that
        // still holds it.
        QTest::newRow("one segment per row") << 66.0 << 8 << false << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 };
    }
    void pillGeometryWraps()
    {
        QFETCH(qreal, maxWidth);
        QFETCH(int, rows);
        QFETCH(bool, divided);
        QFETCH(QList<int>, rowStarts);
        const std::vector<QSizeF> labels(8, QSizeF(30, 16));
        const PillGeometry g = layoutPillSegments(labels, 2, maxWidth);
        QCOMPARE(g.rows, rows);
        QCOMPARE(g.divider.has_value(), divided);
        // Rows are 30 high and 2 apart inside insets of 4: three rows make 90 + 4 + 8 = 102.
        QCOMPARE(g.track.height(), rows * 30.0 + (rows - 1) * 2.0 + 8);
        QList<int> starts;
        for (size_t i = 0; i < g.segments.size(); ++i) {
            // A segment placed lower than the one before it begins a new row; the first always
            // does.
            if (i == 0 || g.segments[i].top() > g.segments[i - 1].top())
                starts << int(i);
            if (maxWidth < 1e9)
                QVERIFY(g.segments[i].right() <= maxWidth - 4);
            // Holds both ways: a segment that begins a row sits at the left inset, and one that
            // doesn't sits further right.
            QCOMPARE(g.segments[i].left() == 4, starts.last() == int(i));
        }
        QCOMPARE(starts, rowStarts);
        // The track may pass the given width only when a single segment with its insets is already
        // wider.
        QVERIFY(g.track.right() <= std::max(maxWidth, g.segments.front().width() + 8));
    }

    void buttonMetrics_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<qreal>("minHeight"); // 0: none given
        QTest::addColumn<qreal>("fontSize");
        QTest::addColumn<qreal>("paddingH");
        QTest::addColumn<qreal>("paddingV");
        QTest::addColumn<qreal>("resolvedMinHeight");
        QTest::newRow("regular") << false << 0.0 << 14.0 << 22.0 << 10.0 << 40.0;
        // A regular button given 46 also gets larger text, 14.5, while one given 30 keeps 14. A
        // compact button keeps 12.5 even at 50.
        QTest::newRow("tall") << false << 46.0 << 14.5 << 22.0 << 10.0 << 46.0;
        QTest::newRow("short") << false << 30.0 << 14.0 << 22.0 << 10.0 << 30.0;
        QTest::newRow("compact") << true << 0.0 << 12.5 << 12.0 << 5.0 << 28.0;
        QTest::newRow("compact, tall") << true << 50.0 << 12.5 << 12.0 << 5.0 << 50.0;
    }

    void buttonMetrics()
    {
        QFETCH(bool, compact);
        QFETCH(qreal, minHeight);
        QFETCH(qreal, fontSize);
        QFETCH(qreal, paddingH);
        QFETCH(qreal, paddingV);
        QFETCH(qreal, resolvedMinHeight);
        // The table's 0 becomes an absent value here, so the function picks its own height, 40 or
        // 28 when compact. A height that is given is used as it is, even below that default.
        const ButtonMetrics m = primaryMetrics(compact, minHeight > 0 ? std::optional<qreal>(minHeight) : std::nullopt);
        QCOMPARE(m.fontSize, fontSize);
        QCOMPARE(m.paddingH, paddingH);
        QCOMPARE(m.paddingV, paddingV);
        QCOMPARE(m.minHeight, resolvedMinHeight);
        QCOMPARE(m.weight, QFont::DemiBold);
    }

    // Spot checks of the other kinds. The quiet button's argument is its font size and sets no
    // minimum height; the icon button's is its fixed side, and it shrinks a little more when
    // pressed, 0.95 against 0.97.
    void otherButtonMetrics()
    {
        QCOMPARE(secondaryMetrics(false).minHeight, 40.0);
        QCOMPARE(secondaryMetrics(true).fontSize, 12.5);
        QCOMPARE(secondaryMetrics(false).paddingH, 20.0);
        QCOMPARE(secondaryMetrics(false).pressedScale, 0.97);
        QCOMPARE(quietMetrics(15).fontSize, 15.0);
        QCOMPARE(quietMetrics(15).minHeight, 0.0);
        QCOMPARE(iconMetrics(26).fixedSide, 26.0);
        QCOMPARE(iconMetrics(26).pressedScale, 0.95);
    }
};

// Colours, geometry and metrics are plain values, so a core application is enough and no display
// is needed.
QTEST_GUILESS_MAIN(TestTokens)
#include "TestTokens.moc"
