#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"

namespace qz {

class IRefObject;

/// The object check and the cache check of the debug tools, each shown as texts in big system dialogs.
class DebugReports {
public:
    /// Below this depth a node is written as "(.)" without its children.
    static constexpr int kMaxLevel = 9;
    static constexpr const char* kPersistentHeader = "Persistent";

    /// The event centre's listeners, then the hierarchy.
    static void CheckObjects();
    /// The live objects, the asset service's assets, then the three asset caches.
    static void CheckCache();

    static std::string HierarchyText();
    static std::string NodeText(const Ref<engine::GameObject>& object, int level);
    static std::string CacheText();

    /// Higher reference counts first; among equal counts the loaded assets by id, then the others by reference name.
    /// The lists themselves keep their order, which decides what the caches evict.
    static std::vector<std::shared_ptr<IRefObject>> Sorted(const std::vector<std::shared_ptr<IRefObject>>& entries);
};

}  // namespace qz
