#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Wraps a list so that it is written as a JSON object: {"target": [...]}.
template <class T>
class Serialization {
    QZ_STRUCT(Serialization, "QZSDK.Serialization<" + TypeOf<T>().FullName() + ">")

    static void Describe(TypeBuilder<Serialization>& type) { type.Field("target", &Serialization::target); }

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }

private:
    std::vector<T> target;
};

}  // namespace qz
