#pragma once

#include "engine/scene/GameObject.h"
#include "frame/assets/cache/LRUCache.h"
#include "frame/assets/pools/IPoolable.h"
#include "frame/assets/pools/VesselObjectPool.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// Keeps a pool of clones for each template, which is named by one of its components, the spawner. Idle clones are
/// inactive children of this object. The pools of the least recently used templates are disposed.
class GameObjectPoolManager : public engine::Script, public LRUCache<Ref<engine::Component>>::ICacheHandler {
    QZ_TYPE(GameObjectPoolManager, engine::Script, "QZFrame.GameObjectPoolManager")

public:
    class PooledObject;
    using Pool = VesselObjectPool<Ref<PooledObject>>;

    /// Ties a clone to its pool.
    class PooledObject : public engine::Script {
        QZ_TYPE(PooledObject, engine::Script, "QZFrame.GameObjectPoolManager.PooledObject")

    public:
        Ref<GameObjectPoolManager> manager;
        std::shared_ptr<Pool> pool;
        bool inPool = false;
        /// The clone's counterpart of the spawner.
        Ref<engine::Component> instance;

    protected:
        void OnDestroy() override;
        void OnDiscard() override { OnDestroy(); }
    };

    static void Describe(TypeBuilder<GameObjectPoolManager>& type);

    /// 0 or less is no limit.
    int TemplateCacheCount = 0;
    /// Whether clones also get the calls of IPoolable as engine messages of the same names.
    bool sendMessage = false;

    /// An active clone, still under this object. A pool that this call makes retains `res` for as long as it lasts.
    template <std::derived_from<engine::Component> T>
    Ref<T> GetObject(const Ref<T>& spawner, const std::shared_ptr<IRefObject>& res = nullptr) {
        return Cast<T>(CheckPool(spawner, res)->Get()->instance);
    }
    void AllocPool(const Ref<engine::Component>& spawner, const std::shared_ptr<IRefObject>& res, int count);
    /// Both throw InvalidOperationException for what is no clone of this manager. A clone whose pool is gone is
    /// destroyed.
    void ReleaseObject(const Ref<engine::Component>& go);
    void ReleaseObjectInternal(const Ref<PooledObject>& pooledObject);

    /// The template's pool, made when it has none. This counts as a use of the template.
    std::shared_ptr<Pool> CheckPool(const Ref<engine::Component>& spawner, const std::shared_ptr<IRefObject>& res);
    void ClearPool(Ref<engine::Component> spawner);
    void ClearAll();

    /// Gives the clones in and below `go` back to their pools, and then destroys `go` unless it was one of them.
    static void DestroyPooledParent(Ref<engine::GameObject> go, bool immediate = false);

    int MaxCount() const override { return TemplateCacheCount; }
    void ReleaseItem(const Ref<engine::Component>& value) override { ClearPool(value); }

protected:
    void OnDestroy() override { ClearAll(); }
    void OnDiscard() override { ClearAll(); }

private:
    Ref<PooledObject> CreateClone(const Ref<engine::Component>& spawner, Pool& pool);
    void OnGet(const Ref<PooledObject>& clone);
    void OnRelease(const Ref<PooledObject>& clone);
    static void DestroyClone(const Ref<PooledObject>& clone);
    void Park(const Ref<engine::GameObject>& object);

    OrderedMap<Ref<engine::Component>, std::shared_ptr<Pool>> pools;
    LRUCache<Ref<engine::Component>> _cache{*this};
};

}  // namespace qz
