/*
 * Builds text dumps of the running game and puts each into a confirm dialog. The object check
 * shows the event centre's text and then an indented tree of the loaded scenes and the persistent
 * roots. The cache check shows the live objects, the asset service's list and three reference
 * lists. Those lists share one section writer, which goes over a sorted copy and lets a callback
 * per list write each line and add to a running memory sum. The text builders return strings and
 * leave the showing to the two checks.
 */
#include "debug/reports/DebugReports.h"

#include <algorithm>

#include "debug/menu/DebugCanvas.h"
#include "engine/scene/Time.h"
#include "frame/assets/cache/AssetCache.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/service/Services.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/popup/PopLayout.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/StableSort.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

namespace {

// Either limit is enough for Describe to mark an asset as recent: a high id or a recent visit.
constexpr int kRecentObjects = 15;
constexpr double kRecentUseSeconds = 5;

void Show(std::string text) {
    DialogUtils::ShowConfirmBigDialog(std::move(text), true, nullptr, true, true);
}

std::string TopName(const Ref<PopManager>& layer) {
    if (!layer) return {};
    const PopManager::Pop top = layer->GetTopPopLayout();
    return top ? top->Name : std::string();
}

const LoadedAsset* AsAsset(const std::shared_ptr<IRefObject>& entry) {
    return dynamic_cast<const LoadedAsset*>(entry.get());
}

// With an instance count of 100, ids from 86 on are recent whatever their visit time, so asset 86
// starts with "[86]*". Asset 85 gets the star only if it was visited less than five seconds ago.
std::string Describe(const LoadedAsset& asset) {
    const bool recent =
        asset.Id() > QZObject::InstanceCount() - kRecentObjects || Time::Real() - asset.visitTime < kRecentUseSeconds;
    return Format("[{0}{1}{2}", asset.Id(), recent ? "]*" : "]", asset.ToString());
}

/// Whether the handle keeps a weak reference at all, live or dead.
bool HasWeakReference(const LoadedAsset& asset) {
    // An expired weak pointer still has its control block, so it orders differently from an empty
    // one. Calling expired() alone would return true for both.
    const std::weak_ptr<EngineObject> none;
    return asset.assetWeakRef.owner_before(none) || none.owner_before(asset.assetWeakRef);
}

// Rounds up: 0 bytes give 0K, 1 and 1024 give 1K, 1025 give 2K.
std::string Kilobytes(std::int64_t bytes) {
    return Format("{0}K", (bytes + 1023) / 1024);
}

/// One section of the cache text, or nothing for an empty list.
template <class Line>
std::string Section(const char* title, const std::vector<std::shared_ptr<IRefObject>>& entries, Line line) {
    if (entries.empty()) return {};
    std::int64_t memory = 0;
    std::string lines;
    // The callback adds to the memory sum while it writes its line, so the heading can be
    // formatted only after the loop, although it stands first in the text.
    for (const auto& entry : DebugReports::Sorted(entries)) lines += line(entry, memory) + "\n";
    return Format("{0}Count:{1} Mem:{2}\n\n{3}", title, entries.size(), Kilobytes(memory), lines);
}

}  // namespace

void DebugReports::CheckObjects() {
    Show("【事件中心】\n" + EventCenter::DisplayToString());
    Show("【Vessel层级信息】\n" + HierarchyText());
}

std::string DebugReports::HierarchyText() {
    std::string text = "UI:" + SystemManager::GetStageName().value_or("");
    // The popup parts are left out when there is no manager, no top popup or no name for it.
    if (const std::string pop = TopName(PopManager::OfCurrentStage()); !pop.empty()) text += "  Pop:" + pop;
    if (const std::string pop = TopName(PopManager::OfSystem()); !pop.empty()) text += "  SysPop:" + pop;
    text += "\n";
    for (const Ref<Scene>& scene : Scene::All()) {
        text += "[" + scene->Name() + "]\n";
        for (const Ref<GameObject>& root : scene->Roots()) text += NodeText(root, 1);
    }
    text += Format("\n[{0}]\n", kPersistentHeader);
    for (const Ref<GameObject>& root : DebugCanvas::GetPersistentRoots()) {
        // Leaves out the debug tools' own canvas, which is told apart by its name alone.
        if (root->Name() != "DebugCanvas") text += NodeText(root, 1);
    }
    return text;
}

// Roots come in at level 1, and each level indents by two spaces. A node at level 9 still lists
// its children; those are at level 10 and end in "(.)", even when they have no children of their
// own.
std::string DebugReports::NodeText(const Ref<GameObject>& object, int level) {
    std::string text(static_cast<std::size_t>(level) * 2, ' ');
    text += object->Name();
    if (!object->ActiveSelf()) text += "[false]";
    if (level > kMaxLevel) return text + "(.)\n";
    text += "\n";
    const Ref<Transform>& transform = object->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i)
        text += NodeText(transform->GetChild(i)->GetGameObject(), level + 1);
    return text;
}

void DebugReports::CheckCache() {
    Show(QZObject::ToStructString());
    const Ref<IAssetService> assets = Services::GetService<IAssetService>();
    // Without the asset service the dialog still appears, with an empty text.
    Show(assets ? assets->GetAssetList() : std::string());
    Show(CacheText());
}

std::string DebugReports::CacheText() {
    std::string text = Section("【全局缓存池】", ResourceUtil::ResourceCache.AutoReleaseList,
                               [](const std::shared_ptr<IRefObject>& entry, std::int64_t& memory) {
                                   std::string line = Format("<ref:{0}>", entry->RefCount());
                                   // An entry of another kind shows just its count and adds
                                   // nothing to the memory sum.
                                   if (const LoadedAsset* asset = AsAsset(entry)) {
                                       memory += asset->MemorySize();
                                       line += Describe(*asset);
                                   }
                                   return line;
                               });
    const AssetCache& cache = LoadedAssetContainer::assetCache();
    text += Section("【资源缓存池】", cache.AutoReleaseList,
                    [](const std::shared_ptr<IRefObject>& entry, std::int64_t& memory) {
                        // The cache's own reference is not counted.
                        std::string line = Format("<ref:{0}>", entry->RefCount() - 1);
                        if (const LoadedAsset* asset = AsAsset(entry)) {
                            memory += asset->MemorySize();
                            line += Describe(*asset);
                        }
                        // A count of 1 is the cache's own reference, so such a line reads
                        // "<ref:0>" and ends with the mark.
                        if (entry->RefCount() == 1) line += " <Unused>";
                        return line;
                    });
    const auto listed = cache.recyceList();
    // Section takes a vector of base pointers, so the list is copied into one.
    const std::vector<std::shared_ptr<IRefObject>> recycled(listed.begin(), listed.end());
    text += Section("【资源回收池】", recycled, [](const std::shared_ptr<IRefObject>& entry, std::int64_t& memory) {
        // Unlike the two lists above, this one must hold nothing but LoadedAssets, as the cast
        // result is used without a test.
        const auto& asset = static_cast<const LoadedAsset&>(*AsAsset(entry));
        std::string line = Format("<ref:{0}>", entry->RefCount()) + Describe(asset);
        // A held object counts towards the memory and gets no mark. With just a weak reference, a
        // live object still counts, and is marked when nobody refers to the entry; a dead one does
        // not count. An entry that never had a weak reference is "<nil>".
        if (asset.GetAssetObject()) {
            memory += asset.MemorySize();
        } else if (HasWeakReference(asset)) {
            if (!asset.assetWeakRef.expired()) {
                memory += asset.MemorySize();
                if (entry->RefCount() == 0) line += " <Weak>";
            } else {
                line += " <Del>";
            }
        } else {
            line += " <nil>";
        }
        return line;
    });
    return text;
}

std::vector<std::shared_ptr<IRefObject>> DebugReports::Sorted(const std::vector<std::shared_ptr<IRefObject>>& entries) {
    std::vector<std::shared_ptr<IRefObject>> sorted = entries;
    StableSort(sorted, [](const auto& a, const auto& b) {
        if (a->RefCount() != b->RefCount()) return a->RefCount() > b->RefCount();
        const LoadedAsset* assetA = AsAsset(a);
        const LoadedAsset* assetB = AsAsset(b);
        if (assetA && assetB) return assetA->Id() < assetB->Id();
        // Exactly one of the two is an asset here. Settling that before names are compared keeps
        // the order consistent in mixed lists: with equal counts, assets 3 and 7 come before an
        // entry named "a".
        if (assetA || assetB) return assetA != nullptr;
        return a->RefName() < b->RefName();
    });
    return sorted;
}

}  // namespace qz
