/*
 * Describes a panel by bundle and asset name, by a ready template, or by an asset path that
 * ResourceUtil splits into bundle and name.
 */
#include "frame/ui/panel/PanelDescriptor.h"

#include "frame/assets/resource/ResourceUtil.h"
#include "runtime/text/Text.h"

namespace qz {

// Only the bundle is lowered; the asset name keeps its case. PanelPrefab stays null, which makes
// PanelManager load by name.
PanelDescriptor::PanelDescriptor(std::string_view path, std::string name, const Type* viewType, Value viewParam)
    : Path(ToLower(path)), Name(std::move(name)), ViewType(viewType), ViewParam(std::move(viewParam)) {}

PanelDescriptor::PanelDescriptor(Ref<engine::GameObject> panelPrefab, const Type* viewType, Value viewParam)
    : ViewType(viewType), PanelPrefab(std::move(panelPrefab)), ViewParam(std::move(viewParam)) {}

PanelDescriptor PanelDescriptor::FromPath(const std::string& assetPathName, const Type* viewType, Value viewParam) {
    const auto [bundle, name] = ResourceUtil::GetAssetBundleName(assetPathName);
    return {bundle, name, viewType, std::move(viewParam)};
}

}  // namespace qz
