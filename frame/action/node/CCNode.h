#pragma once

#include "frame/action/math/CCAffineTransform.h"
#include "frame/action/node/TargetObject.h"
#include "frame/action/scheduler/ICCSelectorProtocol.h"

namespace qz {

class CCAction;
class CCActionManager;
class CCCamera;
class CCScheduler;

enum class CCNodeTag { Invalid = -1 };
QZ_ENUM(CCNodeTag, "QZAction.CCNodeTag", Invalid)

/// What actions and timers run on. While it has any, the manager or the scheduler keeps it alive.
///
///     const auto node = New<CCNode>();
///     node->CombineGameObject(object);
///     node->RunAction(New<CCMoveBy>(1, CCPoint(100, 0)));
class CCNode : public TargetObject, public ICCSelectorProtocol {
    QZ_TYPE(CCNode, TargetObject, "QZAction.CCNode", ICCSelectorProtocol)

public:
    enum class CCTouchMode { AllAtOnce, OneByOne };

    static constexpr int kCCNodeTagInvalid = -1;

    CCNode();
    virtual bool Init() { return true; }
    /// Ends its timers and actions.
    void Cleanup();
    void Dispose() override;
    /// A node that is not running adds its actions and timers paused.
    bool IsRunning() const { return m_bRunning; }

    /// Starts the action inside the call, and returns it.
    std::shared_ptr<CCAction> RunAction(std::shared_ptr<CCAction> action);
    void StopAction(const std::shared_ptr<CCAction>& action);
    void StopActionByTag(int tag);
    void StopAllActions();
    std::shared_ptr<CCAction> GetActionByTag(int tag);
    int NumberOfRunningActions();

    /// These return the selector, or none when the node already has it; see CCScheduler::ScheduleSelector.
    CCSelector Schedule(const CCSelector& selector, float interval, std::uint32_t repeat, float delay);
    CCSelector Schedule(const CCSelector& selector, float interval = 0);
    CCSelector ScheduleOnce(const CCSelector& selector, float delay) { return Schedule(selector, 0, 0, delay); }
    void Unschedule(const CCSelector& selector);
    /// Also ends the calls of Update.
    void UnscheduleAllSelectors();

    void ScheduleUpdate() { ScheduleUpdateWithPriority(0); }
    void ScheduleUpdateWithPriority(int priority);
    void UnscheduleUpdate();
    void Update(float /*dt*/) override {}

    /// Affects only the kinds of work that the node has at the moment, and lasts only while it has them.
    void PauseSchedulerAndActions();
    void ResumeSchedulerAndActions();

    /// The shared ones at first; any other belongs to whoever drives it. A change ends the node's work on the old one.
    const Ref<CCActionManager>& ActionManager() const { return m_pActionManager; }
    void SetActionManager(const Ref<CCActionManager>& manager);
    const Ref<CCScheduler>& Scheduler() const { return m_pScheduler; }
    void SetScheduler(const Ref<CCScheduler>& scheduler);

    /// Must be set before a camera action runs on the node.
    std::shared_ptr<CCCamera> Camera;
    const std::string& Name() const { return m_sName; }
    void SetName(std::string name) { m_sName = std::move(name); }
    const Value& UserData() const { return m_pUserData; }
    void SetUserData(Value data) { m_pUserData = std::move(data); }
    Value UserObject;

    // The rest is bookkeeping for game code: the framework gives no node a parent and draws none.

    int ZOrder() const { return m_nZOrder; }
    void SetZOrder(int zOrder);
    std::uint32_t OrderOfArrival() const { return m_uOrderOfArrival; }
    int LocalMaxZForChildren() const { return m_LocalMaxZOrder; }
    int LocalMInZForChildren() const { return m_LocalMinZOrder; }
    virtual void ReorderChild(const Ref<CCNode>& child, int zOrder);
    /// By z-order and then by arrival: -1 when `first` comes before `second`, 0 for one and the same node, else 1.
    virtual int Compare(const Ref<CCNode>& first, const Ref<CCNode>& second) const;

    void ChangedChildTag(const std::shared_ptr<CCNode>& child, int oldTag, int newTag);
    std::shared_ptr<CCNode> GetChildByTag(int tag) const;
    void RemoveFromParent() {}
    void RemoveFromParentAndCleanup(bool /*cleanup*/) {}

    virtual bool HasFocus() const { return m_bHasFocus; }
    virtual void SetHasFocus(bool hasFocus) { m_bHasFocus = hasFocus; }
    virtual bool CanReceiveFocus() const { return Visible(); }
    virtual float VertexZ() const { return m_fVertexZ; }
    virtual void SetVertexZ(float z) { m_fVertexZ = z; }
    virtual CCPoint AnchorPointInPoints() const { return m_obAnchorPointInPoints; }

    void SetTransform(const CCAffineTransform& transform);
    const CCAffineTransform& AdditionalTransform() const { return m_sAdditionalTransform; }
    void SetAdditionalTransform(const CCAffineTransform& transform);
    virtual void ForceTransformRefresh();
    virtual void Draw() {}

protected:
    bool m_bRunning = true;
    Ref<CCActionManager> m_pActionManager;
    Ref<CCScheduler> m_pScheduler;

    int m_nTag = kCCNodeTagInvalid;
    int m_nZOrder = 0;
    std::uint32_t m_uOrderOfArrival = 0;
    int m_LocalMaxZOrder = std::numeric_limits<int>::min();
    int m_LocalMinZOrder = std::numeric_limits<int>::max();
    float m_fVertexZ = 0;
    std::string m_sName;
    Value m_pUserData;
    Ref<CCNode> m_pParent;
    std::unordered_map<int, std::vector<std::shared_ptr<CCNode>>> m_pChildrenByTag;

    CCPoint m_obAnchorPoint{0, 0};
    CCPoint m_obAnchorPointInPoints{0, 0};
    CCAffineTransform m_sTransform = CCAffineTransform::Identity;
    CCAffineTransform m_NodeToWorldTransform = CCAffineTransform::Identity;
    CCAffineTransform m_sInverse{};
    CCAffineTransform m_sAdditionalTransform{};
    bool m_bTransformDirty = false;
    bool m_bInverseDirty = true;
    bool m_bWorldTransformIsDirty = true;
    bool m_bAdditionalTransformDirty = false;
    bool m_bReorderChildDirty = false;
    bool m_bIgnoreAnchorPointForPosition = false;
    bool m_bHasFocus = false;
    bool m_bCleaned = false;

private:
    static inline std::uint32_t s_globalOrderOfArrival = 1;
};

}  // namespace qz
