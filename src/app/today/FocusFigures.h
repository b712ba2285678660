#pragma once

#include "app/ui/WeekSummary.h"
#include "core/tasks/WeeklyReviewSummary.h"
#include "core/workspace/Workspace.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// The Today figures that come from the whole focus history (week bars, weekly review, streak,
// today's minutes). Each reads every focus record and turns each one's end into a local day,
// which costs far more than a frame on a long history. One set is kept per workspace, for as
// long as the workspace lives, so a Today screen built again on a later visit finds them ready;
// they are worked out again only after the workspace has changed, or when today's rounds or the
// hour have.
class FocusFigures final : public QObject {
    Q_OBJECT
public:
    struct Values {
        std::vector<DayEntry> week;
        WeeklyReviewSummary review;
        qint64 streakDays = 0;
        qint64 todayMinutes = 0;
    };

    // The figures of this workspace, made at the first ask and owned by the workspace.
    static FocusFigures& of(Workspace& workspace);

    const Values& current();
    // Changes each time the figures are worked out again: what is derived from them (the
    // greeting) is kept against it.
    quint64 stamp() const { return m_stamp; }
    // How many times the figures have been worked out.
    int computations() const { return m_computations; }

private:
    explicit FocusFigures(Workspace& workspace);

    struct Key {
        quint64 changes = 0;
        // The list's length and its ends: a change that did not notify still shows.
        size_t records = 0;
        std::optional<FocusRecord> firstRecord;
        std::optional<FocusRecord> lastRecord;
        qint64 roundsToday = 0;
        QDateTime hour;
        bool operator==(const Key&) const = default;
    };
    Key keyNow() const;

    const Workspace& m_workspace;
    quint64 m_changes = 0;
    std::optional<Key> m_key;
    Values m_values;
    quint64 m_stamp = 0;
    int m_computations = 0;
};

} // namespace kavori
