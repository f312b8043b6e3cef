#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// What a panel is to load: a template in a bundle or one given directly, and the view that drives it.
class PanelDescriptor {
public:
    PanelDescriptor(std::string_view path, std::string name, const Type* viewType, Value viewParam = {});
    PanelDescriptor(Ref<engine::GameObject> panelPrefab, const Type* viewType, Value viewParam = {});
    /// From an asset path such as "Assets/UI/Shop".
    static PanelDescriptor FromPath(const std::string& assetPathName, const Type* viewType, Value viewParam = {});

    /// The bundle, in lower case, and the asset. None for a template given directly.
    std::optional<std::string> Path;
    std::optional<std::string> Name;
    /// May be null.
    const Type* ViewType;
    Ref<engine::GameObject> PanelPrefab;
    Value ViewParam;
};

}  // namespace qz
