/*
 * Picks the palette's candidates by copying matching tasks and notebooks out of the lists passed
 * in, or out of a workspace's own lists through the second overload, which only forwards to the
 * first.
 */
#include "PaletteMatching.h"

#include "core/workspace/Workspace.h"

namespace kavori::palette {

PaletteMatches match(const QString& query, const std::vector<FocusTask>& todayTasks,
    const std::vector<FocusTask>& allTasks, const std::vector<Notebook>& notebooks)
{
    PaletteMatches out;
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) {
        // The min keeps the end iterator inside a shorter list: with 2 tasks today it copies 2,
        // with none it copies nothing.
        out.tasks.assign(todayTasks.begin(), todayTasks.begin() + std::min<std::size_t>(4, todayTasks.size()));
        out.notebooks.assign(notebooks.begin(), notebooks.begin() + std::min<std::size_t>(3, notebooks.size()));
        return out;
    }
    for (const FocusTask& task : allTasks) {
        if (task.title.toLower().contains(q) || task.project.toLower().contains(q))
            out.tasks.push_back(task);
    }
    for (const Notebook& notebook : notebooks) {
        if (notebook.title.toLower().contains(q))
            out.notebooks.push_back(notebook);
    }
    return out;
}

PaletteMatches match(const QString& query, const Workspace& workspace)
{
    return match(query, workspace.todayTasks(), workspace.data().tasks, workspace.data().notebooks);
}

} // namespace kavori::palette
