#pragma once

#include "frame/action/node/CCNode.h"

/// First thing in an action class, in place of QZ_TYPE. Both forms of Copy then follow from the class's copy
/// constructor and assignment, which are best left implicit: hold inner actions in an OwnedAction.
#define QZ_ACTION(Self, Base) QZ_NAMED_ACTION(Self, Base, "QZAction." #Self)

/// The same with a full name of one's own, for game code and class templates.
#define QZ_NAMED_ACTION(Self, Base, fullName)            \
    QZ_TYPE(Self, Base, fullName)                        \
    ::qz::CCAction* Clone() const override {             \
        return new Self(*this);                          \
    }                                                    \
    bool AssignTo(::qz::CCAction& zone) const override { \
        auto* same = dynamic_cast<Self*>(&zone);         \
        if (same) *same = *this;                         \
        return same != nullptr;                          \
    }

namespace qz {

class ICCCopyable {
    QZ_INTERFACE(ICCCopyable, "QZAction.ICCCopyable")

    /// Fills and returns `zone`, or a new object when that is none.
    virtual std::shared_ptr<Object> Copy(const std::shared_ptr<ICCCopyable>& zone) const = 0;
};

/// Something that happens to a node. It is started, stepped once a frame until it is done, and stopped; after that
/// it may be started again. One object serves one run at a time: use Copy for another.
class CCAction : public Object, public ICCCopyable {
    QZ_TYPE(CCAction, Object, "QZAction.CCAction", ICCCopyable)

public:
    static constexpr int kInvalidTag = -1;

    /// A new action of the same class.
    std::shared_ptr<CCAction> Copy() const;
    /// A zone of another class throws InvalidCastException, or gives none where the class tolerates it.
    std::shared_ptr<Object> Copy(const std::shared_ptr<ICCCopyable>& zone) const override;

    virtual bool IsDone() const { return true; }
    virtual void StartWithTarget(const Ref<CCNode>& target) { m_pOriginalTarget = m_pTarget = target; }
    virtual void Stop() { m_pTarget = nullptr; }
    /// Advances by the frame's seconds.
    virtual void Step(float dt);
    /// Shows the state at a progress from 0 to 1.
    virtual void Update(float time);

    /// The node that it is running on; none after Stop.
    const Ref<CCNode>& Target() const { return m_pTarget; }
    void SetTarget(const Ref<CCNode>& target) { m_pTarget = target; }
    /// The node that it was last started on.
    const Ref<CCNode>& OriginalTarget() const { return m_pOriginalTarget; }

    int Tag = kInvalidTag;

protected:
    virtual bool ToleratesWrongZone() const { return false; }

    Ref<CCNode> m_pOriginalTarget;
    Ref<CCNode> m_pTarget;

private:
    virtual CCAction* Clone() const { return new CCAction(*this); }
    /// False when `zone` is not of this class.
    virtual bool AssignTo(CCAction& zone) const;
};

/// Copy that keeps the static type; none gives none.
template <std::derived_from<CCAction> T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& action) {
    return action ? Cast<T>(action->Copy()) : nullptr;
}

/// An inner action as a member of its composite: copying the member copies the action.
template <std::derived_from<CCAction> T>
class OwnedAction {
public:
    OwnedAction() = default;
    template <std::derived_from<T> U>
    OwnedAction(std::shared_ptr<U> action) : action_(std::move(action)) {}
    OwnedAction(const OwnedAction& other) : action_(CopyOf(other.action_)) {}
    OwnedAction(OwnedAction&&) noexcept = default;
    OwnedAction& operator=(OwnedAction other) noexcept {
        action_.swap(other.action_);
        return *this;
    }

    explicit operator bool() const { return action_ != nullptr; }
    const std::shared_ptr<T>& Get() const { return action_; }
    /// Throws NullReferenceException when there is none.
    T* operator->() const {
        if (!action_) [[unlikely]]
            throw NullReferenceException("The inner action is missing");
        return action_.get();
    }
    T& operator*() const { return *operator->(); }

private:
    std::shared_ptr<T> action_;
};

/// An action with a duration, in seconds.
class CCFiniteTimeAction : public CCAction {
    QZ_ACTION(CCFiniteTimeAction, CCAction)

public:
    float Duration() const { return m_fDuration; }
    void SetDuration(float duration) { m_fDuration = duration; }
    /// A new action that undoes this one.
    virtual std::shared_ptr<CCFiniteTimeAction> Reverse() { return nullptr; }

protected:
    float m_fDuration = 0;
};

/// Does nothing and takes no time: the partner of a lone action in a sequence or spawn.
class CCExtraAction : public CCFiniteTimeAction {
    QZ_ACTION(CCExtraAction, CCFiniteTimeAction)

public:
    void Step(float /*dt*/) override {}
    void Update(float /*time*/) override {}
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return New<CCExtraAction>(); }
};

}  // namespace qz
