#pragma once

#include <deque>

#include "runtime/Numeric.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// A small map that, once full, forgets its oldest keys down to 70% of its size.
/// Setting a key again does not make it younger.
template <class K, class V>
class DictionaryCache {
public:
    int MaxCount = 10;

    /// Throws KeyNotFoundException for an absent key.
    V get(const K& key) const { return dictionary.At(key); }
    /// Null for an absent key.
    const V* Find(const K& key) const { return dictionary.Find(key); }

    void set(const K& key, V value) {
        if (CountOf(keyList) >= MaxCount) {
            for (; !keyList.empty() && CountOf(keyList) > MaxCount * 0.7; keyList.pop_front())
                dictionary.Remove(keyList.front());
        }
        dictionary.Set(key, std::move(value));
        keyList.push_back(key);
    }

private:
    OrderedMap<K, V> dictionary;
    std::deque<K> keyList;
};

}  // namespace qz
