/*
 * Checks the order and lifetime of callbacks on a model, and the registry of models and
 * controllers that InstanceManager keeps. Callbacks append to calls, and Change notifies one
 * member and empties that string, so an expected string shows one pass in order. The fixture's
 * wallet is the registered instance, so what the manager removes or disposes shows on it.
 */
#include "frame/core/model/InstanceManager.h"
#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using namespace testing;

class Wallet : public QZModel {
    QZ_TYPE(Wallet, QZModel, "Test.Models.Wallet")

public:
    using QZModel::NotifyPropertyChanged;
};

class Purse : public Wallet {
    QZ_TYPE(Purse, Wallet, "Test.Models.Purse")
};

class Auditor : public QZController, public Observer {
    QZ_TYPE(Auditor, QZController, "Test.Models.Auditor", Observer)

public:
    void updateSelf(const ObserverParam& data) override {
        seen += std::to_string(data.id) + data.updateData.ToString();
        // Empties the sender's list in the middle of its pass; the second observer is still told,
        // but the next notification reaches nobody.
        data.fromObserver->removeAllObservers();
    }

    std::string seen;
};

class Models : public test::EngineTest {
protected:
    Action Note(std::string text) {
        return [this, text] { calls += text; };
    }
    std::string Change(std::string_view member = "Gold") {
        wallet->NotifyPropertyChanged(member);
        return std::exchange(calls, {});
    }

    std::shared_ptr<Wallet> wallet = InstanceManager::GetModel<Wallet>();
    std::string calls;
};

TEST_F(Models, MemberCallbacksRunBeforeHandlersAndEndWithDisposal) {
    const PropertyChangedEventHandler handler = [&](Object&, const auto& e) { calls += e.PropertyName; };
    wallet->AddPropertyChanged(handler);
    const Action twice = Note("a");
    // One callback may be bound twice to a member, and removing takes one away. The handler gets
    // names of any spelling, so gold, which differs in case, reaches it alone.
    wallet->ObserveProperty("Gold", twice);
    wallet->ObserveProperty("Gold", twice);
    EXPECT_EQ(Change(), "aaGold");
    EXPECT_EQ(Change("gold"), "gold");
    wallet->UnObserveProperty("Gold", twice);
    EXPECT_EQ(Change(), "aGold");

    // Disposal drops the member callbacks, while the handler has to be removed separately.
    wallet->Dispose();
    EXPECT_EQ(Change(), "Gold");
    wallet->RemovePropertyChanged(handler);
    EXPECT_EQ(Change(), "");
}

TEST_F(Models, RemovalDuringAChangeSkipsNothingAndRebindingDoesNotLoop) {
    const Action earlier = Note("a"), later = Note("c");
    Action rebinding;
    rebinding = [&] {
        calls += "b";
        wallet->UnObserveProperty("Gold", earlier);
        // In the first pass b removes a and puts itself and c behind d. Then d and c still run,
        // but b does not run again: abdc. The second pass shows the new order.
        for (const Action& act : {rebinding, later}) {
            wallet->UnObserveProperty("Gold", act);
            wallet->ObserveProperty("Gold", act);
        }
    };
    for (const Action& act : {earlier, rebinding, later, Note("d")}) wallet->ObserveProperty("Gold", act);
    EXPECT_EQ(Change(), "abdc");
    EXPECT_EQ(Change(), "dbc");
}

TEST_F(Models, CallbacksThatRebindEachOtherWithFreshLambdasComeToAnEnd) {
    std::vector<Action> bound;
    Action rebindAll;
    rebindAll = [&] {
        for (const Action& act : bound) wallet->UnObserveProperty("Gold", act);
        // Each run binds new lambdas, so the pass cannot end by recognising ones it has already
        // called. Should it go on, this check stops it after some 20 letters and the test fails
        // instead of hanging.
        if (calls.size() > 20) return;
        bound = {[&] { calls += "a", rebindAll(); }, [&] { calls += "b", rebindAll(); }};
        for (const Action& act : bound) wallet->ObserveProperty("Gold", act);
    };
    rebindAll();
    EXPECT_EQ(Change(), "ab");
}

TEST_F(Models, ObserverListIsCopiedForAPass) {
    const auto first = New<Auditor>(), second = New<Auditor>();
    // The repeated observer and the empty pointer are ignored, so two remain.
    for (const auto& observer : {first, second, first, {}}) wallet->addObserver(observer);
    EXPECT_EQ(wallet->ToStructString(), "Test.Models.Wallet 2: < Test.Models.Auditor Test.Models.Auditor >");

    wallet->notifyUpdateData(7, "x");
    wallet->notifyUpdateData(8);
    EXPECT_EQ(first->seen + second->seen, "7x7x");

    wallet->addObserver(first);
    EXPECT_TRUE(wallet->isObserverExist(first));
    wallet->removeObserver(first);
    EXPECT_FALSE(wallet->isObserverExist(first));
}

TEST_F(Models, RemovalDisposesTheRegisteredInstance) {
    EXPECT_EQ(InstanceManager::GetModel<Wallet>(), wallet);
    const auto stranger = New<Wallet>();
    // The type decides, not the object: stranger is not registered, and the registered Wallet is
    // disposed in its place.
    InstanceManager::RemoveObjInstance(stranger);
    EXPECT_TRUE(wallet->IsDisposed());
    EXPECT_FALSE(stranger->IsDisposed());
    EXPECT_NE(InstanceManager::GetModel<Wallet>(), wallet);

    const auto purse = InstanceManager::GetModel<Purse>();
    InstanceManager::GetController<Auditor>();
    // Purse is covered because it derives from Wallet; the Auditor stays as the one entry left.
    InstanceManager::RemoveTypeInheritInstances<Wallet>();
    EXPECT_TRUE(purse->IsDisposed());
    EXPECT_THROW(InstanceManager::GetManager().getInstance(TypeOf<EventCenter>()), InvalidCastException);
    EXPECT_EQ(InstanceManager::GetManager().ToStructString(),
              "[QZFrame.InstanceManager num:1]\n0) Test.Models.Auditor\n");
}

TEST_F(Models, OnlyModelsThatAreNotNamedAreDropped) {
    const auto auditor = InstanceManager::GetController<Auditor>();
    const auto purse = InstanceManager::GetModel<Purse>();
    std::vector<std::string> names{"Test.Models.Purse", "Unknown"};
    // The call empties the list passed in, even of a name that matches nothing. The controller is
    // kept without being named.
    InstanceManager::RemoveAllInstanceExceptRegistered(names);

    EXPECT_THAT(names, IsEmpty());
    EXPECT_THAT(InstanceManager::GetInstanceMap().Keys(), ElementsAre("Test.Models.Purse", "Test.Models.Auditor"));
    EXPECT_TRUE(wallet->IsDisposed());
    EXPECT_FALSE(purse->IsDisposed() || auditor->IsDisposed());
}

TEST_F(Models, ResetEmptiesADisposedManagerToo) {
    InstanceManager& manager = InstanceManager::GetManager();
    manager.Dispose();
    EXPECT_TRUE(wallet->IsDisposed());
    const auto later = InstanceManager::GetModel<Wallet>();
    // The manager is already disposed, so this call leaves the instance made since then alone.
    // Reset disposes that one and marks the manager as not disposed.
    manager.Dispose();
    EXPECT_FALSE(later->IsDisposed());

    manager.Reset();
    EXPECT_TRUE(later->IsDisposed());
    EXPECT_FALSE(manager.IsDisposed());
    EXPECT_TRUE(InstanceManager::GetInstanceMap().IsEmpty());
}

}  // namespace
}  // namespace qz
