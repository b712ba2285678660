// Parking lot, habits, exams and flashcards.
#include "Workspace.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <algorithm>

namespace kavori {

namespace {

// Edits four lists of the workspace data and picks the nearest exam. A change to a record usually
// resolves its ID to an index in m_data, alters the list inside editData, calls persist and then
// raises a callback if one is set. The index is reused inside the edit, so the list must not
// change between lookup and edit. Blank text ends an add before anything is touched, and lookups
// by ID return quietly when nothing matches.
template <class T> std::optional<size_t> findByID(const std::vector<T>& list, const QUuid& id)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return std::nullopt;
}

// Written into the stored exam as it stands, without translation, whenever a subject is left
// empty.
const QString generalSubject = QStringLiteral("General");

} // namespace

// --- parking lot -------------------------------------------------------------------------------------

void Workspace::parkThought(const QString& text)
{
    const QString trimmed = text::trimmed(text);
    if (trimmed.isEmpty())
        return;
    // Built before the edit so that the list and the callback get the same ID and time.
    const ParkingLotItem item { newUuid(), trimmed, m_clock.now() };
    // Inserted at the front, so the newest thought comes first.
    editData([&](WorkspaceSnapshot& d) { d.parkingLot.insert(d.parkingLot.begin(), item); });
    persist();
    if (onParkingLotChanged)
        onParkingLotChanged(item);
}

// Takes the thought out of the list and passes its text to addTask. If addTask makes nothing of
// it, the item goes back to its old slot with the same ID and time.
void Workspace::promoteParkedThought(const QUuid& id)
{
    const auto index = findByID(m_data.parkingLot, id);
    if (!index)
        return;
    // Copied by value, because the erase below destroys the list's own item and the failure path
    // has to put it back.
    const ParkingLotItem item = m_data.parkingLot[*index];
    editData([&](WorkspaceSnapshot& d) { d.parkingLot.erase(d.parkingLot.begin() + qsizetype(*index)); });
    // addTask saves, and that save carries the removal too.
    if (addTask(item.text))
        return;
    // No task could be made of it: the thought stays parked rather than being lost.
    editData([&](WorkspaceSnapshot& d) { d.parkingLot.insert(d.parkingLot.begin() + qsizetype(*index), item); });
}

void Workspace::removeParkedThought(const QUuid& id)
{
    editData([&](WorkspaceSnapshot& d) {
        std::erase_if(d.parkingLot, [&](const ParkingLotItem& item) { return item.id == id; });
    });
    persist();
}

// --- habits ------------------------------------------------------------------------------------------

void Workspace::addHabit(const QString& title)
{
    const QString trimmed = text::trimmed(title);
    if (trimmed.isEmpty())
        return;
    // Habits and exams keep their change time as whole milliseconds, while parked thoughts and
    // flashcards store the clock's Instant.
    const qint64 nowMs = numbers::roundHalfAwaySaturating(m_clock.now().unixMs());
    editData([&](WorkspaceSnapshot& d) { d.habits.push_back(Habit { newUuid(), trimmed, {}, nowMs }); });
    persist();
    if (onHubChanged)
        onHubChanged();
}

// Flips today's mark. With completed days [yesterday, today, today] one call leaves [yesterday],
// and the next call gives [yesterday, today].
void Workspace::toggleHabitToday(const QUuid& id)
{
    const auto index = findByID(m_data.habits, id);
    if (!index)
        return;
    // Read once, so the test and the change below use the same day even if midnight passes in
    // between.
    const QString today = todayKey();
    const qint64 nowMs = numbers::roundHalfAwaySaturating(m_clock.now().unixMs());
    editData([&](WorkspaceSnapshot& d) {
        Habit& habit = d.habits[*index];
        // Lists from the service may hold a day twice; un-ticking must clear every copy or the
        // habit would still count as done.
        if (habit.isDone(today))
            std::erase(habit.completedDays, today);
        else
            habit.completedDays.push_back(today);
        // Stamped for ticking and un-ticking alike, as both change the habit.
        habit.updatedAtMs = nowMs;
    });
    persist();
    if (onHubChanged)
        onHubChanged();
}

void Workspace::deleteHabit(const QUuid& id)
{
    editData([&](WorkspaceSnapshot& d) { std::erase_if(d.habits, [&](const Habit& h) { return h.id == id; }); });
    persist();
    if (onHubChanged)
        onHubChanged();
}

// --- exams -------------------------------------------------------------------------------------------

void Workspace::addExam(const QString& title, const QString& subject, const QString& dateKey)
{
    const QString trimmed = text::trimmed(title);
    if (trimmed.isEmpty())
        return;
    Exam exam;
    exam.id = newUuid();
    exam.title = trimmed;
    exam.subject = subject.isEmpty() ? generalSubject : subject;
    exam.dateKey = dateKey;
    // No goal is passed in, so an exam added here starts from this fixed one.
    exam.goalHours = 20;
    exam.updatedAtMs = numbers::roundHalfAwaySaturating(m_clock.now().unixMs());
    editData([&](WorkspaceSnapshot& d) { d.exams.push_back(exam); });
    persist();
    if (onHubChanged)
        onHubChanged();
}

// An absent argument leaves its field alone. A blank title or date is ignored and the old value
// stays, but a blank subject becomes the general one: passing " " for all three on "Algebra" /
// "Maths" keeps the title and date and changes only the subject.
void Workspace::updateExam(
    const QUuid& id, std::optional<QString> title, std::optional<QString> subject, std::optional<QString> dateKey)
{
    const auto index = findByID(m_data.exams, id);
    if (!index)
        return;
    const qint64 nowMs = numbers::roundHalfAwaySaturating(m_clock.now().unixMs());
    editData([&](WorkspaceSnapshot& d) {
        Exam& exam = d.exams[*index];
        if (title) {
            const QString trimmed = text::trimmed(*title);
            if (!trimmed.isEmpty())
                exam.title = trimmed;
        }
        if (subject) {
            const QString trimmed = text::trimmed(*subject);
            exam.subject = trimmed.isEmpty() ? generalSubject : trimmed;
        }
        if (dateKey) {
            const QString trimmed = text::trimmed(*dateKey);
            if (!trimmed.isEmpty())
                exam.dateKey = trimmed;
        }
        exam.updatedAtMs = nowMs;
    });
    persist();
    if (onHubChanged)
        onHubChanged();
}

void Workspace::deleteExam(const QUuid& id)
{
    editData([&](WorkspaceSnapshot& d) { std::erase_if(d.exams, [&](const Exam& e) { return e.id == id; }); });
    persist();
    if (onHubChanged)
        onHubChanged();
}

// Keeps the smallest day count seen so far. With counts of 5, -1, 2 and 2 the third exam is
// returned; with no usable exam the result is empty.
std::optional<Exam> Workspace::nextUpcomingExam() const
{
    // One reading of the clock for the whole loop, so all exams are measured from the same moment.
    const Instant now = m_clock.now();
    std::optional<Exam> best;
    qint64 bestDays = 0;
    for (const Exam& exam : m_data.exams) {
        const std::optional<qint64> days = exam.daysRemaining(now);
        // Zero days left still counts as upcoming; only a missing or negative count is skipped.
        if (!days || *days < 0)
            continue;
        // Strictly fewer days: of two exams on one day the earlier in the list wins.
        if (!best || *days < bestDays) {
            best = exam;
            bestDays = *days;
        }
    }
    return best;
}

// --- flashcards --------------------------------------------------------------------------------------

void Workspace::addFlashcard(const QString& notebookID, const QString& front, const QString& back)
{
    // Both sides must hold text after trimming, or no card is made.
    const QString question = text::trimmed(front);
    const QString answer = text::trimmed(back);
    if (question.isEmpty() || answer.isEmpty())
        return;
    const Flashcard card { newUuid(), notebookID, question, answer, 1, m_clock.now() };
    editData([&](WorkspaceSnapshot& d) { d.flashcards.push_back(card); });
    persist();
    // Looked up after the save: the card is kept even if no notebook on the shelf has this ID, and
    // then no upload is asked for.
    const auto notebook = std::find_if(
        m_data.notebooks.begin(), m_data.notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (notebook != m_data.notebooks.end() && onNotebookUploadNeeded)
        onNotebookUploadNeeded(Notebook(*notebook));
}

void Workspace::reviewFlashcard(const QUuid& id, FlashcardRating rating)
{
    const auto index = findByID(m_data.flashcards, id);
    if (!index)
        return;
    // The card's next state is worked out from the stored one first, then replaces it whole at the
    // same position.
    const Flashcard reviewed = m_data.flashcards[*index].reviewed(rating, m_clock.now());
    editData([&](WorkspaceSnapshot& d) { d.flashcards[*index] = reviewed; });
    persist();
    const auto notebook = std::find_if(m_data.notebooks.begin(), m_data.notebooks.end(),
        [&](const Notebook& n) { return n.id == reviewed.notebookID; });
    // The callback gets a temporary copy, so its argument stays valid even if it changes the
    // notebook list.
    if (notebook != m_data.notebooks.end() && onNotebookUploadNeeded)
        onNotebookUploadNeeded(Notebook(*notebook));
}

} // namespace kavori
