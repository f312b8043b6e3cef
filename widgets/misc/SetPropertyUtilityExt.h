#pragma once

#include "engine/math/Color.h"

namespace qz {

/// Setters that tell whether they changed anything, so that a graphic is rebuilt only when it must be.
class SetPropertyUtilityExt {
public:
    template <class T>
    static bool SetStruct(T& currentValue, const std::type_identity_t<T>& newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }
    /// For shared pointers and Refs.
    template <class T>
    static bool SetClass(T& currentValue, const std::type_identity_t<T>& newValue) {
        return SetStruct(currentValue, newValue);
    }
    static bool SetColor(engine::Color& currentValue, engine::Color newValue) {
        return SetStruct(currentValue, newValue);
    }
};

}  // namespace qz
