/*
 * Drives the static bundle manager and the catalogue singleton directly from a test. StartUp
 * points the loader at the test's content, then runs each start-up step to its end before the next
 * one begins. Asynchronous steps go through Run, which hosts them as coroutines and steps the
 * engine until they are done. Download puts a second set of content into storage for a later load
 * to pick up.
 */
#pragma once

#include "engine/assets/Package.h"
#include "engine/assets/TextAsset.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/core/env/GameEnvironment.h"
#include "runtime/io/File.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {

/// Runs the bundle manager alone, without the asset service.
class BundleTest : public EngineTest {
protected:
    using Manager = AssetBundleManager;
    static constexpr const char* kPlatform = engine::Package::kPlatform;
    static constexpr const char* kCatalogue = "AssetDatabase.manifest";

    /// Reads the catalogues and manifests as the asset service does.
    void StartUp() {
        AssetBundleFileLoader::AssetbundleFilesInternalRootPath = BundlePath("");
        Run(Manager::InitAssetDatabase(BundlePath(kCatalogue)));
        // A null step means there is nothing to wait for, so only a real operation is run.
        if (const auto step = Manager::Initialize(kPlatform)) Finish(step);
        if (const auto step = Manager::LoadManifestExternal(kPlatform)) Finish(step);
    }

    // The coroutine needs a live behaviour to run on, and the host is kept across scenes so that a
    // scene change does not end it. A failed assertion here returns from Run only, not from the
    // calling test.
    void Run(Routine routine) {
        const Ref<engine::GameObject> host = engine::GameObject::Create();
        engine::KeepAcrossScenes(host);
        host->AddComponent<QZBehaviour>()->StartCoroutine(routine);
        ASSERT_TRUE(StepUntil([&] { return routine.IsDone(); }, 0));
    }
    void Finish(const std::shared_ptr<AssetBundleLoadOperation>& step) { Run(step->AsRoutine()); }

    /// "none" when the load gives nothing.
    std::string LoadText(const std::string& bundle, const std::string& asset) {
        const auto step = Manager::LoadAssetAsync(bundle, asset, TypeOf<engine::TextAsset>());
        Finish(step);
        return TextOf(step->GetAsset());
    }
    static std::string LoadTextSync(const std::string& bundle, const std::string& asset) {
        return TextOf(Manager::LoadAssetSync(bundle, asset, TypeOf<engine::TextAsset>()));
    }
    static std::string TextOf(const std::shared_ptr<engine::EngineObject>& asset) {
        return asset ? Cast<engine::TextAsset>(asset)->Text() : "none";
    }

    static std::string Downloaded(const std::string& bundle) {
        return Manager::EXTERNAL_FOLDER() + kPlatform + "/" + bundle;
    }
    /// Puts the content's catalogue, platform bundle and the named bundles into storage, as an update does.
    void Download(const TestContent& content, std::vector<std::string> bundles) {
        const std::string update = folder / "update";
        content.PackTo(update);
        // The list is a copy, so the platform bundle can be added without touching the caller's.
        bundles.emplace_back(kPlatform);
        for (const std::string& bundle : bundles) CopyFile(BundlePath(bundle, update), Downloaded(bundle));
        CopyFile(BundlePath(kCatalogue, update), GameEnvironment::AssetConfigPath());
    }

    QZAssetDatabase& catalogue = QZAssetDatabase::Instance();
};

}  // namespace qz::test
