/*
 * Links C++ types to their runtime Type and moves C++ values into and out of Value. TypeOf strips
 * wrappers, sends primitives to a shared table and defines anything else once, from a Definition
 * that DefinitionOf picks at compile time. Value::Of and Value::As branch on the same categories,
 * so the two must be changed together. What is neither a primitive, a list nor an Object travels
 * in a Boxed, and its Type's address is the check before it is cast back.
 */
#pragma once

#include <initializer_list>

#include "runtime/DynamicCast.h"
#include "runtime/reflect/Type.h"

namespace qz {

// Declared only, because the builder's header includes this one. WithMembers uses it with a
// dependent T, so the full template is needed just where a class with a Describe is defined.
template <class T>
class TypeBuilder;

/// The type of a C++ type. Pointers, Refs and optionals give the type of what they hold.
template <class T>
const Type& TypeOf();

/// Base of the objects in which a Value carries what is not an object.
class Box : public Object {
public:
    // `other` must hold the same content type: Boxed casts it without a check.
    virtual bool Equals(const Box& other) const = 0;
    // Returns a new box that the caller must take ownership of.
    virtual Box* Clone() const = 0;
};

// Holds its own copy, so writing a member through the box leaves the struct it was made from
// unchanged.
template <class T>
class Boxed final : public Box {
public:
    Boxed() = default;
    explicit Boxed(T content) : value(std::move(content)) {}

    const Type& GetType() const override { return TypeOf<T>(); }
    Box* Clone() const override { return new Boxed(value); }

    bool Equals(const Box& other) const override {
        // Containers claim an operator== whatever they hold.
        if constexpr (std::equality_comparable<T> && !requires { value.begin(); }) {
            return value == static_cast<const Boxed&>(other).value;
        } else {
            // Here only the same box is equal: two boxes of containers with the same items differ.
            return this == &other;
        }
    }

    // The first form that compiles for T wins: its own ToString, that of what it points to, that
    // of its ForeignStruct, then Object's.
    std::string ToString() const override {
        if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else if constexpr (requires { value->ToString(); }) {
            // An empty pointer prints as empty text and is not followed.
            return value ? value->ToString() : std::string();
        } else if constexpr (requires { ForeignStruct<T>::ToString(value); }) {
            return ForeignStruct<T>::ToString(value);
        } else {
            return Object::ToString();
        }
    }

    std::string ToFormattedString(std::string_view pattern) const override {
        if constexpr (requires { value.ToString(pattern); }) {
            return value.ToString(pattern);
        } else {
            // A type that takes no pattern ignores it.
            return ToString();
        }
    }

    T value{};
};

namespace detail {

template <class... Types>
struct TypeList {
    // Keeps the order of the pack, so that parameter types line up with arguments by index.
    static std::vector<const Type*> Resolve() { return {&TypeOf<Types>()...}; }
};

// `bits` and `isSigned` choose among integers, and `bits` between the reals; other kinds go by
// `kind` alone.
const Type& PrimitiveType(Type::Kind kind, int bits = 0, bool isSigned = true);
std::vector<Type::EnumEntry> NameEnumValues(std::string_view names, const std::vector<std::int64_t>& values);

// `names` is one comma-separated text in the order of `values`; the two are paired by position.
template <class E>
Type::Definition DefineEnum(std::string_view fullName, std::string_view names, std::initializer_list<E> values) {
    std::vector<std::int64_t> numbers;
    for (E value : values) numbers.push_back(static_cast<std::int64_t>(value));
    return {.kind = Type::Kind::Enum,
            .fullName = std::string(fullName),
            .enumEntries = NameEnumValues(names, numbers),
            .bits = sizeof(E) * 8,
            .isSigned = std::is_signed_v<std::underlying_type_t<E>>};
}

/// Adds what classes and structs share: their factory and their Describe function.
template <class T, class Instance, class Describer>
Type::Definition WithMembers(Type::Definition definition) {
    // Tests for a constructor that can be called from here without arguments; otherwise construct
    // stays null and CanCreate is false. For a struct, Instance is its box, so the factory still
    // yields an Object.
    if constexpr (requires { new T(); }) definition.construct = []() -> Object* { return new Instance(); };
    // An inherited Describe takes the builder of the base and does not match.
    if constexpr (requires(TypeBuilder<T>& builder) { Describer::Describe(builder); }) {
        // Only stored here and run by Type::Describe later; the builder lives for that one call.
        definition.describe = [](Type& type) {
            TypeBuilder<T> builder(type);
            Describer::Describe(builder);
        };
    }
    return definition;
}

template <class T>
bool IsInstanceOf(const Object& object) {
    return IsDynamicInstance<T>(object);
}

// The order of the branches matters. Object and Attribute come before the general class branch,
// whose assertion and declared names they bypass. Bases, interfaces and list elements go through
// TypeOf here, so they exist before the type that refers to them.
template <class T>
Type::Definition DefinitionOf() {
    using Kind = Type::Kind;
    if constexpr (std::is_same_v<T, Object>) {
        return {.kind = Kind::Class, .fullName = "Object"};
    } else if constexpr (std::is_same_v<T, Attribute>) {
        return {.kind = Kind::Class, .fullName = "Attribute", .base = &TypeOf<Object>(), .isInstance = IsInstanceOf<T>};
    } else if constexpr (std::is_base_of_v<Object, T>) {
        // A subclass without the macro would inherit its base's ThisType, and would be registered
        // under the base's name.
        static_assert(std::is_same_v<typename T::ThisType, T>, "This class needs its own QZ_TYPE");
        return WithMembers<T, T, T>({.kind = Kind::Class,
                                     .fullName = T::DeclaredName(),
                                     .base = &TypeOf<typename T::BaseType>(),
                                     .interfaces = T::DeclaredInterfaces::Resolve()});
    } else if constexpr (Interface<T>) {
        return {.kind = Kind::Interface,
                .fullName = T::InterfaceName(),
                .interfaces = T::BaseInterfaces::Resolve(),
                .isInstance = IsInstanceOf<T>};
    } else if constexpr (OwnStruct<T>) {
        auto definition = WithMembers<T, Boxed<T>, T>({.kind = Kind::Struct, .fullName = T::StructName()});
        // Without a static Parse the pointer stays null, and Type::Parse throws FormatException.
        if constexpr (requires(std::string_view text) { T::Parse(text); }) {
            definition.parse = [](std::string_view text) { return Value::Of(T::Parse(text)); };
        }
        return definition;
    } else if constexpr (Struct<T>) {
        return WithMembers<T, Boxed<T>, ForeignStruct<T>>({.kind = Kind::Struct, .fullName = ForeignStruct<T>::kName});
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { DescribeEnum(T{}); }) {
            return DescribeEnum(T{});
        } else {
            // An enumeration without a description has no entries, so Type::Parse accepts only
            // numbers for it. Such types share one name and differ by address.
            return DefineEnum<T>("Enum", "", {});
        }
    } else if constexpr (List<T>) {
        const Type& element = TypeOf<typename T::value_type>();
        // A list of int is named "Int32[]", and a list of those "Int32[][]".
        return {.kind = Kind::List, .fullName = element.FullName() + "[]", .element = &element};
    } else {
        // These types share a name too, but each T still gets its own Type, so the address check
        // in As can tell them apart.
        return {.kind = Kind::Opaque, .fullName = "Opaque"};
    }
}

}  // namespace detail

// Peels one layer per call: const std::optional<int>& becomes std::optional<int>, then int&, then
// int, which gives Int32.
template <class T>
const Type& TypeOf() {
    using Kind = Type::Kind;
    if constexpr (!std::is_same_v<T, std::remove_cvref_t<T>>) {
        return TypeOf<std::remove_cvref_t<T>>();
    } else if constexpr (std::is_void_v<T>) {
        return detail::PrimitiveType(Kind::Void);
    } else if constexpr (std::is_same_v<T, Value>) {
        return detail::PrimitiveType(Kind::Any);
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::PrimitiveType(Kind::Bool);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::PrimitiveType(std::is_integral_v<T> ? Kind::Integer : Kind::Real, sizeof(T) * 8,
                                     std::is_signed_v<T>);
    } else if constexpr (detail::TextLike<T>) {
        return detail::PrimitiveType(Kind::Text);
    } else if constexpr (detail::Pointer<T> || detail::SharedPointer<T> || detail::kIsA<T, Ref> ||
                         detail::kIsA<T, std::optional>) {
        return TypeOf<decltype(*std::declval<T&>())>();
    } else {
        // One static per T, so Define runs once even when threads race. Members are left to
        // Describe, because a member type that leads back to T would enter this initialisation
        // again.
        static const Type& type = Type::Define(detail::DefinitionOf<T>());
        return type;
    }
}

template <class T>
Value Value::Of(const T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool and char are integral too, so their branches must come before the integer one.
        return OfBool(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return OfText({&value, 1});
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // The number is carried in 64 signed bits: the largest UInt64 goes in as -1, and the type
        // tells how to read it.
        return OfInteger(TypeOf<T>(), static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return OfReal(TypeOf<T>(), value);
    } else if constexpr (detail::TextLike<T>) {
        if constexpr (std::is_pointer_v<T>) {
            // A null C string becomes none, as a null pointer or an empty optional does below.
            if (!value) return {};
        }
        return OfText(value);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return value ? Of(*value) : Value();
    } else if constexpr (detail::Pointer<T> || detail::SharedPointer<T> || detail::kIsA<T, Ref>) {
        return value ? OfObject(AsObject(&*value)) : Value();
    } else if constexpr (std::is_base_of_v<Object, T>) {
        // Passes the address of the object itself, where a struct is copied into a box.
        return OfObject(AsObject(&value));
    } else if constexpr (detail::List<T>) {
        ValueList items;
        items.reserve(value.size());
        // Naming the item type turns a proxy item, such as some libraries give for
        // std::vector<bool>, into the real one.
        for (const auto& item : value) items.push_back(Of<typename T::value_type>(item));
        return OfList(TypeOf<T>(), std::move(items));
    } else {
        // The temporary from Adopt owns the box until OfObject has returned.
        return OfObject(Adopt(new Boxed<T>(value)).get());
    }
}

template <class T>
T Value::As() const {
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        return AsBool();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(AsInteger(TypeOf<T>()));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(AsReal(TypeOf<T>()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return AsText();
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return IsNone() ? T() : T(As<typename T::value_type>());
    } else if constexpr (detail::Pointer<T>) {
        // An interface need not derive from Object, so the cast has to find it at run time;
        // static_cast could not.
        return dynamic_cast<T>(AsInstance(TypeOf<T>()));
    } else if constexpr (detail::SharedPointer<T>) {
        return Shared(As<typename T::element_type*>());
    } else if constexpr (detail::kIsA<T, Ref>) {
        return As<decltype(std::declval<T>().Get())>();
    } else if constexpr (detail::List<T>) {
        T items;
        if (IsNone()) return items;
        if (!GetList()) ThrowNot(TypeOf<T>());
        // Items are converted one by one. The list's own item type is not compared, so the outcome
        // rests on each item.
        for (const Value& item : *GetList()) items.push_back(item.As<typename T::value_type>());
        return items;
    } else {
        // Only what takes none implicitly (callbacks, handles) reads none as empty; a plain struct whose first field
        // could be built from a null pointer is no such type.
        if constexpr (std::is_convertible_v<std::nullptr_t, T>) {
            if (IsNone()) return T(nullptr);
        }
        // The address must match exactly, since the static_cast below checks nothing. The caller
        // gets a copy of the content.
        if (type_ != &TypeOf<T>()) ThrowNot(TypeOf<T>());
        return static_cast<Boxed<T>*>(GetObject())->value;
    }
}

template <class T>
bool Value::Is() const {
    // Tests without converting. TypeOf strips pointers and optionals, so Is<T*> asks about T, and
    // none gives false even where As would return null or an empty optional.
    return TypeOf<T>().IsInstance(*this);
}

}  // namespace qz
