#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qz {

class Type;

/// Root of every class that has a Type, travels in a Value or is held by a Ref. Made by New<T>().
/// Interfaces are plain abstract classes beside it and do not derive from it.
class Object : public std::enable_shared_from_this<Object> {
public:
    using ThisType = Object;

    Object() = default;
    virtual ~Object();

    virtual const Type& GetType() const;
    /// The type's full name unless a class says otherwise.
    virtual std::string ToString() const;
    /// The text for a Format placeholder that has a pattern, as in "{0:HH:mm}".
    virtual std::string ToFormattedString(std::string_view pattern) const;

    /// True once the object's owner has ended it. Its memory may last longer, but no Ref reaches it.
    bool IsDestroyed() const { return destroyed_; }
    /// True for objects with a single owner (the scene), which a Value must not keep alive.
    virtual bool IsHeldWeakly() const { return false; }

protected:
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    /// Runs after the constructors: the final class is known and the object can be referred to.
    virtual void OnConstructed() {}
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend std::shared_ptr<Object> Adopt(Object* constructed);

    bool destroyed_ = false;
};

/// Takes ownership of a freshly constructed object and finishes it. New<T>() is the usual way in.
std::shared_ptr<Object> Adopt(Object* constructed);

template <std::derived_from<Object> T, class... Args>
std::shared_ptr<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return std::shared_ptr<T>(Adopt(object), object);
}

/// The object behind a class or interface pointer; null for an implementation that is no Object.
template <class T>
Object* AsObject(T* pointer) {
    auto* plain = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_convertible_v<decltype(plain), Object*>) {
        return plain;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Object*>(plain);
    } else {
        return nullptr;
    }
}

/// The owning pointer of `object`; throws when it was not made by New or is still being constructed.
std::shared_ptr<Object> OwnerOf(Object* object);

/// A strong reference from a plain pointer, usually `auto self = Shared(this);` before calling out.
template <class T>
std::shared_ptr<T> Shared(T* pointer) {
    return pointer ? std::shared_ptr<T>(OwnerOf(AsObject(pointer)), pointer) : nullptr;
}

/// The same for code that may also run in a constructor or destructor, where it gives none.
template <std::derived_from<Object> T>
std::shared_ptr<T> Pin(T* object) {
    return std::static_pointer_cast<T>(object ? object->weak_from_this().lock() : nullptr);
}

/// The object as a T (class or interface), or none when it is not one.
template <class T, class From>
std::shared_ptr<T> Cast(const std::shared_ptr<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace qz
