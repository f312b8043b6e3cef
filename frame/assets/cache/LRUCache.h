#pragma once

#include <list>
#include <unordered_map>

#include "engine/scene/Time.h"

namespace qz {

/// Keys in the order of their last use. A handler says how many may stay and is told of each one that falls out.
template <class T>
class LRUCache {
public:
    class ICacheHandler {
    public:
        virtual ~ICacheHandler() = default;
        virtual void ReleaseItem(const T& value) = 0;
        /// 0 or less is no limit.
        virtual int MaxCount() const = 0;
    };

    /// The handler outlives the cache; usually it is its owner.
    explicit LRUCache(ICacheHandler& handler) : _cacheHandler(handler) {}
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    /// The engine's real time at the last Touch.
    float TouchTime() const { return _touchTime; }
    int Count() const { return static_cast<int>(_list.size()); }

    /// Makes the key the most recent one. Only a key that is already known trims the cache.
    void Touch(const T& obj) {
        _touchTime = static_cast<float>(engine::Time::Real());
        const auto known = _dict.find(obj);
        if (known == _dict.end()) {
            _dict.emplace(obj, _list.insert(_list.begin(), obj));
            return;
        }
        _list.splice(_list.begin(), _list, known->second);
        Check();
    }

    void Check() {
        const int maxCount = _cacheHandler.MaxCount();
        while (maxCount > 0 && Count() > maxCount) RemoveLast();
    }

    void RemoveLast() {
        if (_list.empty()) return;
        const T last = _list.back();
        Remove(last);
        _cacheHandler.ReleaseItem(last);
    }

    /// Neither of these tells the handler.
    void Remove(const T& obj) {
        if (const auto node = _dict.extract(obj)) _list.erase(node.mapped());
    }
    void Clear() {
        _dict.clear();
        _list.clear();
    }

private:
    std::unordered_map<T, typename std::list<T>::iterator> _dict;
    std::list<T> _list;
    ICacheHandler& _cacheHandler;
    float _touchTime = 0;
};

}  // namespace qz
