/*
 * Makes, hands out, takes back and destroys the pooled clones of templates. CheckPool finds or
 * makes a template's pool and marks the template as used; the pool then calls back into
 * CreateClone, OnGet, OnRelease and DestroyClone as a clone goes through its life. A clone carries
 * a PooledObject that points to its manager and pool, which is how a release finds the way back.
 * The map of pools and the list of recent use go by the same spawners, so ClearPool removes a
 * template from both.
 */
#include "frame/assets/pools/GameObjectPoolManager.h"

#include "frame/core/log/Log.h"

namespace qz {
namespace {

using engine::Component;
using engine::GameObject;

/// The component of the copy that stands where the spawner stands in its own object.
Ref<Component> CounterpartOf(const Ref<Component>& spawner, const Ref<GameObject>& copy) {
    // Matches by position among the components of one type: if the spawner is the second of three,
    // place is 1 and copies[1] is the answer. A copy with too few of them gives null.
    const auto siblings = spawner->GetComponents(spawner->GetType());
    const auto copies = copy->GetComponents(spawner->GetType());
    const std::size_t place = std::ranges::find(siblings, spawner) - siblings.begin();
    return place < copies.size() ? copies[place] : nullptr;
}

/// GameObject::SendMessage passes over an inactive object, which a new clone is.
void SendAllocMessage(const Ref<GameObject>& clone, const Ref<Component>& spawner) {
    for (const Ref<Component>& component : clone->GetComponents<Component>()) {
        const Member* method = component ? component->GetType().FindMember("OnPooledAlloc") : nullptr;
        if (!method || method->kind != Member::Kind::Method) continue;
        // A handler may leave out the parameter; one that declares any is given the spawner as its
        // single argument.
        const ValueList arguments = method->parameterTypes.empty() ? ValueList() : ValueList{Value::Of(spawner)};
        engine::Guarded([&] { method->Invoke(component.Get(), arguments); });
    }
}

}  // namespace

void GameObjectPoolManager::PooledObject::OnDestroy() {
    // DestroyClone resets both fields beforehand, so this reports only idle clones that something
    // other than their pool destroyed.
    if (inPool && manager) Log::Warn("PooledObject被异常销毁:" + Name());
}

void GameObjectPoolManager::Describe(TypeBuilder<GameObjectPoolManager>& type) {
    type.Field("TemplateCacheCount", &GameObjectPoolManager::TemplateCacheCount);
    type.Field("sendMessage", &GameObjectPoolManager::sendMessage);
}

void GameObjectPoolManager::AllocPool(const Ref<Component>& spawner, const std::shared_ptr<IRefObject>& res,
                                      int count) {
    // Adds to the idle clones instead of topping them up: with 3 idle, a count of 5 leaves 8.
    CheckPool(spawner, res)->Alloc(count);
}

void GameObjectPoolManager::ReleaseObject(const Ref<Component>& go) {
    ReleaseObjectInternal(go->GetComponent<PooledObject>());
}

void GameObjectPoolManager::ReleaseObjectInternal(const Ref<PooledObject>& pooledObject) {
    if (!pooledObject || pooledObject->manager.Get() != this) {
        throw InvalidOperationException("game object is not a PooledObject");
    }
    const std::shared_ptr<Pool> pool = pooledObject->pool;
    // A clone that is handed out keeps its pool object alive even after ClearPool has disposed it,
    // and Release on a disposed pool would throw.
    if (pool->IsDisposed()) return engine::Destroy(pooledObject->GetGameObject());
    pool->Release(pooledObject);
}

std::shared_ptr<GameObjectPoolManager::Pool> GameObjectPoolManager::CheckPool(const Ref<Component>& spawner,
                                                                              const std::shared_ptr<IRefObject>& res) {
    std::shared_ptr<Pool> pool = pools.GetOr(spawner);
    if (!pool) {
        // Holding the template keeps it from being collected as an unused asset while its pool lasts.
        const auto create = [this, spawner, kept = spawner->GetGameObject().Lock()](Pool& owner) {
            return CreateClone(spawner, owner);
        };
        // `res` matters only here: a pool that exists already keeps the one it was made with, and
        // the argument is ignored.
        pool =
            std::make_shared<Pool>(res, Pool::Allocator(this, create), Pool::Hook(this, &GameObjectPoolManager::OnGet),
                                   Pool::Hook(this, &GameObjectPoolManager::OnRelease), &DestroyClone);
        pools.Add(spawner, pool);
    }
    // A known template is moved to the front before the list is trimmed, and a limit above 0 keeps
    // at least one, so the pool returned here is not the one disposed. With a limit of 2, a third
    // template stays until a known one is touched again.
    _cache.Touch(spawner);
    return pool;
}

void GameObjectPoolManager::ClearPool(Ref<Component> spawner) {
    _cache.Remove(spawner);
    // Held locally, so that the pool can leave the map before it is disposed; a lookup made while
    // its clones are being destroyed no longer finds it.
    const std::shared_ptr<Pool> pool = pools.GetOr(spawner);
    if (pools.Remove(spawner)) pool->Dispose();
}

void GameObjectPoolManager::ClearAll() {
    for (const Ref<Component>& spawner : pools.Keys()) ClearPool(spawner);
}

void GameObjectPoolManager::DestroyPooledParent(Ref<GameObject> go, bool immediate) {
    if (!go) return;
    bool wentBack = false;
    for (const Ref<PooledObject>& clone : go->GetComponentsInChildren<PooledObject>(true)) {
        if (!clone || clone->inPool || !clone->manager) continue;
        wentBack |= clone->GetGameObject() == go;
        // Going back to an open pool moves the clone under its manager, so destroying `go` below
        // does not take it along.
        clone->manager->ReleaseObjectInternal(clone);
    }
    // `go` was itself a clone, and its release has already parked or destroyed it.
    if (wentBack) return;
    immediate ? engine::DestroyImmediate(go) : engine::Destroy(go);
}

Ref<GameObjectPoolManager::PooledObject> GameObjectPoolManager::CreateClone(const Ref<Component>& spawner, Pool& pool) {
    const Ref<GameObject> object = engine::Instantiate(spawner->GetGameObject());
    Park(object);
    const Ref<PooledObject> clone = object->GetOrAddComponent<PooledObject>();
    clone->manager = this;
    clone->pool = pool.shared_from_this();
    clone->instance = CounterpartOf(spawner, object);
    // A new clone counts as idle, as Alloc needs; when Get asked for it, OnGet clears the flag
    // right afterwards.
    clone->inPool = true;
    if (const auto poolable = Cast<IPoolable>(clone->instance)) poolable->OnPooledAlloc(spawner);
    if (sendMessage) SendAllocMessage(object, spawner);
    return clone;
}

void GameObjectPoolManager::OnGet(const Ref<PooledObject>& clone) {
    clone->inPool = false;
    // Activation comes before the message, because SendMessage passes over inactive objects; for
    // the same reason OnRelease sends its message before it parks the clone.
    clone->GetGameObject()->SetActive(true);
    if (const auto poolable = Cast<IPoolable>(clone->instance)) poolable->OnPooledGet();
    if (sendMessage) clone->GetGameObject()->SendMessage("OnPooledGet");
}

void GameObjectPoolManager::OnRelease(const Ref<PooledObject>& clone) {
    if (const auto poolable = Cast<IPoolable>(clone->instance)) poolable->OnPooledRelease();
    if (sendMessage) clone->GetGameObject()->SendMessage("OnPooledRelease");
    Park(clone->GetGameObject());
    clone->inPool = true;
}

void GameObjectPoolManager::DestroyClone(const Ref<PooledObject>& clone) {
    if (!clone) return;
    clone->manager = nullptr;
    clone->inPool = false;
    engine::Destroy(clone->GetGameObject());
}

void GameObjectPoolManager::Park(const Ref<GameObject>& object) {
    object->SetActive(false);
    object->GetTransform()->SetParent(GetTransform(), false);
}

}  // namespace qz
