#pragma once

// Actions that move their node. All but CCMoveTo stack: what else moves the node meanwhile is added to their path.

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// The origin of a path, which follows what other actions do to the node.
template <class Vector>
struct StackingOrigin {
    Vector m_startPosition{};
    Vector m_previousPosition{};

    void Begin(Vector current) { m_startPosition = m_previousPosition = current; }
    /// Where a node that is at `current` belongs, `offset` along the path.
    Vector Place(Vector current, Vector offset) {
        m_startPosition = m_startPosition + (current - m_previousPosition);
        return m_previousPosition = m_startPosition + offset;
    }
};

/// Base of the stacking moves in the plane.
class CCPathAction : public CCActionInterval {
    QZ_ACTION(CCPathAction, CCActionInterval)

public:
    using CCActionInterval::CCActionInterval;
    void StartWithTarget(const Ref<CCNode>& target) override;

protected:
    void MoveAlong(CCPoint offset) {
        if (CCNode* node = m_pTarget.Get()) node->SetPosition(origin_.Place(node->Position(), offset));
    }

    StackingOrigin<CCPoint> origin_;
};

class CCMoveBy : public CCPathAction {
    QZ_ACTION(CCMoveBy, CCPathAction)

public:
    CCMoveBy(float duration, CCPoint delta) : CCPathAction(duration), m_positionDelta(delta) {}
    virtual bool InitWithDuration(float duration, CCPoint delta);
    void Update(float t) override { MoveAlong(m_positionDelta * t); }
    FiniteAction Reverse() override { return New<CCMoveBy>(m_fDuration, -m_positionDelta); }

protected:
    CCPoint m_positionDelta;
};

/// Its reverse undoes the way of its last start.
class CCMoveTo : public CCMoveBy {
    QZ_ACTION(CCMoveTo, CCMoveBy)

public:
    CCMoveTo(float duration, CCPoint position) : CCMoveBy(duration, {}), m_endPosition(position) {}
    bool InitWithDuration(float duration, CCPoint position) override;
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;

private:
    CCPoint m_endPosition;
};

class CCMoveBy3D : public CCActionInterval {
    QZ_ACTION(CCMoveBy3D, CCActionInterval)

public:
    CCMoveBy3D(float duration, engine::Vector3 delta) : CCActionInterval(duration), m_positionDelta(delta) {}
    virtual bool InitWithDuration(float duration, engine::Vector3 delta);
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;

private:
    engine::Vector3 m_positionDelta;
    StackingOrigin<engine::Vector3> origin_;
};

/// Moves in that many parabolic jumps.
class CCJumpBy : public CCPathAction {
    QZ_ACTION(CCJumpBy, CCPathAction)

public:
    CCJumpBy(float duration, CCPoint delta, float height, unsigned jumps)
        : CCPathAction(duration), m_delta(delta), m_height(height), m_nJumps(jumps) {}
    void Update(float t) override;
    FiniteAction Reverse() override { return New<CCJumpBy>(m_fDuration, -m_delta, m_height, m_nJumps); }

protected:
    CCPoint m_delta;
    float m_height;
    unsigned m_nJumps;
};

class CCJumpTo : public CCJumpBy {
    QZ_ACTION(CCJumpTo, CCJumpBy)

public:
    CCJumpTo(float duration, CCPoint position, float height, unsigned jumps)
        : CCJumpBy(duration, position, height, jumps), end_(position) {}
    void StartWithTarget(const Ref<CCNode>& target) override;

private:
    CCPoint end_;
};

struct CCBezierConfig {
    CCPoint ControlPoint1;
    CCPoint ControlPoint2;
    CCPoint EndPosition;
};

/// Moves along a cubic curve whose points are offsets from the start.
class CCBezierBy : public CCPathAction {
    QZ_ACTION(CCBezierBy, CCPathAction)

public:
    CCBezierBy(float duration, CCBezierConfig config) : CCPathAction(duration), m_sConfig(config) {}
    CCBezierBy(float duration, CCPoint control1, CCPoint control2, CCPoint end)
        : CCBezierBy(duration, {control1, control2, end}) {}
    void Update(float t) override;
    FiniteAction Reverse() override;

protected:
    CCBezierConfig m_sConfig;
};

/// The same with positions.
class CCBezierTo : public CCBezierBy {
    QZ_ACTION(CCBezierTo, CCBezierBy)

public:
    using CCBezierBy::CCBezierBy;
    void StartWithTarget(const Ref<CCNode>& target) override;

private:
    CCBezierConfig positions_ = m_sConfig;
};

}  // namespace qz
