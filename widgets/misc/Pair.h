#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "frame/core/object/QZObject.h"
#include "runtime/text/Format.h"

namespace qz {

/// Two values as one, usable as a dictionary key: equal pairs hash alike. Made by New<Pair<A, B>>(a, b).
template <class T1, class T2>
class Pair : public QZObject {
    QZ_TYPE(Pair, QZObject, "QZFrame.Pair`2[" + TypeOf<T1>().FullName() + "," + TypeOf<T2>().FullName() + "]")

public:
    Pair() = default;
    Pair(T1 a, T2 b) : m_A(std::move(a)), m_B(std::move(b)) {}
    Pair(const Pair& other) : QZObject(), m_A(other.m_A), m_B(other.m_B) {}

    const T1& A() const { return m_A; }
    void SetA(T1 value) { m_A = std::move(value); }
    const T2& B() const { return m_B; }
    void SetB(T2 value) { m_B = std::move(value); }

    /// The weight of B in the hash, for this one pair type. It starts at 64536.
    static int HashWidth() { return s_HashWidth; }
    static void SetHashWidth(int value) { s_HashWidth = value; }

    /// True for a pair of the same type whose members equal these.
    bool Equals(const Object* other) const {
        const auto* pair = dynamic_cast<const Pair*>(other);
        return pair && pair->m_A == m_A && pair->m_B == m_B;
    }
    /// hash(A) + HashWidth × hash(B), wrapping around in 32 bits.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(HashOf(m_A) + static_cast<std::uint32_t>(s_HashWidth) * HashOf(m_B));
    }
    /// As in "(1, one)".
    std::string ToString() const override { return "(" + ToText(m_A) + ", " + ToText(m_B) + ")"; }

    friend bool operator==(const Pair& a, const Pair& b) { return a.Equals(&b); }
    /// Both missing are equal, one missing is not, else Equals.
    friend bool operator==(const std::shared_ptr<Pair>& a, const std::shared_ptr<Pair>& b) {
        if (!a || !b) return !a && !b;
        return a->Equals(b.get());
    }

    /// For unordered maps keyed by pairs.
    struct KeyHash {
        std::size_t operator()(const std::shared_ptr<Pair>& pair) const {
            return pair ? static_cast<std::uint32_t>(pair->GetHashCode()) : 0;
        }
    };
    struct KeyEqual {
        bool operator()(const std::shared_ptr<Pair>& a, const std::shared_ptr<Pair>& b) const { return a == b; }
    };

private:
    template <class T>
    static std::uint32_t HashOf(const T& value) {
        if constexpr (requires { value == nullptr; }) {
            if (value == nullptr) return 0;
        }
        return static_cast<std::uint32_t>(std::hash<T>{}(value));
    }

    T1 m_A{};
    T2 m_B{};
    static inline int s_HashWidth = 64536;
};

}  // namespace qz
