/*
 * Keeps the table of scenes, moves objects between them and destroys them with their scene. A
 * scene stores no object list: membership is the scene_ pointer of a root object, and Roots finds
 * the members by scanning the whole world. Take writes that pointer, and DestroyNow empties a
 * scene by asking Roots again and again.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

std::shared_ptr<Scene> NewScene(std::string name) {
    auto scene = New<Scene>();
    scene->SetName(std::move(name));
    return scene;
}

struct Scenes {
    // Declared first because the two handles below are initialized from it, and members are built
    // in declaration order. Being outside `loaded`, these two are not returned by All or Find.
    std::vector<std::shared_ptr<Scene>> special{NewScene("Persistent"), NewScene("Dormant")};
    std::vector<std::shared_ptr<Scene>> loaded;
    Ref<Scene> persistent = special[0];
    Ref<Scene> dormant = special[1];
    Ref<Scene> active;
};

Scenes& State() {
    static Immortal<Scenes> scenes;
    return *scenes;
}

}  // namespace

Ref<Scene> Scene::Create(std::string name) {
    return State().loaded.emplace_back(NewScene(std::move(name)));
}

std::vector<Ref<Scene>> Scene::All() {
    return {State().loaded.begin(), State().loaded.end()};
}

Ref<Scene> Scene::Find(std::string_view name) {
    for (const auto& scene : State().loaded) {
        if (EqualsIgnoreCase(scene->Name(), name)) return scene;
    }
    return nullptr;
}

Ref<Scene> Scene::Active() {
    Scenes& scenes = State();
    // Nothing is active at first or after DestroyNow has cleared it. The choice is stored, so
    // later calls give the same scene.
    if (!scenes.active) scenes.active = scenes.loaded.empty() ? Create("Untitled") : scenes.loaded.front();
    return scenes.active;
}

const Ref<Scene>& Scene::Persistent() {
    return State().persistent;
}

const Ref<Scene>& Scene::Dormant() {
    return State().dormant;
}

void Scene::MakeActive() {
    State().active = this;
}

std::vector<Ref<GameObject>> Scene::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : World::Get().objects) {
        if (!object->GetTransform()->Parent() && object->scene_ == this) roots.emplace_back(object);
    }
    return roots;
}

void Scene::Take(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) object->GetTransform()->SetParent(nullptr);
    GameObject::Changes changes;
    for (const Ref<GameObject>& object : objects) {
        // SetParent above runs callbacks, which may have destroyed an object of the list.
        if (!object) continue;
        object->scene_ = this;
        object->RefreshActive(changes);
    }
    GameObject::RunActivationCallbacks(changes);
}

void Scene::DestroyNow() {
    // First, so that what the destruction callbacks make goes to another scene.
    Scenes& scenes = State();
    // Nothing erased means a special scene or one whose destruction has already begun, and both
    // end here.
    if (!std::erase_if(scenes.loaded, [this](const auto& scene) { return scene.get() == this; })) return;
    if (scenes.active == this) scenes.active = nullptr;
    // Asked anew for each pass, since destruction callbacks may add roots to this scene or move
    // some away.
    for (auto roots = Roots(); !roots.empty(); roots = Roots()) {
        // A root that is in the middle of its own destruction finishes that by itself.
        if (std::ranges::all_of(roots, [](const auto& root) { return root->ending_; })) break;
        for (const Ref<GameObject>& root : roots) {
            if (root && root->GetScene() == this) DestroyImmediate(root);
        }
    }
    MarkDestroyed();
}

void KeepAcrossScenes(const Ref<GameObject>& object) {
    // Takes the root, since Take would cut a child off from its parent.
    Scene::Persistent()->Take({object->GetTransform()->Root()->GetGameObject()});
}

}  // namespace qz::engine
