#include "frame/core/binding/BindModelAttribute.h"

#include <algorithm>

#include "frame/core/log/Log.h"

namespace qz {

void BindModelAttribute::Set(bool isTry, bool autoNotify, const Type* modelType, MemberPath propertyOrFieldNames) {
    IsTry = isTry;
    AutoNotify = autoNotify;
    ModelType = modelType;
    PropertyOrFieldNames = std::move(propertyOrFieldNames);
}

bool BindModelAttribute::BelongTo(const Type* modelType, const MemberPath& propertyOrFieldNames) const {
    if (ModelType != modelType) return false;
    if (!modelType && propertyOrFieldNames.empty()) {
        Log::Error("两个参数不能同时为空！");
        return false;
    }
    return std::ranges::mismatch(propertyOrFieldNames, PropertyOrFieldNames).in1 == propertyOrFieldNames.end();
}

}  // namespace qz
