#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "runtime/Numeric.h"

namespace qz {

/// A sorted map from a key to a list of values, which keeps the memory of emptied lists for new keys.
template <class T, class K>
class MultiMap {
public:
    using List = std::vector<K>;

    void Add(const T& t, K k) {
        if (!ContainsKey(t)) dictionary.emplace(t, FetchList());
        dictionary[t].push_back(std::move(k));
    }

    /// Removes the first equal value, and the key with its last one.
    bool Remove(const T& t, const K& k) {
        if (!Contains(t, k)) return false;
        List& list = dictionary[t];
        list.erase(std::ranges::find(list, k));
        if (list.empty()) Remove(t);
        return true;
    }

    bool Remove(const T& t) {
        auto node = dictionary.extract(t);
        if (node) RecycleList(std::move(node.mapped()));
        return !node.empty();
    }

    /// The key's own list, or null.
    List* operator[](const T& t) { return ContainsKey(t) ? &dictionary[t] : nullptr; }
    List GetAll(const T& t) const { return ContainsKey(t) ? dictionary.at(t) : List(); }
    /// The key's first value, or a default one.
    K GetOne(const T& t) const { return ContainsKey(t) && !dictionary.at(t).empty() ? dictionary.at(t).front() : K(); }
    bool Contains(const T& t, const K& k) const {
        return ContainsKey(t) && std::ranges::count(dictionary.at(t), k) > 0;
    }
    bool ContainsKey(const T& t) const { return dictionary.contains(t); }

    /// The smallest key; default values when there is none.
    std::pair<T, List> First() const { return {FirstKey(), GetAll(FirstKey())}; }
    T FirstKey() const { return dictionary.empty() ? T() : dictionary.begin()->first; }
    /// The number of keys.
    int Count() const { return CountOf(dictionary); }
    std::map<T, List>& GetDictionary() { return dictionary; }
    void Clear() { dictionary.clear(); }

    List FetchList() {
        if (queue.empty()) return {};
        List list = std::move(queue.front());
        queue.pop_front();
        return list;
    }

    void RecycleList(List list) {
        if (queue.size() > kPoolLimit) return;
        list.clear();
        queue.push_back(std::move(list));
    }

private:
    static constexpr std::size_t kPoolLimit = 100;

    std::map<T, List> dictionary;
    std::deque<List> queue;
};

}  // namespace qz
