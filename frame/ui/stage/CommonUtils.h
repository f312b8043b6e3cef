#pragma once

#include "runtime/reflect/Module.h"

namespace qz {

/// Finds classes by full name in the shell and then in the loaded modules. Both give null when none defines it.
class CommonUtils {
public:
    static const Type* GetTypeByName(std::string_view typeFullName) { return Type::Find(typeFullName); }
    static const Module* FindAssemblyByTypeName(std::string_view typeFullName) {
        const Type* type = GetTypeByName(typeFullName);
        return type ? &type->GetModule() : nullptr;
    }
};

}  // namespace qz
