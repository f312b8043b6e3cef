#include "frame/core/object/ReflectionCache.h"

#include <algorithm>
#include <unordered_map>

#include "frame/core/object/CmdAttribute.h"
#include "runtime/Immortal.h"

namespace qz {

ReflectionCache::ReflectionCache(const qz::Type& type) : Type(&type) {
    std::ranges::copy_if(type.Members(), std::back_inserter(Members), [&](const Member* member) {
        return member->isPublic && (!member->isStatic || member->declaringType == &type);
    });
    CmdMembers = GetCmd();
}

const ReflectionCache& ReflectionCache::Get(const qz::Type& type) {
    static Immortal<std::unordered_map<const qz::Type*, ReflectionCache>> Cache;
    return Cache->try_emplace(&type, type).first->second;
}

const Member* ReflectionCache::GetMember(std::string_view name) const {
    const auto found = std::ranges::find(Members, name, &Member::name);
    return found == Members.end() ? nullptr : *found;
}

std::vector<const Member*> ReflectionCache::GetCmd() const {
    std::vector<const Member*> commands;
    std::ranges::copy_if(Members, std::back_inserter(commands), [](const Member* member) {
        return member->kind == Member::Kind::Method && member->FindMark<CmdAttribute>();
    });
    return commands;
}

}  // namespace qz
