#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// The public members and the command methods of a type, gathered once. Main thread only.
class ReflectionCache {
public:
    explicit ReflectionCache(const qz::Type& type);

    static const ReflectionCache& Get(const qz::Type& type);
    template <class T>
    static const ReflectionCache& Get() {
        return Get(TypeOf<T>());
    }

    /// The first of Members with that name, or null.
    const Member* GetMember(std::string_view name) const;

    const qz::Type* Type;
    /// Instance members, inherited ones included, and the type's own static members.
    std::vector<const Member*> Members;
    /// The methods among them that carry a CmdAttribute.
    std::vector<const Member*> CmdMembers;

private:
    std::vector<const Member*> GetCmd() const;
};

}  // namespace qz
