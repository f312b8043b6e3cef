/*
 * Creates scene objects, finds them, delivers messages to them, and carries them through
 * activation and destruction, with one list in World holding them oldest first. A change of
 * activity runs in two stages: RefreshActive settles the flags of a subtree and lists the objects
 * that changed, then RunActivationCallbacks lets their components react. Destruction takes the
 * same path with ending_ set, then ends the components and moves the objects to World's remains,
 * so that raw pointers and running methods stay valid meanwhile. Around callbacks, component lists
 * are walked by index and object lists are copied first, since a callback may add, move or destroy
 * things.
 */
#include "engine/scene/GameObject.h"

#include "engine/platform/MainThread.h"
#include "engine/scene/World.h"

namespace qz::engine {
namespace {

// Lists parents before children. An inactive object ends the descent, since nothing below it can
// be active in the hierarchy.
void CollectActive(const Ref<GameObject>& object, std::vector<Ref<GameObject>>& objects) {
    if (!object->ActiveInHierarchy()) return;
    objects.push_back(object);
    for (const Ref<Transform>& child : object->GetTransform()->Children())
        CollectActive(child->GetGameObject(), objects);
}

void NotifyEach(const std::vector<Ref<GameObject>>& objects, const Delegate<void(Component&)>& deliver) {
    for (const Ref<GameObject>& object : objects) {
        // An earlier delivery may have destroyed this object, and its handle then tests as false.
        if (object) object->Notify(deliver);
    }
}

}  // namespace

GameObject::ComponentSlot::ComponentSlot(std::shared_ptr<Component> added)
    : component(std::move(added)), source(CastSource::Of<SceneElement>(*component)) {}

Ref<GameObject> GameObject::Make(std::string name, const Ref<Scene>& scene) {
    const auto object = std::static_pointer_cast<GameObject>(Adopt(new GameObject));
    object->SetName(std::move(name));
    object->SetGameObject(object);
    object->scene_ = &*scene;
    // Set directly, as there is no component to call back yet. activeSelf_ starts true, so the
    // scene alone decides.
    object->activeInHierarchy_ = scene != Scene::Dormant();
    // Appending keeps the list oldest first, and the iterator lets Bury erase the entry without a
    // search.
    object->place_ = World::Get().objects.insert(World::Get().objects.end(), object);

    const auto transform = New<Transform>();
    transform->SetGameObject(object);
    object->transform_ = transform;
    // The transform must stay in slot 0, which is the one ReplaceTransform exchanges.
    object->components_.emplace_back(transform);
    return object;
}

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
    if (parent.IsNone()) return Make(std::move(name), Scene::Active());
    const Ref<GameObject> object = Make(std::move(name), parent->GetGameObject()->GetScene());
    object->transform_->SetParent(parent, false);
    return object;
}

Ref<GameObject> GameObject::CreateIn(const Ref<Scene>& scene, std::string name) {
    return Make(std::move(name), scene);
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot);
    const std::string_view first = path.substr(0, path.find('/'));
    // "/a/b" gives first "a" and rest "b". For plain "a" the start would be 2, past the end, so
    // min holds it at 1 and rest is empty.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const auto& object : World::Get().objects) {
        if (object->Name() != first || (fromRoot && object->transform_->Parent())) continue;
        const Ref<Transform> found = object->transform_->Find(rest);
        // A missing or inactive match does not end the search: a younger object of the same name
        // may still lead to an active one.
        if (found && found->GetGameObject()->activeInHierarchy_) return found->GetGameObject();
    }
    return nullptr;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    for (const auto& object : World::Get().objects) {
        if (object->activeInHierarchy_ && object->tag == tag) found.emplace_back(object);
    }
    return found;
}

std::vector<Ref<GameObject>> GameObject::All(bool includeInactive) {
    std::vector<Ref<GameObject>> all;
    for (const auto& object : World::Get().objects) {
        // An active object cannot be in the dormant scene, so GetScene's climb to the root is
        // spared for it.
        if (object->activeInHierarchy_ || (includeInactive && object->GetScene() != Scene::Dormant()))
            all.emplace_back(object);
    }
    return all;
}

void GameObject::SetActive(bool active) {
    // The flag is stored even under an inactive parent, where it changes nothing yet and takes
    // effect once the parent is active.
    if (std::exchange(activeSelf_, active) != active && !IsDestroyed()) SynchronizeActive();
}

Ref<Scene> GameObject::GetScene() const {
    return transform_->Root()->GetGameObject()->scene_;
}

Ref<Component> GameObject::AddComponent(const Type& type) {
    if (!type.IsA(TypeOf<Component>())) throw ArgumentException(type.FullName() + " is not a component");
    const Ref<Component> added = Attach(std::static_pointer_cast<Component>(type.Create()));
    return added.IsNone() ? GetComponent(type) : added;
}

Ref<Component> GameObject::Attach(const std::shared_ptr<Component>& component) {
    if (const auto transform = Cast<Transform>(component)) {
        // A plain transform or a second rectangle is refused, and AddComponent then returns the
        // one already there.
        if (!transform->AsRect() || transform_->AsRect()) return nullptr;
        ReplaceTransform(Cast<RectTransform>(transform));
        return component;
    }
    // Required components are added first, with their own requirements, so they stand earlier in
    // the list. Instantiate relies on that order.
    for (const auto& mark : component->GetType().Marks()) {
        const auto* required = dynamic_cast<const RequireComponent*>(mark.get());
        if (required && !GetComponent(*required->type)) AddComponent(*required->type);
    }
    component->SetGameObject(&*gameObject_);
    components_.emplace_back(component);
    // Comes last because it may run Awake and OnEnable, which must find the component listed and
    // its object set.
    component->Synchronize();
    return component;
}

void GameObject::ReplaceTransform(const std::shared_ptr<RectTransform>& rectangle) {
    Transform& plain = *transform_;
    rectangle->SetGameObject(gameObject_);
    transform_ = rectangle;
    // The old transform stays alive in remains, so the reference to it is still valid for the
    // hand-over below.
    World::Get().remains.push_back(std::exchange(components_.front(), ComponentSlot(rectangle)).component);
    plain.HandOverTo(*rectangle);
}

bool GameObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    Notify([&](Component& component) {
        const Member* member = component.GetType().FindMember(method);
        if (!member || member->kind != Member::Kind::Method) return;
        // Set before the call, so a method that throws still counts as a receiver; Notify logs the
        // failure.
        received = true;
        const Value result =
            member->Invoke(&component, member->parameterTypes.empty() ? ValueList() : ValueList{argument});
        auto* script = dynamic_cast<Script*>(&component);
        if (script && result.Is<Routine>()) script->StartCoroutine(result.As<Routine>());
    });
    return received;
}

void GameObject::PostMessage(std::string objectName, std::string method, std::string argument) {
    MainThread::Post([=] {
        // Looked up on delivery, so an object created after the post can still receive it, and one
        // inactive by then cannot.
        const Ref<GameObject> object = Find(objectName);
        if (!object || !object->SendMessage(method, argument)) {
            Console::Error("The message " + method + " for '" + objectName + "' has no receiver");
        }
    });
}

void GameObject::NotifySubtree(const Delegate<void(Component&)>& deliver) {
    std::vector<Ref<GameObject>> objects;
    // The list is fixed before the first delivery, so an object that a callback adds to the
    // subtree is not visited.
    CollectActive(gameObject_, objects);
    NotifyEach(objects, deliver);
}

void GameObject::NotifyAll(const Delegate<void(Component&)>& deliver) {
    NotifyEach(All(), deliver);
}

void GameObject::RefreshActive(Changes& changes) {
    const Ref<Transform>& parent = transform_->Parent();
    const bool above = parent ? parent->GetGameObject()->activeInHierarchy_ : scene_ != Scene::Dormant();
    const bool active = above && activeSelf_ && !ending_;
    // The flags below depend on this one, so an unchanged flag ends the descent. Switching off A
    // with children B (on) and C (itself off) lists A and B; C was inactive already and is left
    // out.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    changes.push_back(this);
    for (const Ref<Transform>& child : transform_->Children()) child->GetGameObject()->RefreshActive(changes);
}

void GameObject::RunActivationCallbacks(const Changes& changes) {
    // Components are walked by index, since callbacks add more. Destroyed ones stay listed until the frame ends.
    for (GameObject* object : changes) {
        // Routines stop across the whole switched-off set before the first component is
        // synchronized.
        for (std::size_t i = 0; i < object->components_.size() && !object->activeInHierarchy_; ++i) {
            object->components_[i].component->StopOwnRoutines();
        }
    }
    for (GameObject* object : changes) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i].component->Synchronize();
    }
}

void GameObject::SynchronizeActive() {
    Changes changes;
    RefreshActive(changes);
    RunActivationCallbacks(changes);
}

void GameObject::DestroyNow() {
    // A callback that destroys the object again returns here. From now on ending_ keeps it
    // inactive whatever SetActive asks.
    if (std::exchange(ending_, true)) return;
    SynchronizeActive();
    // Again when a callback has put something more into the subtree.
    while (!IsDestroyed() && EndSubtree()) {
    }
    // A callback may have destroyed an ancestor, whose Bury took this object along. Going on would
    // erase place_ twice.
    if (IsDestroyed()) return;

    // Copied before Unlink, because the parent is told only after the burial.
    const Ref<Transform> parent = transform_->Parent();
    transform_->Unlink();
    Bury();
    if (parent) parent->GetGameObject()->Notify(std::mem_fn(&Component::OnTransformChildrenChanged));
}

// Tells whether a component ended, so that DestroyNow repeats until a pass finds nothing left.
// Setting ending_ on descendants makes their own DestroyNow return at once if a callback calls it.
bool GameObject::EndSubtree() {
    ending_ = true;
    bool endedAny = false;
    for (std::size_t i = 0; i < components_.size(); ++i) endedAny |= components_[i].component->End();
    if (IsDestroyed()) return false;
    // Walks a copy, because callbacks may change the list of children.
    for (const Ref<Transform>& child : std::vector(transform_->Children())) {
        // A callback may have moved the child to safety.
        if (child && child->Parent() == transform_) endedAny |= child->GetGameObject()->EndSubtree();
    }
    return endedAny;
}

void GameObject::Bury() {
    for (const Ref<Transform>& child : transform_->Children()) child->GetGameObject()->Bury();
    for (const ComponentSlot& slot : components_) {
        slot.component->EngineObject::SetName(Name());
        slot.component->MarkDestroyed();
    }
    MarkDestroyed();
    // Ownership moves to remains before the entry is erased, so the object outlives the rest of
    // this method.
    World::Get().remains.push_back(std::move(*place_));
    World::Get().objects.erase(place_);
}

}  // namespace qz::engine
