#pragma once

#include <cstddef>
#include <functional>

#include "runtime/Object.h"

namespace qz {

/// The part of a Ref that does not depend on its type.
class RefBase {
public:
    /// True only while the object is live.
    explicit operator bool() const { return object_ && !lifetime_.expired() && !object_->IsDestroyed(); }
    /// True when it never referred to an object, as opposed to one that has been destroyed.
    bool IsNone() const { return !object_; }

    /// Identity, which lasts beyond the object's destruction.
    friend bool operator==(const RefBase& a, const RefBase& b) {
        return a.object_ == b.object_ && !a.lifetime_.owner_before(b.lifetime_) &&
               !b.lifetime_.owner_before(a.lifetime_);
    }
    std::size_t Hash() const { return std::hash<const void*>()(object_); }

protected:
    RefBase() = default;
    RefBase(Object* object, bool isSet);
    [[noreturn]] void ThrowNotLive() const;

    std::weak_ptr<Object> lifetime_;
    Object* object_ = nullptr;
};

/// A weak handle to an object or one of its interfaces: none, live or destroyed.
/// It tests false unless live, and `->` throws NullReferenceException unless live.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : RefBase(AsObject(pointer), pointer != nullptr), pointer_(pointer) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(static_cast<T*>(object.get())) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other), pointer_(other.Get()) {}

    /// The object while it is live, else null.
    T* Get() const { return *this ? pointer_ : nullptr; }
    /// Keeps the memory of a live object, for instance across a callback.
    std::shared_ptr<T> Lock() const { return *this ? std::shared_ptr<T>(lifetime_.lock(), pointer_) : nullptr; }
    /// The same handle without its static type.
    Ref<Object> Untyped() const { return Ref<Object>(*this, *this ? object_ : nullptr); }

    T* operator->() const {
        if (!*this) ThrowNotLive();
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

    /// Whether this is a live reference to `pointer`; a null pointer equals any handle that is not live.
    friend bool operator==(const Ref& ref, const T* pointer) { return ref.Get() == pointer; }

private:
    template <class>
    friend class Ref;
    Ref(const RefBase& identity, T* pointer) : RefBase(identity), pointer_(pointer) {}

    T* pointer_ = nullptr;
};

/// The live object as a T (class or interface), else none.
template <class T, class From>
Ref<T> Cast(const Ref<From>& ref) {
    return dynamic_cast<T*>(ref.Get());
}

}  // namespace qz

template <class T>
struct std::hash<qz::Ref<T>> {
    std::size_t operator()(const qz::Ref<T>& ref) const { return ref.Hash(); }
};
