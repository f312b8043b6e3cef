#pragma once

#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Exception.h"

namespace qz {

/// A hash map that iterates in insertion order, except that a new key takes the most recently freed place.
/// A value stays where it is until its key is removed, and iterators survive any change.
template <class Key, class Mapped, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Mapped>;

    template <class Item>
    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const OrderedMap* map) : map_(map) { SkipFreePlaces(); }
        Item& operator*() const { return *map_->places_[place_]; }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            ++place_;
            SkipFreePlaces();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return place_ >= map_->places_.size(); }

    private:
        void SkipFreePlaces() {
            while (place_ < map_->places_.size() && !map_->places_[place_]) ++place_;
        }

        const OrderedMap* map_ = nullptr;
        std::size_t place_ = 0;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap other) {
        index_.swap(other.index_);
        places_.swap(other.places_);
        freePlaces_.swap(other.freePlaces_);
        return *this;
    }

    int Count() const { return static_cast<int>(index_.size()); }
    bool IsEmpty() const { return index_.empty(); }
    bool Contains(const Key& key) const { return index_.contains(key); }

    /// Null when the key is absent.
    Mapped* Find(const Key& key) { return Lookup(key); }
    const Mapped* Find(const Key& key) const { return Lookup(key); }
    /// A copy of the value, or `fallback` when the key is absent.
    Mapped GetOr(const Key& key, Mapped fallback = {}) const {
        const Mapped* value = Lookup(key);
        return value ? *value : fallback;
    }
    /// Throws KeyNotFoundException when the key is absent.
    Mapped& At(const Key& key) { return Require(key); }
    const Mapped& At(const Key& key) const { return Require(key); }
    /// Adds a default value when the key is absent.
    Mapped& operator[](const Key& key) {
        Mapped* value = Lookup(key);
        return value ? *value : Insert(key, Mapped());
    }

    void Set(const Key& key, Mapped value) {
        if (Mapped* old = Lookup(key)) {
            std::swap(*old, value);
        } else {
            Insert(key, std::move(value));
        }
    }
    /// Leaves a present key alone and tells whether it added.
    bool TryAdd(const Key& key, Mapped value) {
        if (Contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    /// Throws ArgumentException when the key is present.
    void Add(const Key& key, Mapped value) {
        if (!TryAdd(key, std::move(value))) throw ArgumentException("An item with the same key has already been added");
    }

    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // The value's destructor may come back here, so it runs once the map is consistent again.
        const auto removed = std::move(places_[found->second]);
        freePlaces_.push_back(found->second);
        index_.erase(found);
        return true;
    }
    void Clear() { *this = OrderedMap(); }

    /// Snapshots, for walks during which callbacks may change the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(index_.size());
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        values.reserve(index_.size());
        for (const Entry& entry : *this) values.push_back(entry.second);
        return values;
    }

    Iterator<Entry> begin() { return Iterator<Entry>(this); }
    Iterator<const Entry> begin() const { return Iterator<const Entry>(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Mapped* Lookup(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &places_[found->second]->second;
    }

    Mapped& Require(const Key& key) const {
        if (Mapped* value = Lookup(key)) return *value;
        throw KeyNotFoundException("The given key was not present in the map");
    }

    Mapped& Insert(const Key& key, Mapped value) {
        std::size_t place = places_.size();
        if (freePlaces_.empty()) {
            places_.emplace_back();
        } else {
            place = freePlaces_.back();
            freePlaces_.pop_back();
        }
        places_[place] = std::make_unique<Entry>(key, std::move(value));
        index_.emplace(key, place);
        return places_[place]->second;
    }

    std::unordered_map<Key, std::size_t, Hash, Equal> index_;
    std::vector<std::unique_ptr<Entry>> places_;
    std::vector<std::size_t> freePlaces_;
};

}  // namespace qz
