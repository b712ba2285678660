/*
 * Turns the raw words and counts of the snapshots into what the dashboard shows: colours, symbols,
 * card contents and short texts. The functions hold no state and work from their arguments, so a
 * view can call them again at each rebuild or repaint. Server words are folded before they are
 * compared, and an unknown word takes a fallback instead of failing.
 */
#include "AdminRules.h"

#include "core/kit/Digits.h"
#include "core/kit/Text.h"

#include <QCoreApplication>

namespace kavori::adminRules {

QColor statusGreen(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(159, 202, 165) : QColor(66, 102, 73);
}

// The scheme is not used, but the parameter keeps the signature of the other status colours, so
// this function can be handed to widgets that take a colour function.
QColor statusAmber(ColorScheme)
{
    return QColor(217, 130, 43);
}

QColor statusRed(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(230, 106, 80) : QColor(184, 59, 44);
}

QColor writingBlue(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(143, 201, 232) : QColor(40, 101, 136);
}

QColor statusColor(const QString& word, ColorScheme scheme)
{
    const QString w = text::folded(word);
    if (w == u"operational" || w == u"ok" || w == u"healthy")
        return statusGreen(scheme);
    if (w == u"degraded" || w == u"minor" || w == u"partial")
        return statusAmber(scheme);
    // A word outside both lists is red, so an unfamiliar status shows as trouble and not as
    // healthy.
    return statusRed(scheme);
}

QString capitalized(const QString& word)
{
    // Splitting keeps empty parts, so runs of spaces survive the join. "MAJOR outage" becomes
    // "Major Outage", while "major_outage" is one word and becomes "Major_outage".
    QStringList parts = word.split(QLatin1Char(' '));
    for (QString& part : parts) {
        if (part.isEmpty())
            continue;
        // The first character as a whole code point, so a letter outside the BMP stays whole.
        const qsizetype first = part.at(0).isHighSurrogate() && part.size() > 1 ? 2 : 1;
        part = part.left(first).toUpper() + part.mid(first).toLower();
    }
    return parts.join(QLatin1Char(' '));
}

QColor tintColor(Tint tint, KavoriAccent accent, ColorScheme scheme)
{
    switch (tint) {
    case Tint::accent:
        return accent::color(accent, scheme);
    case Tint::inkSoft:
        return kavoriInkSoft(scheme);
    case Tint::green:
        return statusGreen(scheme);
    case Tint::amber:
        return statusAmber(scheme);
    case Tint::red:
        return statusRed(scheme);
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new tint is left out.
    return kavoriInk(scheme);
}

std::vector<MetricCard> metricCards(const AdminSnapshot& s)
{
    // With no usable total the card describes the number instead of printing "of 0".
    const QString active = s.totalUsers < 1 ? QCoreApplication::translate("AdminRules", "Signed-in activity today")
                                            : QStringLiteral("of %1 total accounts").arg(QString::number(s.totalUsers));
    // The order here is the order on screen: the view fills its grid row by row from this list.
    // The icon name also becomes part of each card's object name, so changing an icon changes the
    // name a lookup must use.
    return {
        { QCoreApplication::translate("AdminRules", "Active users today"), QString::number(s.activeToday), active,
            QStringLiteral("person.2"), Tint::accent },
        { QCoreApplication::translate("AdminRules", "Sessions today"), QString::number(s.sessionsToday),
            QCoreApplication::translate("AdminRules", "Completed focus rounds"), QStringLiteral("timer"), Tint::green },
        { QCoreApplication::translate("AdminRules", "Open feedback"), QString::number(s.openFeedback),
            s.openFeedback == 0 ? QCoreApplication::translate("AdminRules", "Inbox clear")
                                : QCoreApplication::translate("AdminRules", "Waiting for review"),
            QStringLiteral("bubble.left.and.bubble.right"), s.openFeedback < 1 ? Tint::inkSoft : Tint::amber },
        { QCoreApplication::translate("AdminRules", "Open errors"), QString::number(s.openErrors),
            s.openErrors == 0 ? QCoreApplication::translate("AdminRules", "No unresolved errors")
                              : QCoreApplication::translate("AdminRules", "Needs attention"),
            QStringLiteral("exclamationmark.circle"), s.openErrors < 1 ? Tint::green : Tint::red },
    };
}

QString liveKindSymbol(const QString& kind)
{
    // The kinds tested here and in colorForLiveKind must stay the same, or a row would pair one
    // kind's symbol with another kind's colour.
    const QString k = text::folded(kind);
    if (k == u"timer")
        return QStringLiteral("timer");
    if (k == u"writing")
        return QStringLiteral("pencil.and.outline");
    return QStringLiteral("dot.radiowaves.left.and.right");
}

QColor colorForLiveKind(const QString& kind, KavoriAccent accent, ColorScheme scheme)
{
    const QString k = text::folded(kind);
    if (k == u"timer")
        return accent::color(accent, scheme);
    if (k == u"writing")
        return writingBlue(scheme);
    return statusGreen(scheme);
}

QString liveCountText(qsizetype count)
{
    // The count goes in as %n rather than as an argument, which lets a translation choose its
    // plural form.
    return QCoreApplication::translate("AdminRules", "%n active", nullptr, int(count));
}

QString userName(const AdminUserSummary& user)
{
    // Only an empty name is replaced; a name made of spaces is shown as it is.
    return user.name.isEmpty() ? QCoreApplication::translate("AdminRules", "User") : user.name;
}

bool isFreePlan(const QString& plan)
{
    return text::folded(plan) == u"free";
}

QString sessionsCell(qint64 sessions)
{
    return text::shownNumber(sessions);
}

// Minutes are not turned into hours: 125 stays 125 before the "m". The text is looked up in the
// KavoriTaskRow context, so a change to the source string here would lose that translation.
QString focusCell(qint64 minutes)
{
    // The minutes as the task rows write them, in the language's digits ("١٢٥ د" in Arabic).
    return QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(minutes));
}

QString shownCountText(qsizetype count)
{
    return QCoreApplication::translate("AdminRules", "%n shown", nullptr, int(count));
}

RunningStatus runningStatus(
    const std::optional<AdminSnapshot>& snapshot, const std::optional<SystemStatusSnapshot>& status)
{
    // A missing status reads as "operational", but that alone cannot give the all clear, which
    // also needs a passed health check.
    const QString overall = status ? status->overall : QStringLiteral("operational");
    const std::optional<bool> healthy = snapshot ? snapshot->systemHealthy : std::nullopt;
    RunningStatus r;
    // Comparing the optional with false or true matches only a held value. An absent one fails
    // both tests and reaches the last branch, where allClear keeps its default of false.
    if (healthy == false) {
        r.statusWord = overall;
        r.subtitle = QCoreApplication::translate("AdminRules", "Admin health check flagged an issue.");
    } else if (healthy == true) {
        // A passed health check is not enough when the overall word disagrees. With healthy true
        // and overall "degraded", allClear is false, the title becomes "Degraded" and the badge
        // "Attention".
        r.allClear = text::folded(overall) == u"operational";
        r.statusWord = r.allClear ? QStringLiteral("operational") : overall;
        r.subtitle = QCoreApplication::translate("AdminRules", "API, sync, and storage health checks passing.");
    } else {
        r.statusWord = overall;
        r.subtitle = QCoreApplication::translate("AdminRules", "Health checks could not be read.");
    }
    r.title
        = r.allClear ? QCoreApplication::translate("AdminRules", "All systems operational") : capitalized(r.statusWord);
    r.badge = r.allClear ? QCoreApplication::translate("AdminRules", "Healthy")
                         : QCoreApplication::translate("AdminRules", "Attention");
    return r;
}

} // namespace kavori::adminRules
