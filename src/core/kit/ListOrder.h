#pragma once

#include <QHash>
#include <type_traits>
#include <vector>

namespace kavori::listOrder {

// Whether after holds the items of before and nothing else, each equal to the one of its key
// there, in whatever order; keys must be unique in before (false otherwise). A sync that brings a
// list back in the service's order changes nothing a user would keep: it is not worth a save.
template <class T, class Key> bool sameItems(const std::vector<T>& before, const std::vector<T>& after, Key key)
{
    if (before.size() != after.size())
        return false;
    QHash<std::decay_t<decltype(key(before.front()))>, const T*> byKey;
    byKey.reserve(qsizetype(before.size()));
    for (const T& item : before) {
        if (byKey.contains(key(item)))
            return false;
        byKey.insert(key(item), &item);
    }
    for (const T& item : after) {
        const T* held = byKey.take(key(item));
        if (!held || !(*held == item))
            return false;
    }
    return true;
}

} // namespace kavori::listOrder
