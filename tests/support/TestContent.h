#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "tools/pack/Packer.h"

namespace qz::test {

/// Source files for a test, packed by the real packer. Use it while a Sandbox lasts:
///
///     TestContent().Add("UI/Shop.template.json", R"({"Image": {"sprite":
///     "@Frame"}})").AddImage("UI/Frame.png").Install(); const auto shop =
///     OpenPackaged("ui.vessel3d")->LoadAsset<engine::GameObject>("Shop");
class TestContent {
public:
    TestContent& Add(const std::string& path, std::string_view text);
    TestContent& Add(const std::string& path, Bytes content);
    /// A PNG file of one colour.
    TestContent& AddImage(const std::string& path, int width = 4, int height = 4,
                          engine::Color32 color = {255, 255, 255, 255});
    /// A folder of the project's content/, such as "Resources"; all of it when empty.
    TestContent& AddShellContent(const std::string& folder = {});
    /// A setting of "package.json", such as "firstScene" or "resourceVersion".
    TestContent& Set(const std::string& name, Json value);

    /// Packs into the application's package folder and opens that package.
    void Install() const;
    /// Packs into another folder, as for an update.
    void PackTo(const std::string& folder) const { packer.Write(folder); }

    tools::Packer packer;
};

/// The file of a bundle in the application's package, or in another.
std::string BundlePath(const std::string& bundleName, const std::string& package = {});
std::shared_ptr<engine::AssetBundle> OpenPackaged(const std::string& bundleName);

/// A live object from the text of a template: the last child of `parent`, else a root of the active scene. Its "@"
/// references reach the open bundles. A mistake throws.
Ref<engine::GameObject> MakeObject(std::string_view json, const Ref<engine::Transform>& parent = nullptr);

}  // namespace qz::test
