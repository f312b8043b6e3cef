/*
 * Keeps loaded assets and template roots alive until a collection finds them unused. Assets are
 * judged by their owner count, templates by whether they are held from outside or can be reached
 * through authored fields. Templates need that search because the dormant scene owns them, so
 * their owner count never falls to zero by itself.
 */
#include "engine/assets/AssetCollector.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

struct Kept {
    Kept() {
        // Let go at the shutdown phase, because an Immortal is not destroyed at exit.
        FrameLoop::On(Phase::Shutdown) += [this] { assets.clear(); };
    }

    std::vector<std::shared_ptr<EngineObject>> assets;
    /// The dormant scene owns them.
    std::vector<Ref<GameObject>> templates;
};

Kept& State() {
    static Immortal<Kept> kept;
    return *kept;
}

/// Finds what can be reached through authored fields. Reaching any part of a hierarchy reaches the whole.
class Tracer {
public:
    // Works through a list of its own instead of recursing from object to object, so a long chain
    // of references does not deepen the call stack. Later calls skip what earlier ones reached.
    void Trace(const std::shared_ptr<Object>& start) {
        Reach(start);
        while (!waiting_.empty()) {
            const std::shared_ptr<Object> object = std::move(waiting_.back());
            waiting_.pop_back();
            if (const auto root = Cast<GameObject>(object)) {
                for (const auto& component : root->GetComponentsInChildren<Component>(true)) FollowFields(*component);
            } else {
                FollowFields(*object);
            }
        }
    }

    bool HasReached(const Ref<GameObject>& root) const { return reached_.contains(root.Lock()); }

private:
    void Reach(std::shared_ptr<Object> object) {
        if (const auto element = Cast<SceneElement>(object)) {
            // Any part of a hierarchy stands for its root. A reference to a component on a
            // template's child therefore marks the template's root, which is what HasReached looks
            // up.
            object = element->GetTransform()->Root()->GetGameObject().Lock();
        }
        // Only the first visit queues an object, which ends the search when objects refer to each
        // other in a circle.
        if (reached_.insert(object).second) waiting_.push_back(std::move(object));
    }

    void FollowFields(Object& object) {
        for (const Member* field : object.GetType().AuthoredMembers()) {
            if (MayRefer(*field->valueType)) Follow(field->Get(object));
        }
    }

    void Follow(const Value& value) {
        if (const ValueList* items = value.GetList()) {
            for (const Value& item : *items) Follow(item);
        } else if (Object* object = value.GetObject()) {
            Reach(Shared(object));
        }
    }

    /// Spares the reading of fields such as a mesh's vertices.
    bool MayRefer(const Type& type) {
        using Kind = Type::Kind;
        const Kind kind = type.GetKind();
        if (kind == Kind::List) return MayRefer(*type.ElementType());
        if (kind != Kind::Struct) return kind == Kind::Class || kind == Kind::Interface || kind == Kind::Any;
        // Entered first, for a struct that has a list of itself.
        if (const auto [known, isNew] = structs_.try_emplace(&type, true); !isNew) return known->second;
        const auto mayRefer = [this](const Member* field) { return MayRefer(*field->valueType); };
        const bool result = std::ranges::any_of(type.AuthoredMembers(), mayRefer);
        // Replaces the provisional true. A struct that has a list of itself meets that entry on
        // the way and so counts as able to refer, which at worst costs a needless read.
        return structs_[&type] = result;
    }

    std::unordered_set<std::shared_ptr<Object>> reached_;
    std::vector<std::shared_ptr<Object>> waiting_;
    std::unordered_map<const Type*, bool> structs_;
};

/// Whether someone besides the scene holds what a load may have handed out of the template.
bool IsHeld(const Ref<GameObject>& root) {
    // The scene accounts for one owner, so a count of 2 or more means another holder. Components
    // of children are not asked, only those of the root.
    const auto isShared = [](const auto& element) { return element->weak_from_this().use_count() > 1; };
    return isShared(root) || std::ranges::any_of(root->GetComponents<Component>(), isShared);
}

std::vector<Ref<GameObject>> UnusedTemplates(const Kept& kept) {
    // Before the tracer takes holds of its own.
    std::vector<Ref<GameObject>> used;
    std::ranges::copy_if(kept.templates, std::back_inserter(used), IsHeld);
    std::ranges::copy(GameObject::All(true), std::back_inserter(used));

    Tracer tracer;
    for (const Ref<GameObject>& object : used) tracer.Trace(object.Lock());
    // Held templates, the listed game objects and the kept assets are the starting points. Two
    // templates that only refer to each other are reached from none of them, so both count as
    // unused.
    for (const auto& asset : kept.assets) tracer.Trace(asset);
    std::vector<Ref<GameObject>> unused = kept.templates;
    std::erase_if(unused, [&](const Ref<GameObject>& root) { return tracer.HasReached(root); });
    return unused;
}

}  // namespace

void AssetCollector::Keep(std::shared_ptr<EngineObject> loaded) {
    if (const auto root = Cast<GameObject>(loaded)) {
        State().templates.emplace_back(root);
    } else {
        State().assets.push_back(std::move(loaded));
    }
}

bool AssetCollector::Collect() {
    Kept& kept = State();
    // An asset that goes may have been the last holder of another.
    while (std::erase_if(kept.assets, [](const auto& asset) { return asset.use_count() == 1; }) > 0) {
    }
    std::erase_if(kept.templates, [](const Ref<GameObject>& root) { return !root; });
    // Runs after the assets have been thinned out, since each asset still kept is a starting point
    // and would keep the templates it refers to.
    const std::vector<Ref<GameObject>> unused = UnusedTemplates(kept);
    for (const Ref<GameObject>& root : unused) DestroyImmediate(root);
    // Assets that only these templates held were passed over above, so they can go in a later call
    // at the earliest.
    return !unused.empty();
}

}  // namespace qz::engine
