/*
 * Exercises the plain object pool, the pool manager that clones templates, and the recently used
 * list that limits how many templates keep a pool. The two scripts record what a clone is told,
 * one through the IPoolable interface and the other through messages sent by method name. Each
 * test gets a fresh manager and a "Gold" template from the fixture. Destruction and the release of
 * handles can take effect a frame later, which is why some checks come after Step.
 */
#include "frame/assets/pools/GameObjectPoolManager.h"
#include "frame/assets/pools/ObjectPool.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/object/QZObject.h"
#include "tests/support/EngineTest.h"

namespace qz::test {
namespace {

using namespace engine;

class PooledCoin : public Script, public IPoolable {
    QZ_TYPE(PooledCoin, Script, "Test.PooledCoin", IPoolable)

public:
    void OnPooledAlloc(const Ref<Component>& spawner) override { Note("alloc " + spawner->Name()); }
    void OnPooledGet() override { Note("get"); }
    void OnPooledRelease() override { Note("release"); }
    // The sign records whether the object was active during the call, so the log shows the order
    // of activation and notification as well as the calls.
    void Note(const std::string& call) { calls += call + (GetGameObject()->ActiveSelf() ? "+ " : "- "); }

    std::string calls;
};

class PoolListener : public Script {
    QZ_TYPE(PoolListener, Script, "Test.PoolListener")

public:
    // Messages find their targets by these registered names, so the C++ names may differ and one
    // method can serve two messages.
    static void Describe(TypeBuilder<PoolListener>& type) {
        type.Method("OnPooledAlloc", &PoolListener::Made);
        type.Method("OnPooledGet", &PoolListener::Moved);
        type.Method("OnPooledRelease", &PoolListener::Moved);
    }
    void Made(Ref<Component> from) { spawner = from; }
    void Moved() { ++moves; }

    Ref<Component> spawner;
    int moves = 0;
};

class Pools : public EngineTest {
protected:
    static Ref<PooledCoin> Template(const char* name) { return GameObject::Create(name)->AddComponent<PooledCoin>(); }

    Ref<GameObjectPoolManager> manager = GameObject::Create("Pools")->AddComponent<GameObjectPoolManager>();
    Ref<PooledCoin> gold = Template("Gold");
};

TEST_F(Pools, APlainPoolCountsReusesAndRefusesASecondRelease) {
    int releases = 0;
    ObjectPool<int> pool(nullptr, [&](const auto&) { ++releases; });
    pool.Alloc(3);
    const auto taken = pool.Get();
    // Three made and one taken leaves two idle.
    EXPECT_EQ(std::tuple(pool.countAll(), pool.countInactive(), pool.countActive()), std::tuple(3, 2, 1));
    pool.Release(taken);
    // The second release is logged and otherwise ignored: the callback does not run again and the
    // idle count stays at 3, not 4.
    pool.Release(taken);
    EXPECT_EQ(TakeLogs("already released to pool"), 1);
    EXPECT_EQ(std::pair(releases, pool.countInactive()), std::pair(1, 3));
    // The object released last is handed out first, ahead of the two never used.
    EXPECT_EQ(pool.Get(), taken);
    pool.Dispose();
    EXPECT_THROW(pool.Get(), InvalidOperationException);
}

TEST_F(Pools, ClonesAreReusedAndToldOfEachMove) {
    manager->sendMessage = true;
    gold->GetGameObject()->AddComponent<PoolListener>();
    const Ref<PooledCoin> coin = manager->GetObject(gold);
    // Moving the clone away from the manager shows that the release brings it back under the
    // manager.
    coin->GetTransform()->SetParent(nullptr);
    manager->ReleaseObject(coin);
    EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->GetComponentInChildren<PooledCoin>(true), coin);
    EXPECT_EQ(manager->GetObject(gold), coin);
    // A clone is still inactive when told of its allocation, is activated before "get", and is
    // deactivated only after "release". The listener counts the same get, release and get as 3
    // moves.
    EXPECT_EQ(coin->calls, "alloc Gold- get+ release+ get+ ");
    EXPECT_EQ(coin->GetComponent<PoolListener>()->spawner.Get(), gold.Get());
    EXPECT_EQ(coin->GetComponent<PoolListener>()->moves, 3);

    // A template is not a clone, and a clone belongs to the manager that made it; both mistakes
    // throw.
    EXPECT_THROW(manager->ReleaseObject(gold), InvalidOperationException);
    EXPECT_THROW(GameObject::Create()->AddComponent<GameObjectPoolManager>()->ReleaseObject(coin),
                 InvalidOperationException);
}

TEST_F(Pools, ClonesDestroyedWhileIdleAreDiscarded) {
    manager->AllocPool(gold, nullptr, 2);
    manager->ReleaseObject(manager->GetObject(gold));
    for (const auto& idle : manager->GetComponentsInChildren<PooledCoin>(true)) DestroyImmediate(idle->GetGameObject());
    // The loss is logged when the idle clones are destroyed, before the pool is asked again. The
    // next request then makes a new clone, and the dead ones no longer count.
    EXPECT_EQ(TakeLogs("PooledObject被异常销毁:Gold(Clone)"), 2);
    EXPECT_TRUE(manager->GetObject(gold));
    EXPECT_EQ(manager->CheckPool(gold, nullptr)->countAll(), 1);
}

TEST_F(Pools, TheLeastRecentlyUsedTemplateLosesItsPool) {
    manager->TemplateCacheCount = 1;
    const auto handle = New<QZObject>();
    const Ref<PooledCoin> out = manager->GetObject(gold, handle);
    const Ref<PooledCoin> idle = manager->GetObject(gold, handle);
    manager->ReleaseObject(idle);
    const Ref<PooledCoin> silver = Template("Silver");
    manager->GetObject(silver);
    // Two clones were requested with the handle, but the pool holds it just once. Adding silver as
    // a new key has not yet trimmed anything.
    EXPECT_EQ(handle->RefCount(), 1);
    // This second use of silver touches a known key, which trims the list to one template and
    // drops gold's pool.
    manager->AllocPool(silver, nullptr, 1);
    Step();
    EXPECT_EQ(handle->RefCount(), 0);
    // Only the idle clone dies with its pool. The one in use lives on until it is released, and is
    // then destroyed instead of kept.
    EXPECT_TRUE(out && !idle);
    manager->ReleaseObject(out);
    Step();
    EXPECT_FALSE(out);

    DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(TakeLogs("PooledObject"), 0);
}

TEST_F(Pools, TheRecentlyUsedListTrimsOnlyWhenAKnownKeyIsTouchedAndOnlyWithALimit) {
    struct Handler : LRUCache<std::string>::ICacheHandler {
        void ReleaseItem(const std::string& value) override { released += value; }
        int MaxCount() const override { return maxCount; }
        int maxCount = 0;
        std::string released;
    };
    for (const int maxCount : {2, 0}) {
        SCOPED_TRACE(maxCount);
        Handler handler;
        handler.maxCount = maxCount;
        LRUCache<std::string> cache(handler);
        for (const char* key : {"A", "B", "C"}) cache.Touch(key);
        EXPECT_EQ(cache.Count(), 3);
        // Adding keys never trims, so three are held despite the limit of 2. Touching A makes the
        // order B, C, A from oldest to newest, and B is released. A limit of 0 means no limit.
        cache.Touch("A");
        EXPECT_EQ(handler.released, maxCount == 2 ? "B" : "");
        // Remove and Clear drop values without passing them to ReleaseItem, so the record stays as
        // it was.
        cache.Remove("A");
        cache.Clear();
        EXPECT_EQ(cache.Count(), 0);
        EXPECT_EQ(handler.released, maxCount == 2 ? "B" : "");
    }
}

TEST_F(Pools, DestroyingAParentSavesItsClones) {
    const Ref<GameObject> parent = GameObject::Create();
    const Ref<PooledCoin> child = manager->GetObject(gold);
    const Ref<PooledCoin> alone = manager->GetObject(gold);
    child->GetTransform()->SetParent(parent->GetTransform());
    // An inactive clone below the parent must be found and saved too.
    child->GetGameObject()->SetActive(false);
    GameObjectPoolManager::DestroyPooledParent(parent, true);
    // Here the object passed in is itself a clone, so it goes back to its pool instead of being
    // destroyed.
    GameObjectPoolManager::DestroyPooledParent(alone->GetGameObject(), true);
    EXPECT_TRUE(!parent && child && alone);
    EXPECT_EQ(manager->CheckPool(gold, nullptr)->countInactive(), 2);
}

TEST_F(Pools, TheApplicationHandsItsManagerToTheSystemManager) {
    const auto application = GameObject::Create()->AddComponent<QZApplication>();
    // The manager must be set before the system manager is created, since it is handed over at
    // that point.
    application->poolManager = manager;
    EXPECT_EQ(application->CreateSystemManager<SystemManager>()->GameObjectPoolManager, manager);
}

}  // namespace
}  // namespace qz::test
