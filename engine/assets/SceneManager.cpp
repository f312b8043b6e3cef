/*
 * Loads scenes out of open bundles, at once or over several frames, and unloads them by name. Both
 * kinds of load look the name up when they are called and end in Enter, which builds the objects
 * before it touches the loaded scenes. Asynchronous loads are chained, each to the one asked for
 * before it, so that they can decode side by side but enter in order.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/LoadOperation.h"
#include "engine/assets/format/ContentError.h"
#include "engine/assets/format/Prefetch.h"
#include "runtime/Immortal.h"
#include "runtime/io/Path.h"

namespace qz::engine {
namespace {

struct SceneSource {
    static SceneSource Find(std::string_view name) {
        SceneSource source{.name = std::string(name)};
        for (const auto& bundle : BundleContent::AllOpen()) {
            if (const auto place = bundle->Find(name, TypeOf<Scene>())) return {source.name, bundle, *place};
        }
        return source;
    }

    // A failed lookup is reported here rather than in Find, so for an asynchronous load the
    // exception comes from Advance and not from the call that asked for it.
    BundleContent& Bundle() const {
        if (!bundle) throw ContentException("No open bundle has the scene \"" + name + "\"");
        return *bundle;
    }

    std::string name;
    std::shared_ptr<BundleContent> bundle;
    int place = 0;
};

class Unloading final : public LoadOperation {
public:
    explicit Unloading(Ref<Scene> scene) : scene_(std::move(scene)) {}

private:
    bool Advance(bool) override {
        DestroyImmediate(scene_);
        return true;
    }

    Ref<Scene> scene_;
};

}  // namespace

class SceneManager::Loading final : public LoadOperation {
public:
    Loading(SceneSource source, LoadSceneMode mode) : source_(std::move(source)), mode_(mode) {
        if (source_.bundle) prefetch_.Add(source_.bundle, source_.place);
    }

    float Progress() const override { return IsDone() ? 1 : prefetch_.Progress(); }

private:
    void OnConstructed() override {
        LoadOperation::OnConstructed();
        previous_ = std::exchange(Latest(), Shared(this));
    }

    bool Advance(bool wait) override {
        // Scenes arrive in the order in which they were asked for, however long each takes to read.
        if (wait && previous_) previous_->Wait();
        // The prefetch is advanced first, so reading goes on while an earlier scene is still
        // unfinished.
        if (!prefetch_.Advance(wait) || (!wait && previous_ && !previous_->IsDone())) return false;
        // The bundle's slot refers only weakly to decoded data, so this local has to live until
        // Enter has taken it.
        const Prefetch decoded = std::exchange(prefetch_, {});
        const SceneSource source = std::move(source_);
        Enter(source.Bundle(), source.place, mode_);
        return true;
    }

    static Ref<Loading>& Latest() {
        static Immortal<Ref<Loading>> latest;
        return *latest;
    }

    SceneSource source_;
    LoadSceneMode mode_;
    Prefetch prefetch_;
    Ref<Loading> previous_;
};

Ref<Scene> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const SceneSource source = SceneSource::Find(name);
    Ref<Scene> scene;
    Guarded([&] { scene = Enter(source.Bundle(), source.place, mode); });
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return New<Loading>(SceneSource::Find(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return New<Unloading>(Scene::Find(name));
}

Event<const Ref<Scene>&, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Immortal<Event<const Ref<Scene>&, LoadSceneMode>> loaded;
    return *loaded;
}

Ref<Scene> SceneManager::Enter(BundleContent& bundle, int place, LoadSceneMode mode) {
    // Damaged content throws here, while nothing has changed yet.
    const std::vector<Ref<GameObject>> roots = bundle.BuildScene(place);
    // Listed before the new scene exists, so that Single does not destroy that one as well.
    const std::vector<Ref<Scene>> others = Scene::All();
    const Ref<Scene> scene = Scene::Create(Path::FileName(bundle.Index().Entries()[place].name));
    if (mode == LoadSceneMode::Single) {
        scene->MakeActive();
        for (const Ref<Scene>& other : others) DestroyImmediate(other);
    }
    // Moved in last: with Single, the old scenes are destroyed before the dormant roots enter the
    // new one.
    scene->Take(roots);
    RaiseGuarded(SceneLoaded(), scene, mode);
    return scene;
}

}  // namespace qz::engine
