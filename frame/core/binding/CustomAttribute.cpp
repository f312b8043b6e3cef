/*
 * Filters a member's marks by type, keeping their order. An empty result becomes nullopt, so the
 * single lookup can take the front element without checking the size.
 */
#include "frame/core/binding/CustomAttribute.h"

namespace qz {

std::optional<AttributeList> MemberAttributeInfo::GetAttributes(const Type& type) const {
    AttributeList found;
    for (const auto& attribute : attributes) {
        if (type.IsInstance(*attribute)) found.push_back(attribute);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

Attribute* MemberAttributeInfo::GetAttribute(const Type& type) const {
    const auto found = GetAttributes(type);
    return found ? found->front().get() : nullptr;
}

}  // namespace qz
