#pragma once

#include <array>
#include <bit>
#include <functional>
#include <span>
#include <string>

namespace qz {

/// Base of the value types that are a fixed number of equal components and nothing else.
template <class Self, class Component, int N>
struct Components {
    using Array = std::array<Component, N>;

    constexpr Array ToArray() const { return std::bit_cast<Array>(static_cast<const Self&>(*this)); }
    static constexpr Self FromArray(const Array& components) { return std::bit_cast<Self>(components); }

    /// The value whose every component is `operation` of that component of each argument.
    static constexpr Self Map(auto operation, const auto&... values) {
        Array result{};
        for (int i = 0; i < N; ++i) result[i] = operation(values.ToArray()[i]...);
        return FromArray(result);
    }

    /// Exact in every component.
    friend constexpr bool operator==(const Self& a, const Self& b) { return a.ToArray() == b.ToArray(); }
    constexpr bool Equals(const Self& other) const { return ToArray() == other.ToArray(); }
    static constexpr bool Equal(const Self& a, const Self& b) { return a == b; }
    int GetHashCode() const {
        std::size_t sum = 0;
        for (Component component : ToArray()) sum += std::hash<Component>()(component);
        return static_cast<int>(sum);
    }
};

/// Adds the arithmetic that vectors, quaternions and matrices share.
template <class Self, int N>
struct FloatComponents : Components<Self, float, N> {
    using Components<Self, float, N>::Map;

    friend constexpr Self operator+(const Self& a, const Self& b) { return Map(std::plus(), a, b); }
    friend constexpr Self operator-(const Self& a, const Self& b) { return Map(std::minus(), a, b); }
    friend constexpr Self operator-(const Self& a) { return Map(std::negate(), a); }
    friend constexpr Self operator*(const Self& a, float factor) {
        return Map([factor](float x) { return x * factor; }, a);
    }
    friend constexpr Self operator*(float factor, const Self& a) { return a * factor; }
    friend constexpr Self operator/(const Self& a, float divisor) { return a * (1 / divisor); }

    static constexpr Self Add(const Self& a, const Self& b) { return a + b; }
    static constexpr Self Subtract(const Self& a, const Self& b) { return a - b; }
    static constexpr Self Negate(const Self& a) { return -a; }
    /// By a scalar, or by another of the type as its operator does it.
    static constexpr Self Multiply(const Self& a, const auto& b) { return a * b; }
    static constexpr Self Divide(const Self& a, const auto& b) { return a / b; }
};

/// The numbers in their shortest form, with the separator between them.
std::string JoinNumbers(std::span<const float> numbers, std::string_view separator);
/// "{X:1 Y:2}", for up to four components.
std::string LabelAxes(std::span<const float> numbers);
/// Reads `count` numbers separated by commas; braces around and among them are ignored. Throws FormatException.
std::array<float, 4> ParseNumbers(std::string_view text, std::size_t count);

}  // namespace qz
