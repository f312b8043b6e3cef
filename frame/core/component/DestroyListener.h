#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// Runs callbacks when its object is destroyed, even if that has never been active.
class DestroyListener : public engine::Script {
    QZ_TYPE(DestroyListener, engine::Script, "QZFrame.DestroyListener")

public:
    /// The handle with which one callback is taken back.
    class ListenerObj {
    public:
        ListenerObj() = default;
        ListenerObj(Ref<DestroyListener> listener, Action act) : owner(std::move(listener)), action(std::move(act)) {}
        void Dispose();

    private:
        Ref<DestroyListener> owner;
        Action action;
    };

    /// Adds the component when the object has none.
    static ListenerObj ListenerDestroy(const Ref<engine::GameObject>& go, const Action& callback);

    Action AddDestroyListener(Action act);
    void RemoveDestroyListener(const Action& act) { onDestroy -= act; }
    /// Removes the callbacks that are bound to an instance of the type.
    void ClearDelegateByTargetType(const Type& t);

protected:
    void OnDestroy() override;
    void OnDiscard() override { OnDestroy(); }

private:
    Event<> onDestroy;
    bool hasRun_ = false;
};

}  // namespace qz
