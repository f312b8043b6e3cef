#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Base of the framework's member marks.
class CustomAttribute : public Attribute {
    QZ_TYPE(CustomAttribute, Attribute, "QZFrame.CustomAttribute")
};

/// A member that carries a CustomAttribute, with all of its marks in declaration order.
struct MemberAttributeInfo {
    /// Those of the type or of a subtype; none, and not an empty list, when there are none.
    std::optional<AttributeList> GetAttributes(const Type& type) const;
    /// The first of them, or null.
    Attribute* GetAttribute(const Type& type) const;
    template <class T>
    T* GetAttribute() const {
        return FirstMark<T>(attributes);
    }

    const Member* memberInfo;
    AttributeList attributes;
};

}  // namespace qz
