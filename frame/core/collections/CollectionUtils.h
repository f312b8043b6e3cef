#pragma once

#include <algorithm>
#include <ranges>

#include "engine/math/Math.h"
#include "runtime/OrderedMap.h"
#include "runtime/StableSort.h"

namespace qz {

class Module;

/// A map from a key to a list of values.
template <class K, class V>
struct DictList {
    OrderedMap<K, std::vector<V>> dict;

    void Add(const K& k, V v) { dict[k].push_back(std::move(v)); }
};

/// Small operations on maps and sequences.
class CollectionUtils {
public:
    using TextMap = OrderedMap<std::string, std::string>;

    static void DictAddOrSet(TextMap& dict, const std::string& key, std::string val) { dict.Set(key, std::move(val)); }
    /// Empty for an absent key.
    static std::string DictGet(const TextMap& dict, const std::string& key) { return dict.GetOr(key); }
    static engine::Vector3 SetVector(engine::Vector3 /*v*/, float newX, float newY, float newZ) {
        return {newX, newY, newZ};
    }

    /// The module's classes that derive from `cType`, at any depth; none for no module.
    static std::optional<std::vector<const Type*>> GetAssemblyAllType(const Module* assembly, const Type& cType);

    static auto Convert(const auto& src, auto converter) {
        std::vector<std::remove_cvref_t<decltype(converter(*src.begin()))>> converted;
        for (const auto& item : src) converted.push_back(converter(item));
        return converted;
    }
    /// A default value for an empty sequence.
    static auto First(const auto& src) {
        return src.begin() == src.end() ? std::remove_cvref_t<decltype(*src.begin())>() : *src.begin();
    }
    static auto ToArray(const auto& collection) { return Convert(collection, std::identity()); }

    /// An absent entry is made: a new object for a pointer to one, else a default value.
    template <class K, class V>
    static V& GetOrCreate(OrderedMap<K, V>& dict, const std::type_identity_t<K>& key) {
        if constexpr (detail::SharedPointer<V>) {
            return GetOrCreate(dict, key, New<typename V::element_type>);
        } else {
            return dict[key];
        }
    }
    /// An absent entry is made by `func`, added, and then shown to `init`.
    template <class K, class V>
    static V& GetOrCreate(OrderedMap<K, V>& dict, const std::type_identity_t<K>& key,
                          const std::type_identity_t<Delegate<V()>>& func,
                          const std::type_identity_t<Delegate<void(V&)>>& init = nullptr) {
        if (!dict.Contains(key) && dict.TryAdd(key, func()) && init) init(dict.At(key));
        return dict.At(key);
    }

    template <class K, class V>
    static void DictListAdd(OrderedMap<K, std::vector<V>>& dict, const std::type_identity_t<K>& key,
                            std::type_identity_t<V> val) {
        dict[key].push_back(std::move(val));
    }
    /// Removes the first equal value; an emptied list stays in the map.
    template <class K, class V>
    static bool DictListRemove(OrderedMap<K, std::vector<V>>& dict, const std::type_identity_t<K>& key,
                               const std::type_identity_t<V>& val) {
        std::vector<V>* list = dict.Find(key);
        if (!list) return false;
        const auto found = std::ranges::find(*list, val);
        if (found == list->end()) return false;
        list->erase(found);
        return true;
    }
};

class ListExtension {
public:
    /// Keeps the order of equal elements. `comparison` is negative when its first argument comes first.
    template <class T>
    static void StableSort(std::vector<T>& list, auto comparison) {
        qz::StableSort(list, [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }
};

}  // namespace qz
