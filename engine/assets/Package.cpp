/*
 * Opens a package folder as the current one and loads its first scene. Open reads the description,
 * manifest and built-in bundle into a local package, and only then replaces the one in Current().
 * LoadFirstScene relies on that state, so Open must come first. It opens the packaged bundles that
 * the scene needs just for the length of the call.
 */
#include "engine/assets/Package.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/format/BundleContent.h"
#include "engine/assets/format/ContentError.h"
#include "engine/platform/Application.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Shader.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/io/Path.h"

namespace qz::engine {
namespace {

struct OpenPackage {
    std::string folder;
    std::string firstScene;
    std::shared_ptr<AssetBundleManifest> manifest;
    std::shared_ptr<AssetBundle> builtIn;
    /// Kept loaded, so that Shader::Find knows them.
    LoadedObjects shaders;
    LoadedObjects renderFeatures;
};

OpenPackage& Current() {
    static Immortal<OpenPackage> package;
    return *package;
}

std::shared_ptr<BundleContent> ReadBundle(const std::string& folder, const std::string& name) {
    // The name comes from package data, so the path is confined to the bundle folder.
    return BundleContent::Read(ConfinePath(Path::Combine(folder, Package::kBundleFolder), name));
}

std::shared_ptr<AssetBundleManifest> ReadManifest(const std::string& folder) {
    // Loaded straight from the content, without an AssetBundle around it, so reading the manifest
    // does not open the platform bundle.
    const auto bundle = ReadBundle(folder, Package::kPlatform);
    const Type& type = TypeOf<AssetBundleManifest>();
    const std::optional<int> place = bundle->Find(AssetBundleManifest::kAssetName, type);
    if (!place) throw ContentException("The platform bundle has no manifest");
    return Cast<AssetBundleManifest>(bundle->Load(*place, type));
}

}  // namespace

void Package::Open(const std::string& folder) {
    Locating("Cannot open the package " + folder, [&] {
        // Made absolute, so that later reads through the stored folder do not depend on the
        // working directory.
        const std::string root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
        const std::string text = ReadTextFile(Path::Combine(root, kDescriptionFile));
        const Json description = Locating(kDescriptionFile, [&] { return Json::Parse(text); });
        const std::string identifier = description.At("identifier").AsText();
        const std::string version = description.At("version").AsText();
        // A file that is missing or malformed throws here, while Current() still holds the earlier
        // package.
        OpenPackage package{.folder = root,
                            .firstScene = description.At("firstScene").AsText(),
                            .manifest = ReadManifest(root),
                            .builtIn = New<AssetBundle>(BundleContent::Read(Path::Combine(root, kBuiltInBundle)))};
        package.shaders = package.builtIn->LoadAllAssets(TypeOf<Shader>());
        package.renderFeatures = package.builtIn->LoadAllAssets(TypeOf<RenderFeature>());
        for (const auto& names : package.builtIn->LoadAllAssets(TypeOf<LayerNames>())) Cast<LayerNames>(names)->Apply();

        if (Current().builtIn) Current().builtIn->Close();
        // Has to happen before the assignment below, which overwrites the list that tells which
        // features the earlier package added.
        for (const auto& feature : Current().renderFeatures)
            RenderPipeline::RemoveFeature(Cast<RenderFeature>(feature));
        Current() = std::move(package);
        for (const auto& feature : Current().renderFeatures) RenderPipeline::AddFeature(Cast<RenderFeature>(feature));
        Application& application = Application::Get();
        application.packagedPath = root;
        application.identifier = identifier;
        application.version = version;
    });
}

Ref<Scene> Package::LoadFirstScene() {
    // A copy, so the manifest and the folder stay valid for the whole call even if Current() is
    // replaced meanwhile.
    const OpenPackage package = Current();
    if (package.firstScene.empty()) throw ContentException("The package names no first scene");
    const AssetAddress address = AssetAddress::Of(package.firstScene);

    // Closed again afterwards: from then on it is the game that chooses between packaged and downloaded bundles.
    std::vector<std::shared_ptr<AssetBundle>> opened;
    // Declared after opened, so it runs while that list still exists, and also when a later bundle
    // or the scene throws.
    const ScopeExit close([&] { std::ranges::for_each(opened, &AssetBundle::Close); });
    std::vector<std::string> needed = package.manifest->GetAllDependencies(address.bundle);
    // The built-in bundle is already open and lies outside the bundle folder. For a scene in a,
    // where a needs b and b needs c, the list is b, c, a: the scene's own bundle is opened last.
    if (address.bundle != kBuiltInBundle) needed.push_back(address.bundle);
    for (const std::string& name : needed) opened.push_back(New<AssetBundle>(ReadBundle(package.folder, name)));

    // Looked up among the open bundles, which covers both a bundle opened just above and the
    // built-in one.
    const auto bundle = BundleContent::FindOpen(address.bundle);
    const std::optional<int> place = bundle ? bundle->Find(address.name, TypeOf<Scene>()) : std::nullopt;
    if (!place) throw ContentException("The package lacks its first scene, " + package.firstScene);
    // The scene is entered before the bundles close, as the assets it refers to need their bundles
    // open while they load.
    return SceneManager::Enter(*bundle, *place, LoadSceneMode::Single);
}

}  // namespace qz::engine
