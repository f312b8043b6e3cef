#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/Ref.h"

namespace qz {

class Value;
using ValueList = std::vector<Value>;

namespace detail {

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

}  // namespace detail

/// Describes a value type that cannot carry QZ_STRUCT itself: specialise with `kName` and `Describe`.
template <class T>
struct ForeignStruct;

namespace detail {

template <class T>
concept OwnStruct = std::is_same_v<typename T::ThisStruct, T>;
template <class T>
concept Struct = OwnStruct<T> || requires { ForeignStruct<T>::kName; };
template <class T>
concept Interface = std::is_same_v<typename T::ThisInterface, T>;
template <class T>
concept Referable = std::is_base_of_v<Object, T> || Interface<std::remove_const_t<T>>;
template <class T>
concept Pointer = std::is_pointer_v<T> && Referable<std::remove_pointer_t<T>>;
template <class T>
concept SharedPointer = kIsA<T, std::shared_ptr> && Referable<typename T::element_type>;
template <class T>
concept List = kIsA<T, std::vector> && !std::is_same_v<typename T::value_type, std::uint8_t>;

/// What converts to a Value without being asked.
template <class T>
concept Natural = std::is_arithmetic_v<T> || std::is_enum_v<T> || TextLike<T> || Pointer<T> || SharedPointer<T> ||
                  kIsA<T, Ref> || kIsA<T, std::optional> || Struct<T>;

}  // namespace detail

/// The dynamic value: none, bool, number, text, enumeration or object. A list, a struct or any other C++ value
/// travels boxed, as an object. Scene objects are held weakly and read as null once destroyed.
/// Its templates are defined in runtime/Reflection.h, which is the header to include.
class Value {
public:
    Value();
    Value(std::nullptr_t) : Value() {}
    template <class T>
        requires(!std::is_same_v<T, Value> && !std::is_null_pointer_v<T> && detail::Natural<T>)
    Value(const T& value) : Value(Of(value)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Any copyable value, boxed where need be.
    template <class T>
    static Value Of(const T& value);
    /// A number or enumeration value of a type known only at run time.
    static Value OfInteger(const Type& type, std::int64_t number);
    static Value OfReal(const Type& type, double number);
    static Value OfList(const Type& type, ValueList items);

    bool IsNone() const { return data_.index() == 0; }
    /// The run-time type; null for none.
    const Type* GetType() const { return type_; }

    /// The value as a T; throws InvalidCastException when it is something else. Integers convert among themselves
    /// when they fit, and to reals and enumerations. None gives null, empty text or an empty list.
    template <class T>
    T As() const;
    /// Whether it is exactly a T, or for a class or interface a live instance of T.
    template <class T>
    bool Is() const;
    /// The object or box; null for anything else and for a destroyed object.
    Object* GetObject() const;
    /// The items of a list; null for anything else.
    const ValueList* GetList() const;

    /// Empty for none; "True" and "False"; the name of an enumeration value; a number as Format writes it.
    std::string ToString() const;

    /// Equal type and content; objects by identity; boxes by their own operator== when they have one.
    friend bool operator==(const Value& a, const Value& b);

private:
    static Value OfBool(bool value);
    static Value OfText(std::string_view text);
    static Value OfObject(Object* object);
    bool AsBool() const;
    std::int64_t AsInteger(const Type& wanted) const;
    double AsReal(const Type& wanted) const;
    std::string AsText() const;
    Object* AsInstance(const Type& wanted) const;
    [[noreturn]] void ThrowNot(const Type& wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<Object>, Ref<Object>> data_;
    const Type* type_ = nullptr;
};

}  // namespace qz
