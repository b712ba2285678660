/*
 * Builds a large workspace snapshot from one pseudo-random generator with a fixed seed. The
 * generator is passed through the lists in a set order, and each draw moves its engine on, so
 * adding, dropping or reordering a draw changes the values drawn after it, and with them the
 * measured bytes. Some lists refer to others by id: focus records to tasks, flashcards to
 * notebooks, notebooks to folders. Folders must therefore be filled before the notebooks that pick
 * one.
 */
#include "HeavyWorkspace.h"

#include <QString>
#include <QUuid>
#include <random>

namespace kavori::bench {

namespace {

// Deterministic ids and values, so every run measures the same bytes.
class Generator {
public:
    // Takes 16 draws, one per byte, and keeps the low eight bits of each.
    QUuid uuid()
    {
        QByteArray bytes(16, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(m_rng());
        // The high half of byte 6 carries the version, 4 for random ids: 0xAB becomes 0x4B.
        bytes[6] = char((bytes[6] & 0x0F) | 0x40);
        // The top two bits of byte 8 carry the variant, binary 10: 0xFF becomes 0xBF.
        bytes[8] = char((bytes[8] & 0x3F) | 0x80);
        return QUuid::fromRfc4122(bytes);
    }
    QString uuidText() { return uuid().toString(QUuid::WithoutBraces).toUpper(); }
    double unit() { return std::uniform_real_distribution<double>(0, 1)(m_rng); }
    // Gives 0 to n - 1. `n` must be above zero, since it is the divisor.
    int below(int n) { return int(m_rng() % unsigned(n)); }
    QString dayKey(int offset) const
    {
        // Negative offsets go back in time: -1 gives 2024-12-31.
        return QDate(2025, 1, 1).addDays(offset).toString(QStringLiteral("yyyy-MM-dd"));
    }
    QString words(int count)
    {
        static const char* const vocabulary[]
            = { "review", "chapter", "organic", "chemistry", "essay", "draft", "lecture", "notes", "problem", "set",
                  "read", "summarise", "Übung", "café", "線形代数", "exam", "flashcards", "lab" };
        QString out;
        for (int i = 0; i < count; ++i) {
            if (i)
                out += QLatin1Char(' ');
            out += QString::fromUtf8(vocabulary[below(int(std::size(vocabulary)))]);
        }
        return out;
    }

private:
    std::mt19937 m_rng { 20250101 };
};

} // namespace

WorkspaceSnapshot heavyWorkspace()
{
    Generator g;
    WorkspaceSnapshot s;
    s.deviceID = g.uuidText();
    // Seconds counted from 2001-01-01: 8,766 days of 86,400 seconds.
    const double start = 757382400.0; // 2025-01-01

    for (int i = 0; i < 2000; ++i) {
        FocusTask t { g.uuid(), g.words(3 + g.below(5)), g.words(1), g.below(3) == 0, QStringLiteral("Normal") };
        // About half the tasks get a remote id: 14 fixed characters and the index padded to ten
        // digits, 24 in all. Records below build theirs with the same pattern.
        if (g.below(2))
            t.remoteID = QStringLiteral("65a1b2c3d4e5f6%1").arg(i, 10, 10, QLatin1Char('0'));
        if (g.below(3) == 0)
            t.note = g.words(12);
        // Three tasks in four have a due date, from 180 days before the start to 184 after it.
        if (g.below(4))
            t.dueDate = g.dayKey(g.below(365) - 180);
        t.estimatedMinutes = 25 * (1 + g.below(4));
        std::vector<FocusSubtask> steps;
        // `n` is drawn once, in the initialiser; in the condition it would be drawn again for each
        // step.
        for (int k = 0, n = 2 + g.below(5); k < n; ++k)
            steps.push_back({ g.uuidText(), g.words(2 + g.below(3)), g.below(2) == 0 });
        t.subtasks = std::move(steps);
        if (g.below(5) == 0)
            t.scheduledAt = Instant { start + g.unit() * 3e7 };
        s.tasks.push_back(std::move(t));
    }
    for (int i = 0; i < 10000; ++i) {
        FocusRecord r { g.uuid(), Instant { start - g.unit() * 3e7 }, 60 * (5 + g.below(50)), g.words(3) };
        // The bound matches the task count, but a record may still name a task that was given no
        // remote id.
        if (g.below(2))
            r.taskID = QStringLiteral("65a1b2c3d4e5f6%1").arg(g.below(2000), 10, 10, QLatin1Char('0'));
        r.abandoned = g.below(10) == 0;
        s.records.push_back(std::move(r));
    }
    for (int i = 0; i < 30; ++i)
        s.parkingLot.push_back({ g.uuid(), g.words(6), Instant { start + i * 600.5 } });
    for (int i = 0; i < 12; ++i) {
        Habit h { g.uuid(), g.words(2), {}, 1735689600000 + i };
        // Steps of one to three days keep the keys distinct and running backwards, about 100 per
        // habit.
        for (int d = 0; d < 200; d += 1 + g.below(3))
            h.completedDays.push_back(g.dayKey(-d));
        s.habits.push_back(std::move(h));
    }
    for (int i = 0; i < 8; ++i)
        s.exams.push_back({ g.uuid(), g.words(2), g.words(1), g.dayKey(g.below(120)), 20 + i, 1735689600000 + i });
    for (int i = 0; i < 500; ++i)
        s.flashcards.push_back({ g.uuid(), QStringLiteral("NB-%1").arg(i % 20), g.words(5), g.words(9), 1 + g.below(30),
            Instant { start + g.unit() * 3e6 } });
    // Folders 0 to 2 are at the top level, 3 to 5 lie inside folder 0.
    for (int i = 0; i < 6; ++i)
        s.folders.push_back({ g.uuidText(), g.words(1), i > 2 ? std::optional(s.folders[0].id) : std::nullopt });

    for (int b = 0; b < 20; ++b) {
        Notebook nb { QStringLiteral("NB-%1").arg(b), g.words(2), QStringLiteral("olive") };
        nb.folderID = s.folders[size_t(b % 6)].id;
        nb.updatedAt = Instant { start + g.unit() * 1e6 };
        nb.revision = b;
        nb.isCloudSynced = b % 2 == 0;
        for (int p = 0; p < 10; ++p) {
            NotePage page { g.uuidText(), std::nullopt, QStringLiteral("ruled"), QStringLiteral("cream") };
            for (int k = 0; k < 40; ++k) {
                InkStroke stroke { g.uuidText(), QStringLiteral("pen"), QStringLiteral("#1F2A44"),
                    0.001 + g.unit() * 0.004 };
                // A pen line: points close together, as a tablet samples them.
                double x = g.unit(), y = g.unit();
                for (int q = 0; q < 40; ++q) {
                    // Each step moves at most 0.005 along an axis, so 40 steps stay within 0.2 of
                    // the start.
                    x += (g.unit() - 0.5) * 0.01;
                    y += (g.unit() - 0.5) * 0.01;
                    stroke.points.push_back({ x, y, g.unit() });
                }
                page.strokes.push_back(std::move(stroke));
            }
            page.textBoxes.push_back({ g.uuidText(), g.unit(), g.unit(), 0.4, g.words(10) });
            nb.pages.push_back(std::move(page));
        }
        s.notebooks.push_back(std::move(nb));
    }
    s.stats = CloudStats { Instant { start }, 45, 12 };
    s.noteToSelf = g.words(8);
    return s;
}

} // namespace kavori::bench
