/*
 * Selects a module's types by walking up their bases and comparing full names; the walk starts at
 * the base, so `cType` itself is left out.
 */
#include "frame/core/collections/CollectionUtils.h"

#include "runtime/reflect/Module.h"

namespace qz {

std::optional<std::vector<const Type*>> CollectionUtils::GetAssemblyAllType(const Module* assembly, const Type& cType) {
    if (!assembly) return std::nullopt;
    std::vector<const Type*> types = assembly->Types();
    std::erase_if(types, [&](const Type* type) {
        const Type* base = type->Base();
        while (base && base->FullName() != cType.FullName()) base = base->Base();
        return !base;
    });
    return types;
}

}  // namespace qz
