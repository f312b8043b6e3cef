/*
 * Gives objects their default type and text, and ties plain pointers to the shared ownership set
 * up by Adopt, on which OwnerOf and the weak handle in RefBase rely.
 */
#include "runtime/Object.h"

#include "runtime/Exception.h"
#include "runtime/Ref.h"
#include "runtime/Reflection.h"

namespace qz {

Object::~Object() = default;

const Type& Object::GetType() const {
    return TypeOf<Object>();
}

std::string Object::ToString() const {
    return GetType().FullName();
}

std::string Object::ToFormattedString(std::string_view) const {
    return ToString();
}

std::shared_ptr<Object> Adopt(Object* constructed) {
    // This shared_ptr fills weak_from_this, so it must exist before OnConstructed; if that throws,
    // it deletes the object.
    std::shared_ptr<Object> object(constructed);
    object->OnConstructed();
    return object;
}

std::shared_ptr<Object> OwnerOf(Object* object) {
    auto owner = object ? object->weak_from_this().lock() : nullptr;
    if (!owner) throw InvalidOperationException("Only a finished object made by New can be referred to");
    return owner;
}

// A set pointer whose implementation is no Object arrives as null with isSet true, so OwnerOf
// throws instead of making an empty handle.
RefBase::RefBase(Object* object, bool isSet) : lifetime_(isSet ? OwnerOf(object) : nullptr), object_(object) {}

void RefBase::ThrowNotLive() const {
    throw NullReferenceException(object_ ? "The object has been destroyed" : "The reference is not set");
}

}  // namespace qz
