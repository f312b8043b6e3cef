#include "runtime/Delegate.h"

#include "runtime/Check.h"
#include "runtime/Exception.h"

namespace qz {

DelegateBase::Callable::~Callable() = default;

namespace {

/// True for an object that no shared_ptr has owned yet: one inside its constructor, or one that New did not make.
[[maybe_unused]] bool IsUnowned(const Object& object) {
    const std::weak_ptr<const Object> owner = object.weak_from_this();
    const std::weak_ptr<const Object> none;
    return !owner.owner_before(none) && !none.owner_before(owner);
}

}  // namespace

void DelegateBase::Callable::Identify(const void* pointer, Object* object, FunctionKey key) {
    address = object ? object : pointer;
    function = key;
    // Taken as a bare pointer, such an object would still be called once it is gone. In a destructor the object has
    // had an owner, and a delegate made there to remove a listener is fine.
    QZ_CHECK(!object || !IsUnowned(*object),
             "a delegate is bound to an object before New has finished it; bind in "
             "OnConstructed instead of the constructor");
    if (object && !object->weak_from_this().expired()) target = object;
}

bool DelegateBase::HasSameCode(const DelegateBase& other) const {
    if (Equals(other)) return true;
    if (!callable_ || !other.callable_) return false;
    const Callable& a = *callable_;
    const Callable& b = *other.callable_;
    return typeid(a) == typeid(b) && a.function == b.function && a.address == b.address;
}

std::size_t DelegateBase::Hash() const {
    const bool isLambda = !callable_ || callable_->function == FunctionKey{};
    if (isLambda) return std::hash<const void*>()(callable_.get());
    return std::hash<const void*>()(callable_->address) ^ callable_->function[0];
}

std::string DelegateBase::ToString() const {
    if (!callable_) return {};
    return callable_->target ? "Delegate of " + callable_->target->ToString() : "Delegate";
}

bool DelegateBase::Equals(const DelegateBase& other) const {
    if (callable_ == other.callable_) return true;
    if (!callable_ || !other.callable_) return false;
    const Callable& a = *callable_;
    const Callable& b = *other.callable_;
    if (a.function == FunctionKey{} || a.function != b.function || a.address != b.address) return false;
    // A new object may have been given the address of a freed one.
    return a.target.IsNone() || b.target.IsNone() || a.target == b.target;
}

void DelegateBase::Store(Callable* callable) {
    callable_.reset(callable);
}

std::shared_ptr<DelegateBase::Callable> DelegateBase::Pin() const {
    if (!callable_) throw NullReferenceException("The callback is not set");
    return callable_;
}

}  // namespace qz
