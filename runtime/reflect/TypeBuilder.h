#pragma once

#include "runtime/Exception.h"
#include "runtime/reflect/TypeOf.h"

namespace qz {
namespace detail {

/// Converts a Value to what a parameter or setter of type P takes.
template <class P>
decltype(auto) Argument(const Value& value) {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_reference_v<P> && Referable<Plain>) {
        auto* object = value.As<Plain*>();
        if (!object) throw ArgumentNullException("An object is needed");
        return *object;
    } else if constexpr (TextLike<Plain>) {
        return value.As<std::string>();
    } else if constexpr (std::is_default_constructible_v<Plain>) {
        return value.IsNone() ? Plain() : value.As<Plain>();
    } else {
        return value.As<Plain>();
    }
}

template <class R, class... Params>
struct Signature {
    using Result = R;
    using Parameters = TypeList<Params...>;

    static Value Call(const ValueList& arguments, auto&& function) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) {
                function(Argument<Params>(arguments[I])...);
                return Value();
            } else {
                return Value::Of(function(Argument<Params>(arguments[I])...));
            }
        }(std::index_sequence_for<Params...>());
    }
};

template <class R, class... Params>
Signature<R, Params...> SignatureOf(R (*)(Params...));
template <class R, class C, class... Params>
Signature<R, Params...> SignatureOf(R (C::*)(Params...));
template <class R, class C, class... Params>
Signature<R, Params...> SignatureOf(R (C::*)(Params...) const);

template <class T>
concept Mark = std::derived_from<T, Attribute>;

[[noreturn]] void ThrowWrongInstance(const Type& wanted);

}  // namespace detail

/// What a class's `static void Describe(TypeBuilder<Class>& type)` lists its marks and members with.
/// Only members that are bound, authored in a template or looked up by name need describing.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type_(type) {}

    template <detail::Mark M>
    void Mark(M mark) {
        type_.marks_.push_back(New<M>(std::move(mark)));
    }

    /// A data member that templates set and copies carry over.
    template <class V, class C, detail::Mark... Marks>
        requires(!std::is_function_v<V>)
    Member& Field(std::string_view name, V C::* field, Marks... marks) {
        return Field(name, field, [field](T& self, V value) { self.*field = std::move(value); }, std::move(marks)...);
    }

    /// The same through accessors: methods, or functions that take the object first.
    template <class Getter, class Setter, detail::Mark... Marks>
        requires(!detail::Mark<Setter>)
    Member& Field(std::string_view name, Getter getter, Setter setter, Marks... marks) {
        Member& member = Property(name, getter, setter, std::move(marks)...);
        member.kind = Member::Kind::Field;
        member.isAuthored = true;
        return member;
    }

    /// A read-only value that is looked up by name. The getter may also be a data member.
    template <class Getter, detail::Mark... Marks>
    Member& Property(std::string_view name, Getter getter, Marks... marks) {
        Member& member = type_.AddMember(name, Member::Kind::Property, TypeOf<std::invoke_result_t<Getter, T&>>(),
                                         {New<Marks>(std::move(marks))...});
        member.get_ = [getter](Object& instance) { return Value::Of(std::invoke(getter, Self(&instance))); };
        return member;
    }

    /// A value that is read and written by name, but neither authored nor copied.
    template <class Getter, class Setter, detail::Mark... Marks>
        requires(!detail::Mark<Setter>)
    Member& Property(std::string_view name, Getter getter, Setter setter, Marks... marks) {
        Member& member = Property(name, getter, std::move(marks)...);
        member.set_ = [setter](Object& instance, const Value& value) {
            using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
            std::invoke(setter, Self(&instance), detail::Argument<V>(value));
        };
        return member;
    }

    /// A method or a static method.
    template <class F, detail::Mark... Marks>
    Member& Method(std::string_view name, F method, Marks... marks) {
        using Signature = decltype(detail::SignatureOf(method));
        Member& member = type_.AddMember(name, Member::Kind::Method, TypeOf<typename Signature::Result>(),
                                         {New<Marks>(std::move(marks))...});
        member.parameterTypes = Signature::Parameters::Resolve();
        member.isStatic = std::is_pointer_v<F>;
        member.function_ = KeyOfFunction(method);
        member.invoke_ = [method]([[maybe_unused]] Object* instance, const ValueList& arguments) {
            if constexpr (std::is_pointer_v<F>) {
                return Signature::Call(arguments, method);
            } else {
                return Signature::Call(arguments, [&](auto&&... args) -> decltype(auto) {
                    return (Self(instance).*method)(std::forward<decltype(args)>(args)...);
                });
            }
        };
        return member;
    }

private:
    static T& Self(Object* instance) {
        if (!instance || !instance->GetType().IsA(TypeOf<T>())) detail::ThrowWrongInstance(TypeOf<T>());
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T&>(*instance);
        } else {
            return static_cast<Boxed<T>*>(instance)->value;
        }
    }

    Type& type_;
};

}  // namespace qz
