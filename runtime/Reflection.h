#pragma once

// Type, Value and TypeBuilder, and the macros with which a declaration describes and registers itself.

#include "runtime/reflect/TypeBuilder.h"

/// First thing in a class that derives from Object: QZ_TYPE(Class, Base, "Full.Name", Interfaces...).
/// The class may add a public `static void Describe(TypeBuilder<Class>& type)`.
/// A class template passes an expression as the name, and is registered at its first use.
#define QZ_TYPE(Self, Base, fullName, ...)                          \
public:                                                             \
    using ThisType = Self;                                          \
    using BaseType = Base;                                          \
    using DeclaredInterfaces = ::qz::detail::TypeList<__VA_ARGS__>; \
    static std::string DeclaredName() {                             \
        return fullName;                                            \
    }                                                               \
    const ::qz::Type& GetType() const override {                    \
        return ::qz::TypeOf<Self>();                                \
    }                                                               \
                                                                    \
private:                                                            \
    [[maybe_unused]] static inline const ::qz::Type& registeredType_ = ::qz::TypeOf<Self>();

/// First thing in an interface: QZ_INTERFACE(IName, "Full.IName", BaseInterfaces...). Leaves the access public.
#define QZ_INTERFACE(Self, fullName, ...)                       \
public:                                                         \
    using ThisInterface = Self;                                 \
    using BaseInterfaces = ::qz::detail::TypeList<__VA_ARGS__>; \
    static std::string InterfaceName() {                        \
        return fullName;                                        \
    }                                                           \
    virtual ~Self() = default;

/// First thing in a copyable value type that is authored, formatted or carried in a Value. It may add Describe,
/// `ToString()` and `static Self Parse(std::string_view)`. Leaves the access public.
#define QZ_STRUCT(Self, fullName)     \
public:                               \
    using ThisStruct = Self;          \
    static std::string StructName() { \
        return fullName;              \
    }

/// After an enumeration, at namespace scope: QZ_ENUM(Side, "Full.Side", Left, Right).
#define QZ_ENUM(Self, fullName, ...)                                                  \
    [[maybe_unused]] inline ::qz::Type::Definition DescribeEnum(Self) {               \
        using enum Self;                                                              \
        return ::qz::detail::DefineEnum<Self>(fullName, #__VA_ARGS__, {__VA_ARGS__}); \
    }
