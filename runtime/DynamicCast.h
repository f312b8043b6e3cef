#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace qz {
namespace detail {

/// What dynamic_cast to one target type answered, per dynamic class of the object and place of the pointer inside
/// it. Lookups take no lock and may run on any thread; additions take one. Classes are never unloaded, so an
/// answer never goes stale, and the cache lives as long as the process.
class CastCache {
public:
    /// The answer for objects that are no such target.
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    constexpr CastCache() = default;
    CastCache(const CastCache&) = delete;
    CastCache& operator=(const CastCache&) = delete;

    /// Puts the target's distance from the start of the object, or kNone, into `target`; false when not yet known.
    bool Find(const std::type_info& type, std::ptrdiff_t source, std::ptrdiff_t& target) const;
    void Add(const std::type_info& type, std::ptrdiff_t source, std::ptrdiff_t target);

private:
    struct Table;

    std::atomic<Table*> table_{nullptr};
};

/// One cache per target type, whatever the cast starts from. Casts that need only a yes or no keep theirs apart.
template <class Target, bool answersOnlyWhether>
constinit inline CastCache castCacheOf;

/// The target's distance from `start` for an object of that class, reached at `source` from its start.
template <class T, bool answersOnlyWhether, class From>
std::ptrdiff_t CachedCast(From& object, const char* start, const std::type_info& type, std::ptrdiff_t source) {
    CastCache& cache = castCacheOf<std::remove_cv_t<T>, answersOnlyWhether>;
    std::ptrdiff_t target = 0;
    if (cache.Find(type, source, target)) return target;
    const T* found = dynamic_cast<const T*>(&object);
    target = found ? reinterpret_cast<const char*>(found) - start : CastCache::kNone;
    cache.Add(type, source, target);
    return target;
}

}  // namespace detail

/// What a cast learns by reading a pointer's object: the object's class, and how far into the object the pointer
/// points. Kept beside the pointer, it lets a cast answer without touching the object's memory.
struct CastSource {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;

    /// Taken from an object whose construction has finished, it holds for the rest of the object's life.
    template <class From>
    static CastSource Of(const From& object) {
        static_assert(std::is_polymorphic_v<From>, "a cast source is a polymorphic class");
        return {&typeid(object),
                reinterpret_cast<const char*>(&object) - static_cast<const char*>(dynamic_cast<const void*>(&object))};
    }
};

/// DynamicCast<T>(object), below, for a pointer whose source was taken with CastSource::Of(*object): the object is
/// read only while its class's answer is not yet known, so that a search can pass over objects of other classes
/// without reading them.
template <class T, class From>
T* DynamicCast(From* object, const CastSource& source) {
    static_assert(std::is_polymorphic_v<From>, "DynamicCast starts from a polymorphic class");
    static_assert(std::is_const_v<T> || !std::is_const_v<From>, "DynamicCast keeps constness");
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return object;
    } else {
        const char* start = reinterpret_cast<const char*>(object) - source.offset;
        const std::ptrdiff_t target = detail::CachedCast<T, false>(*object, start, *source.type, source.offset);
        if (target == detail::CastCache::kNone) return nullptr;
        return std::launder(reinterpret_cast<T*>(const_cast<char*>(start) + target));
    }
}

/// dynamic_cast<T*>(object), with the answer remembered for each class: the library's own cast walks the class's
/// bases and compares their names as text every time. Only for objects whose construction has finished and whose
/// destruction has not begun, such as the components of a scene object: while a base class is being built the
/// object's class is that base, and a virtual base may lie elsewhere than in a finished object of it.
template <class T, class From>
T* DynamicCast(From* object) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return DynamicCast<T>(object, CastSource{});
    } else {
        return object ? DynamicCast<T>(object, CastSource::Of(*object)) : nullptr;
    }
}

/// Whether dynamic_cast<const T*>(&object) would succeed, remembered for each class like DynamicCast. Unless the
/// class holds more than one T, the answer depends on the class alone, so this also serves objects that are being
/// built or torn down.
template <class T, class From>
bool IsDynamicInstance(const From& object) {
    static_assert(std::is_polymorphic_v<From>, "IsDynamicInstance starts from a polymorphic class");
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return true;
    } else {
        const CastSource source = CastSource::Of(object);
        const char* start = reinterpret_cast<const char*>(&object) - source.offset;
        return detail::CachedCast<T, true>(object, start, *source.type, source.offset) != detail::CastCache::kNone;
    }
}

}  // namespace qz
