#include "HubPayload.h"

#include "core/kit/CloudHelpers.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <cmath>

namespace kavori {

namespace {

constexpr qsizetype maxSentTitleCharacters = 80;
constexpr qsizetype dateKeyCharacters = 10;

// A stamp from a clock that ran ahead is never sent as lying in the future.
qint64 sentStamp(qint64 updatedAtMs, qint64 nowMs)
{
    const qint64 stamp = std::max(updatedAtMs, qint64(1));
    return stamp > nowMs ? nowMs : stamp;
}

// The elements of an array of objects; one element of another kind spoils the whole array.
std::vector<QJsonObject> objectsOf(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    const QJsonArray array = value.toArray();
    std::vector<QJsonObject> objects;
    objects.reserve(size_t(array.size()));
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return {};
        objects.push_back(element.toObject());
    }
    return objects;
}

bool isDeleted(const QJsonObject& object)
{
    const QJsonValue deleted = object.value(QLatin1StringView("deleted"));
    return deleted.isBool() && deleted.toBool();
}

// A JSON number as a whole number, the fraction cut off; exact for large integers.
qint64 wholeNumber(const QJsonValue& value)
{
    const double d = value.toDouble();
    if (std::isfinite(d) && d == std::trunc(d))
        return value.toInteger(numbers::truncatedSaturating(d));
    return numbers::truncatedSaturating(d);
}

qint64 stampOf(const QJsonObject& object, qint64 nowMs)
{
    const QJsonValue updatedAt = object.value(QLatin1StringView("updatedAt"));
    return updatedAt.isDouble() ? wholeNumber(updatedAt) : nowMs;
}

// The identity an exam entry carries; none when it has none or one that is not a UUID.
std::optional<QUuid> sentExamId(const QJsonObject& object)
{
    const QJsonValue id = object.value(QLatin1StringView("id"));
    return id.isString() ? parseUuid(id.toString()) : std::nullopt;
}

std::vector<QString> textsOf(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    std::vector<QString> texts;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return {};
        texts.push_back(element.toString());
    }
    return texts;
}

} // namespace

QJsonObject encodeHubPayload(const std::vector<Habit>& habits, const std::vector<Exam>& exams, qint64 nowMs)
{
    QJsonArray sentHabits;
    for (size_t i = 0; i < habits.size() && i < maxHubHabits; ++i) {
        const Habit& habit = habits[i];
        const QString title = text::trimmed(habit.title);
        if (title.isEmpty())
            continue;
        QJsonArray done;
        for (const QString& day : habit.completedDays)
            done.append(day);
        sentHabits.append(QJsonObject {
            { QStringLiteral("id"), uuidText(habit.id) },
            { QStringLiteral("title"), text::prefixCharacters(title, maxSentTitleCharacters) },
            { QStringLiteral("days"), QJsonArray { 1, 2, 3, 4, 5, 6, 7 } },
            { QStringLiteral("auto"), QString() },
            { QStringLiteral("done"), done },
            { QStringLiteral("updatedAt"), sentStamp(habit.updatedAtMs, nowMs) },
        });
    }

    QJsonArray sentExams;
    for (size_t i = 0; i < exams.size() && i < maxHubExams; ++i) {
        const Exam& exam = exams[i];
        // Each exam carries its own identity, so two of one subject stay two; the subject is still
        // sent for a service that knows exams by it alone. The title stands in for a blank one.
        QString subject = text::trimmed(exam.subject);
        if (subject.isEmpty())
            subject = text::trimmed(exam.title);
        if (subject.isEmpty() || text::characterCount(exam.dateKey) != dateKeyCharacters)
            continue;
        const qint64 stamp = sentStamp(exam.updatedAtMs, nowMs);
        QJsonObject sent {
            { QStringLiteral("id"), uuidText(exam.id) },
            { QStringLiteral("subject"), text::prefixCharacters(subject, maxSentTitleCharacters) },
            { QStringLiteral("date"), exam.dateKey },
            { QStringLiteral("goalHours"), Exam::clampedGoalHours(exam.goalHours) },
            { QStringLiteral("since"), stamp },
            { QStringLiteral("updatedAt"), stamp },
        };
        // The title rides beside the subject so other devices show "Biology final", not "Biology";
        // a service that does not keep it sends none back and the title held here stays.
        if (const QString title = text::trimmed(exam.title); !title.isEmpty())
            sent.insert(QStringLiteral("title"), text::prefixCharacters(title, maxSentTitleCharacters));
        sentExams.append(sent);
    }
    return QJsonObject { { QStringLiteral("habits"), sentHabits }, { QStringLiteral("exams"), sentExams } };
}

HubResponse parseHubResponse(const QJsonObject& reply, const std::vector<Exam>& existingExams, qint64 nowMs)
{
    const QJsonValue hub = reply.value(QLatin1StringView("hub"));
    const QJsonObject root = hub.isObject() ? hub.toObject() : reply;
    HubResponse result;

    // Two reply entries that come to one identity would become two records sharing an id, which
    // every lookup by id then confuses: the first one in the reply is kept.
    QSet<QUuid> habitIds;
    for (const QJsonObject& object : objectsOf(root.value(QLatin1StringView("habits")))) {
        if (isDeleted(object))
            continue;
        const QJsonValue id = object.value(QLatin1StringView("id"));
        const QJsonValue title = object.value(QLatin1StringView("title"));
        if (!id.isString() || !title.isString())
            continue;
        Habit habit;
        habit.title = text::trimmed(title.toString());
        if (habit.title.isEmpty())
            continue;
        const QString idText = id.toString();
        habit.id = parseUuid(idText).value_or(stableCloudUUID(QStringLiteral("habit:") + idText));
        if (habitIds.contains(habit.id))
            continue;
        habitIds.insert(habit.id);
        habit.completedDays = textsOf(object.value(QLatin1StringView("done")));
        habit.updatedAtMs = stampOf(object, nowMs);
        result.habits.push_back(std::move(habit));
    }

    // An exam sent with its own identity is that exam. One sent without (a service that knows
    // exams by subject alone) is matched by subject, among the exams no entry names by identity.
    const std::vector<QJsonObject> replyExams = objectsOf(root.value(QLatin1StringView("exams")));
    QSet<QUuid> namedIds;
    for (const QJsonObject& object : replyExams) {
        if (const std::optional<QUuid> id = sentExamId(object))
            namedIds.insert(*id);
    }
    QHash<QUuid, const Exam*> examsById;
    QHash<QString, const Exam*> examsBySubject;
    for (const Exam& exam : existingExams) {
        if (!examsById.contains(exam.id))
            examsById.insert(exam.id, &exam);
        const QString key = exam.subject.toLower();
        if (!namedIds.contains(exam.id) && !examsBySubject.contains(key))
            examsBySubject.insert(key, &exam);
    }
    QSet<QUuid> examIds;
    for (const QJsonObject& object : replyExams) {
        if (isDeleted(object))
            continue;
        const QJsonValue subjectValue = object.value(QLatin1StringView("subject"));
        const QJsonValue date = object.value(QLatin1StringView("date"));
        if (!subjectValue.isString() || !date.isString())
            continue;
        const QString subject = text::trimmed(subjectValue.toString());
        if (subject.isEmpty() || text::characterCount(date.toString()) != dateKeyCharacters)
            continue;
        const QString key = subject.toLower();
        const QUuid standIn = stableCloudUUID(QStringLiteral("exam:") + key);
        const std::optional<QUuid> sentId = sentExamId(object);
        const Exam* matched = nullptr;
        if (sentId) {
            // An exam this device first read without an identity holds the stand-in of its
            // subject: it is the same exam.
            matched = examsById.value(*sentId, nullptr);
            if (!matched && !namedIds.contains(standIn))
                matched = examsById.value(standIn, nullptr);
        } else {
            matched = examsBySubject.value(key, nullptr);
        }

        Exam exam;
        exam.id = sentId ? *sentId : matched ? matched->id : standIn;
        if (examIds.contains(exam.id))
            continue;
        examIds.insert(exam.id);
        const QJsonValue titleValue = object.value(QLatin1StringView("title"));
        const QString sentTitle = titleValue.isString() ? text::trimmed(titleValue.toString()) : QString();
        exam.title = !sentTitle.isEmpty() ? sentTitle : matched ? matched->title : subject;
        exam.subject = subject;
        exam.dateKey = date.toString();
        const QJsonValue goal = object.value(QLatin1StringView("goalHours"));
        exam.goalHours
            = Exam::clampedGoalHours(goal.isDouble() ? wholeNumber(goal) : (matched ? matched->goalHours : qint64(20)));
        exam.updatedAtMs = stampOf(object, nowMs);
        result.exams.push_back(std::move(exam));
    }
    return result;
}

HubResponse parseHubResponse(const QJsonObject& reply, const std::vector<Exam>& existingExams)
{
    return parseHubResponse(reply, existingExams, Habit::currentTimeMs());
}

} // namespace kavori
