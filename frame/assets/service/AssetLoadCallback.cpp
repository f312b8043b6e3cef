/*
 * Turns a loaded asset into the type that a callback wants, by way of its GameObject when the
 * asset itself is of another type.
 */
#include "frame/assets/service/AssetLoadCallback.h"

#include "engine/scene/GameObject.h"
#include "runtime/text/Format.h"

namespace qz {

std::shared_ptr<engine::EngineObject> AnyAssetCallback::Adapt(const std::shared_ptr<engine::EngineObject>& asset,
                                                              const Type& wanted) {
    // None passes through, so a failed load reaches the callback as none instead of throwing.
    if (!asset || wanted.IsInstance(*asset)) return asset;
    const auto element = Cast<engine::SceneElement>(asset);
    if (!element) {
        throw InvalidCastException(Format("AssetLoad Callback type mismatch. Callback Type:{0} Asset Type:{1}",
                                          wanted.Name(), asset->GetType().Name()));
    }
    if (wanted == TypeOf<engine::GameObject>()) return element->GetGameObject().Lock();
    return element->GetComponent(wanted).Lock();
}

}  // namespace qz
