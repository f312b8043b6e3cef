#include "engine/assets/Resources.h"

#include "engine/assets/AssetCollector.h"
#include "engine/assets/LoadOperation.h"
#include "engine/assets/format/BundleContent.h"

namespace qz::engine {
namespace {

/// A fair average, since a type does not know the size of its instances.
constexpr std::int64_t kBytesPerComponent = 512;

class Collection final : public LoadOperation {
    // A destroyed template lets go of its assets only at the end of the frame, so they need a further round.
    bool Advance(bool) override { return !AssetCollector::Collect(); }
};

}  // namespace

std::shared_ptr<EngineObject> Resources::Load(std::string_view name, const Type& type) {
    const auto bundle = BundleContent::FindOpen(kBuiltInBundle);
    if (const auto place = bundle && type != TypeOf<Scene>() ? bundle->Find(name, type) : std::nullopt) {
        std::shared_ptr<EngineObject> object;
        Guarded([&] { object = bundle->Load(*place, type); });
        return object;
    }
    const auto* builtIn = type.FindMark<BuiltInByName>();
    return builtIn ? builtIn->find(name) : nullptr;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return New<Collection>();
}

std::int64_t Resources::MemorySize(const EngineObject& object) {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) return asset->MemorySize();
    const auto* element = dynamic_cast<const SceneElement*>(&object);
    if (!element || element->IsDestroyed()) return 0;
    return std::ssize(element->GetComponentsInChildren<Component>(true)) * kBytesPerComponent;
}

}  // namespace qz::engine
