#pragma once

#include <deque>
#include <mutex>
#include <span>

#include "runtime/Delegate.h"
#include "runtime/reflect/Value.h"

namespace qz {

class Module;

/// Base of the marks that a Describe function puts on a class or a member. One mark object serves every instance.
class Attribute : public Object {
public:
    /// Whether a mark on a class also holds for its subclasses.
    virtual bool IsInherited() const { return true; }
};

using AttributeList = std::vector<std::shared_ptr<Attribute>>;

/// The first mark of class T, or null.
template <class T>
T* FirstMark(const AttributeList& marks) {
    for (const auto& mark : marks) {
        if (auto* found = dynamic_cast<T*>(mark.get())) return found;
    }
    return nullptr;
}

/// A described field, property or method. Lives as long as the process.
class Member {
public:
    enum class Kind { Field, Property, Method };

    std::string name;
    Kind kind = Kind::Field;
    const Type* declaringType = nullptr;
    /// The type of the value, or of a method's result. Pointers, Refs and optionals count as what they hold.
    const Type* valueType = nullptr;
    std::vector<const Type*> parameterTypes;
    AttributeList marks;
    bool isPublic = true;
    bool isStatic = false;
    /// Whether templates set it and copies carry it over.
    bool isAuthored = false;

    /// Chained in Describe: not found among the public members.
    Member& Private();

    template <class T>
    T* FindMark() const {
        return FirstMark<T>(marks);
    }

    bool CanWrite() const { return static_cast<bool>(set_); }
    /// `instance` is the object, or the box of a struct. None sets, or passes, a default value.
    Value Get(Object& instance) const;
    void Set(Object& instance, const Value& value) const;
    /// `instance` may be null for a static method. The number of arguments must match.
    Value Invoke(Object* instance, const ValueList& arguments = {}) const;

    /// The method as a delegate that holds `instance` weakly and equals {instance, &Class::Method}.
    template <class R, class... Args>
    Delegate<R(Args...)> Bind(Object& instance) const {
        return {&instance, function_, [this, target = &instance](Args... args) -> R {
                    [[maybe_unused]] const Value result = Invoke(target, {Value::Of(args)...});
                    if constexpr (!std::is_void_v<R>) return result.template As<R>();
                }};
    }

private:
    template <class>
    friend class TypeBuilder;

    Delegate<Value(Object&)> get_;
    Delegate<void(Object&, const Value&)> set_;
    Delegate<Value(Object*, const ValueList&)> invoke_;
    FunctionKey function_{};
};

/// Describes a class, interface, struct, enumeration, list or primitive. Got with TypeOf<T>(); compared by address.
/// Any thread: the registry takes a lock to define and find types, a type runs its Describe once, and a type never
/// changes after that.
class Type {
public:
    enum class Kind { Void, Bool, Integer, Real, Text, Enum, Class, Interface, Struct, List, Any, Opaque };

    struct EnumEntry {
        std::string name;
        std::int64_t value;
    };

    /// What the compiler knows of a type; filled in by TypeOf.
    struct Definition {
        Kind kind = Kind::Opaque;
        std::string fullName;
        const Type* base = nullptr;
        std::vector<const Type*> interfaces;
        const Type* element = nullptr;
        std::vector<EnumEntry> enumEntries;
        int bits = 0;
        bool isSigned = true;
        Object* (*construct)() = nullptr;
        bool (*isInstance)(const Object&) = nullptr;
        void (*describe)(Type&) = nullptr;
        Value (*parse)(std::string_view) = nullptr;
    };

    /// Makes the type for good, and enters a named one into the registry and the module being loaded.
    static const Type& Define(Definition definition);
    /// The first type of that full name in any module, or null.
    static const Type* Find(std::string_view fullName);
    /// Every type whose name after the last dot is `name`.
    static std::vector<const Type*> FindByShortName(std::string_view name);

    bool operator==(const Type& other) const { return this == &other; }

    Kind GetKind() const { return definition_.kind; }
    const std::string& FullName() const { return definition_.fullName; }
    /// The full name after its last dot.
    const std::string& Name() const { return name_; }
    std::string ToString() const { return FullName(); }
    const Module& GetModule() const { return *module_; }
    /// Null for Object and for everything that is no class.
    const Type* Base() const { return definition_.base; }
    /// Those that it names itself, not those of its bases.
    const std::vector<const Type*>& Interfaces() const { return definition_.interfaces; }
    /// The item type of a list, else null.
    const Type* ElementType() const { return definition_.element; }
    /// The width and sign of a number or enumeration.
    int Bits() const { return definition_.bits; }
    bool IsSigned() const { return definition_.isSigned; }
    const std::vector<EnumEntry>& EnumEntries() const { return definition_.enumEntries; }

    /// Whether this is `other`, derives from it or implements it.
    bool IsA(const Type& other) const;
    bool IsInstance(const Object& object) const;
    bool IsInstance(const Value& value) const;

    bool CanCreate() const { return definition_.construct != nullptr; }
    /// A new instance (for a struct, its box); throws when there is no public parameterless constructor.
    std::shared_ptr<Object> Create() const;
    /// Reads a bool, number, text, enumeration name or number, or a struct that has a static Parse.
    /// Throws FormatException.
    Value Parse(std::string_view text) const;

    /// Its own marks, then the inherited ones of its bases.
    const AttributeList& Marks() const { return Described().marks_; }
    template <class T>
    T* FindMark() const {
        return FirstMark<T>(Marks());
    }

    /// Its own members in declaration order, then those of its bases that it does not describe again.
    const std::vector<const Member*>& Members() const { return Described().members_; }
    /// The members that are authored and copied, those of the furthest base first.
    const std::vector<const Member*>& AuthoredMembers() const { return Described().authored_; }
    /// The first of Members() with that name, or null.
    const Member* FindMember(std::string_view name) const;

private:
    template <class>
    friend class TypeBuilder;

    explicit Type(Definition definition);
    /// Describe runs at the first question that needs it, so that types may refer to one another.
    const Type& Described() const;
    void Describe();
    Member& AddMember(std::string_view name, Member::Kind kind, const Type& valueType, AttributeList marks);

    Definition definition_;
    std::string name_;
    /// The classes from the root down to this one, so that a class test is one comparison.
    std::vector<const Type*> lineage_;
    /// Every interface that it or a base implements, with itself when it is one, ordered by address for searching.
    std::vector<const Type*> interfaces_;
    const Module* module_ = nullptr;
    mutable std::once_flag described_;
    AttributeList marks_;
    std::deque<Member> declared_;
    std::vector<const Member*> members_;
    std::vector<const Member*> authored_;
};

}  // namespace qz
