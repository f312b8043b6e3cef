/*
 * Builds the runtime's type descriptions, keeps them in one locked registry and answers questions
 * about them. Define constructs a Type, whose ancestry is worked out at once from bases that
 * already exist, and registers it. Marks and members come later: the first question about them
 * runs Describe through Described, which draws on the base's finished lists. Member's accessors
 * check that the operation exists, then call the stored delegates.
 */
#include <algorithm>
#include <bit>

#include "runtime/Immortal.h"
#include "runtime/Reflection.h"
#include "runtime/reflect/Module.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

/// Owns every type, so that lookups by name have one place to look.
struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<Type>> types;
    // The keys view each Type's own name_, which holds because types are neither removed nor
    // renamed.
    std::unordered_map<std::string_view, std::vector<const Type*>> byShortName;
};

Registry& Types() {
    static Immortal<Registry> registry;
    return *registry;
}

// For "game.List<core.Item>" the search runs back from the '<' and gives "List<core.Item>".
// Without a '<', find returns npos and the whole name is searched.
std::string_view ShortName(std::string_view fullName) {
    // The arguments of a template have dots of their own.
    const auto dot = fullName.rfind('.', fullName.find('<'));
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

const Type* DefinePrimitive(Type::Kind kind, const char* name, int bits = 0, bool isSigned = true) {
    return &Type::Define({.kind = kind, .fullName = name, .bits = bits, .isSigned = isSigned});
}

std::optional<Value> ParseInteger(const Type& type, std::string_view text) {
    const auto narrow = [&]<class T>(std::optional<T> number) -> std::optional<Value> {
        if (!number) return std::nullopt;
        // Shifts out the bits that fit; what is left must be 0, or -1 for a negative number.
        // SByte: 127 leaves 0, 128 leaves 1 and fails, -128 leaves -1. Byte: 255 >> 7 >> 1 is 0,
        // 256 leaves 1. There are two shifts because a single one by 64, for UInt64, would be
        // undefined.
        const T beyond = *number >> (type.Bits() - 1) >> (type.IsSigned() ? 0 : 1);
        if (beyond != 0 && beyond != static_cast<T>(-1)) return std::nullopt;
        return Value::OfInteger(type, static_cast<std::int64_t>(*number));
    };
    return type.IsSigned() ? narrow(TryParse<std::int64_t>(text)) : narrow(TryParse<std::uint64_t>(text));
}

}  // namespace

const Type& detail::PrimitiveType(Type::Kind kind, int bits, bool isSigned) {
    using enum Type::Kind;
    static const Type* const integers[2][4] = {
        {DefinePrimitive(Integer, "Byte", 8, false), DefinePrimitive(Integer, "UInt16", 16, false),
         DefinePrimitive(Integer, "UInt32", 32, false), DefinePrimitive(Integer, "UInt64", 64, false)},
        {DefinePrimitive(Integer, "SByte", 8), DefinePrimitive(Integer, "Int16", 16),
         DefinePrimitive(Integer, "Int32", 32), DefinePrimitive(Integer, "Int64", 64)}};
    static const Type* const reals[] = {DefinePrimitive(Real, "Single", 32), DefinePrimitive(Real, "Double", 64)};
    static const Type* const others[] = {DefinePrimitive(Bool, "Boolean"), DefinePrimitive(Text, "String"),
                                         DefinePrimitive(Any, "Value"), DefinePrimitive(Void, "Void")};
    // Widths of 8, 16, 32 and 64 bits become 1, 2, 4 and 8 bytes, hence columns 0 to 3.
    if (kind == Integer) return *integers[isSigned][std::countr_zero(static_cast<unsigned>(bits / 8))];
    if (kind == Real) return *reals[bits > 32];
    return **std::ranges::find(others, kind, &Type::GetKind);
}

std::vector<Type::EnumEntry> detail::NameEnumValues(std::string_view names, const std::vector<std::int64_t>& values) {
    std::vector<Type::EnumEntry> entries;
    for (const std::string& name : Split(names, ",", SplitOptions::DropEmpty)) {
        // The index is the count before this push, so names and values pair by position: "A, B"
        // with {1, 4} gives A = 1 and B = 4. There must be a value for each non-empty name.
        entries.push_back({Trim(name), values[entries.size()]});
    }
    return entries;
}

void detail::ThrowWrongInstance(const Type& wanted) {
    throw ArgumentException("The member needs an instance of " + wanted.FullName());
}

Member& Member::Private() {
    isPublic = false;
    return *this;
}

Value Member::Get(Object& instance) const {
    if (!get_) throw InvalidOperationException(name + " is a method and cannot be read");
    return get_(instance);
}

void Member::Set(Object& instance, const Value& value) const {
    if (!set_) throw InvalidOperationException(name + " cannot be written");
    set_(instance, value);
}

Value Member::Invoke(Object* instance, const ValueList& arguments) const {
    if (!invoke_) throw InvalidOperationException(name + " is not a method");
    // The stored delegate indexes the arguments without a check of its own, so the count must be
    // settled here.
    if (arguments.size() != parameterTypes.size()) {
        throw ArgumentException(
            Format("{0} takes {1} arguments, not {2}", name, parameterTypes.size(), arguments.size()));
    }
    return invoke_(instance, arguments);
}

Type::Type(Definition definition) : definition_(std::move(definition)), name_(ShortName(definition_.fullName)) {
    // Bases and interfaces are defined before the types that name them.
    if (const Type* base = Base()) {
        // The base's lineage plus this type puts each class at the index of its depth, which IsA
        // relies on.
        lineage_ = base->lineage_;
        interfaces_ = base->interfaces_;
    }
    lineage_.push_back(this);
    for (const Type* implemented : Interfaces()) {
        interfaces_.insert(interfaces_.end(), implemented->interfaces_.begin(), implemented->interfaces_.end());
    }
    if (GetKind() == Kind::Interface) interfaces_.push_back(this);
    // IsA does a binary search by address, which needs this order. The same interface may have
    // come by several paths, hence the removal of duplicates.
    std::ranges::sort(interfaces_);
    interfaces_.erase(std::ranges::unique(interfaces_).begin(), interfaces_.end());
}

const Type& Type::Define(Definition definition) {
    auto* type = new Type(std::move(definition));
    // Lists and opaque types are owned by the registry but cannot be found by name.
    const bool isNamed = type->GetKind() != Kind::List && type->GetKind() != Kind::Opaque;
    Registry& registry = Types();
    const std::scoped_lock lock(registry.mutex);
    registry.types.emplace_back(type);
    type->module_ = &Module::Current();
    if (isNamed) registry.byShortName[type->name_].push_back(type);
    return *type;
}

std::vector<const Type*> Type::FindByShortName(std::string_view name) {
    Registry& registry = Types();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.byShortName.find(name);
    // Returns a copy, so that callers can walk it after the lock is released.
    return found == registry.byShortName.end() ? std::vector<const Type*>() : found->second;
}

const Type* Type::Find(std::string_view fullName) {
    for (const Type* type : FindByShortName(ShortName(fullName))) {
        if (type->FullName() == fullName) return type;
    }
    return nullptr;
}

std::vector<const Type*> Module::Types() const {
    Registry& registry = qz::Types();
    const std::scoped_lock lock(registry.mutex);
    std::vector<const Type*> types;
    for (const auto& type : registry.types) {
        if (&type->GetModule() == this && type->GetKind() == Type::Kind::Class) types.push_back(type.get());
    }
    return types;
}

bool Type::IsA(const Type& other) const {
    if (other.GetKind() == Kind::Interface) return std::ranges::binary_search(interfaces_, &other);
    // If `other` is the third class from the root, only slot 2 can hold it, and a shorter lineage
    // cannot contain it.
    const std::size_t depth = other.lineage_.size();
    return depth <= lineage_.size() && lineage_[depth - 1] == &other;
}

bool Type::IsInstance(const Object& object) const {
    if (definition_.isInstance) return definition_.isInstance(object);
    return GetKind() == Kind::Any || object.GetType().IsA(*this);
}

bool Type::IsInstance(const Value& value) const {
    if (const Object* object = value.GetObject()) return IsInstance(*object);
    if (value.IsNone() || value.GetType()->GetKind() == Kind::Class) return false;
    // Numbers and enumerations must match exactly: an Int32 is no instance of Int64.
    return GetKind() == Kind::Any || value.GetType() == this;
}

std::shared_ptr<Object> Type::Create() const {
    if (!CanCreate()) throw InvalidOperationException(FullName() + " has no public parameterless constructor");
    return Adopt(definition_.construct());
}

Value Type::Parse(std::string_view text) const {
    switch (GetKind()) {
        case Kind::Text: return text;
        case Kind::Bool: return qz::Parse<bool>(text);
        case Kind::Real: return Value::OfReal(*this, qz::Parse<double>(text));
        case Kind::Enum:
            for (const EnumEntry& entry : EnumEntries()) {
                // Names come first; a text that matches none is tried as a number, which need not
                // belong to an entry.
                if (entry.name == Trim(text)) return Value::OfInteger(*this, entry.value);
            }
            [[fallthrough]];
        case Kind::Integer:
            if (auto number = ParseInteger(*this, text)) return *number;
            break;
        default:
            if (definition_.parse) return definition_.parse(text);
    }
    throw FormatException(Format("\"{0}\" is not a valid {1}", text, Name()));
}

const Member* Type::FindMember(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &Member::name);
    return found == Members().end() ? nullptr : *found;
}

const Type& Type::Described() const {
    // Users hold const types, so the cast lets this one deferred fill happen. A describe function
    // must not ask its own type for Marks or Members, as that would enter the same call_once
    // again.
    std::call_once(described_, &Type::Describe, const_cast<Type*>(this));
    return *this;
}

void Type::Describe() {
    if (definition_.describe) definition_.describe(*this);
    // If the base describes A and B and this type B and C, all authored, Members() is B, C, A and
    // AuthoredMembers() is A, B, C. The base's B drops out of both lists, even when the new B is
    // not authored.
    for (const Member& member : declared_) members_.push_back(&member);
    if (const Type* base = Base()) {
        const auto isInherited = [this](const Member* member) {
            return std::ranges::find(declared_, member->name, &Member::name) == declared_.end();
        };
        std::ranges::copy_if(base->Marks(), std::back_inserter(marks_), &Attribute::IsInherited);
        std::ranges::copy_if(base->Members(), std::back_inserter(members_), isInherited);
        std::ranges::copy_if(base->AuthoredMembers(), std::back_inserter(authored_), isInherited);
    }
    for (const Member& member : declared_) {
        if (member.isAuthored) authored_.push_back(&member);
    }
}

Member& Type::AddMember(std::string_view name, Member::Kind kind, const Type& valueType, AttributeList marks) {
    // A deque keeps earlier members in place as it grows, so the references handed out and the
    // pointers in members_ stay valid.
    Member& member = declared_.emplace_back();
    member.name = name;
    member.kind = kind;
    member.declaringType = this;
    member.valueType = &valueType;
    member.marks = std::move(marks);
    return member;
}

}  // namespace qz
