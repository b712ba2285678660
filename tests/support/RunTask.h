#pragma once

#include <QCoroTask>
#include <optional>

namespace kavori::test {

template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

// Runs a call to its end on a local event loop and gives its result; waitFor needs a
// default-constructible result, hence the optional.
template <class T> T run(QCoro::Task<T>&& task)
{
    return *QCoro::waitFor(optionally(std::move(task)));
}

inline void runVoid(QCoro::Task<>&& task)
{
    QCoro::waitFor(std::move(task));
}

} // namespace kavori::test
