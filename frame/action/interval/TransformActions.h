/*
 * Interpolates a node's rotation, scale or skew over the duration of an action. CCLinearAction
 * fixes the course: StartWithTarget reads the node once and asks DeltaFrom how far to go, and
 * Update writes the start plus a share of that. Subclasses supply Read and Write, and DeltaFrom
 * where plain subtraction does not fit. CCQuaternionBy stands outside this scheme because it reads
 * the node again at each step.
 */
#pragma once

// Actions that turn, scale and skew their node. Angles are in degrees.

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// Base of the actions that take two or three of a node's values in a straight line from `start_` by `delta_`.
template <class Vector>
class CCLinearAction : public CCActionInterval {
    QZ_TYPE(CCLinearAction, CCActionInterval, "QZAction.CCLinearAction<" + TypeOf<Vector>().Name() + ">")

public:
    // Works from start_ and not from the node's present value, so steps do not add up rounding
    // errors, but changes that others make to the same values are overwritten. Without a target it
    // does nothing.
    void Update(float t) final {
        if (CCNode* node = m_pTarget.Get()) Write(*node, start_ + delta_ * t);
    }
    // Read has to come before DeltaFrom, which receives the value just read. Both are virtual, so
    // a subclass changes the motion through them, as this method is final.
    void StartWithTarget(const Ref<CCNode>& target) final {
        CCActionInterval::StartWithTarget(target);
        start_ = Read(*target);
        delta_ = DeltaFrom(start_);
    }

protected:
    CCLinearAction(float duration, Vector amount) : CCActionInterval(duration), amount_(amount) {}

    // Gives the value that the motion starts from, which may be an equivalent of the node's own
    // value, such as an angle without its whole turns.
    virtual Vector Read(const CCNode& node) const = 0;
    virtual void Write(CCNode& node, Vector value) const = 0;
    /// By default `amount_` is the destination.
    virtual Vector DeltaFrom(Vector start) const { return amount_ - start; }

    /// What the action was constructed with.
    Vector amount_;

private:
    // Both are set by StartWithTarget and stay fixed until the next start.
    Vector start_;
    Vector delta_;
};

// Here amount_ is the turn itself, so 720 makes two full turns, and negating it is enough for
// Reverse.
class CCRotateBy : public CCLinearAction<engine::Vector3> {
    QZ_ACTION(CCRotateBy, CCLinearAction)

public:
    /// About all three axes.
    CCRotateBy(float duration, float angle) : CCRotateBy(duration, angle, angle, angle) {}
    CCRotateBy(float duration, float x, float y, float z) : CCLinearAction(duration, {x, y, z}) {}
    FiniteAction Reverse() override { return New<CCRotateBy>(m_fDuration, -amount_.x, -amount_.y, -amount_.z); }

private:
    engine::Vector3 Read(const CCNode& node) const override;
    void Write(CCNode& node, engine::Vector3 angles) const override;
    engine::Vector3 DeltaFrom(engine::Vector3) const override { return amount_; }
};

/// Does not look for the shorter way round.
class CCRotateTo : public CCLinearAction<engine::Vector3> {
    QZ_ACTION(CCRotateTo, CCLinearAction)

public:
    /// X and Y go to the angle, and Z to 0.
    CCRotateTo(float duration, float angle) : CCRotateTo(duration, angle, angle, 0) {}
    CCRotateTo(float duration, float x, float y, float z) : CCLinearAction(duration, {x, y, z}) {}

private:
    // Drops whole turns from the starting angles, unlike the Read of CCRotateBy.
    engine::Vector3 Read(const CCNode& node) const override;
    void Write(CCNode& node, engine::Vector3 angles) const override;
};

class CCScaleTo : public CCLinearAction<engine::Vector2> {
    QZ_ACTION(CCScaleTo, CCLinearAction)

public:
    CCScaleTo(float duration, float scale) : CCScaleTo(duration, scale, scale) {}
    CCScaleTo(float duration, float x, float y) : CCLinearAction(duration, {x, y}) {}

private:
    engine::Vector2 Read(const CCNode& node) const override { return {node.ScaleX(), node.ScaleY()}; }
    void Write(CCNode& node, engine::Vector2 scale) const override;
};

// Here amount_ is a factor on the scale that the node has at the start. Reading and writing are
// inherited from CCScaleTo.
class CCScaleBy : public CCScaleTo {
    QZ_ACTION(CCScaleBy, CCScaleTo)

public:
    using CCScaleTo::CCScaleTo;
    // With a factor of 3 the scale goes from 2 to 6, and the reverse with 1/3 brings it back to 2.
    // A factor of 0 has no finite inverse and gives infinity.
    FiniteAction Reverse() override { return New<CCScaleBy>(m_fDuration, 1 / amount_.x, 1 / amount_.y); }

private:
    // A start of 2 and a factor of 3 give a delta of 4.
    engine::Vector2 DeltaFrom(engine::Vector2 start) const override { return start * amount_ - start; }
};

// Works on the node's separate 3D scale values, not on the ScaleX and ScaleY that CCScaleTo
// changes.
class CCScaleTo3D : public CCLinearAction<engine::Vector3> {
    QZ_ACTION(CCScaleTo3D, CCLinearAction)

public:
    CCScaleTo3D(float duration, float scale) : CCScaleTo3D(duration, scale, scale, scale) {}
    CCScaleTo3D(float duration, float x, float y, float z) : CCLinearAction(duration, {x, y, z}) {}

private:
    engine::Vector3 Read(const CCNode& node) const override {
        return {node.ScaleX3D(), node.ScaleY3D(), node.ScaleZ3D()};
    }
    void Write(CCNode& node, engine::Vector3 scale) const override;
};

class CCSkewTo : public CCLinearAction<engine::Vector2> {
    QZ_ACTION(CCSkewTo, CCLinearAction)

public:
    CCSkewTo(float duration, float x, float y) : CCLinearAction(duration, {x, y}) {}
    // Replaces amount_ and the duration. The new amount takes effect at the next StartWithTarget,
    // where the delta is computed.
    virtual bool InitWithDuration(float duration, float x, float y);

private:
    engine::Vector2 Read(const CCNode& node) const override;
    void Write(CCNode& node, engine::Vector2 skew) const override;
    // Takes the shorter way round on each axis by itself.
    engine::Vector2 DeltaFrom(engine::Vector2 start) const override;
};

class CCSkewBy : public CCSkewTo {
    QZ_ACTION(CCSkewBy, CCSkewTo)

public:
    using CCSkewTo::CCSkewTo;
    FiniteAction Reverse() override { return New<CCSkewBy>(m_fDuration, -amount_.x, -amount_.y); }

private:
    // Passes by the shorter way of CCSkewTo, so a skew by 270 runs through all 270 degrees. The
    // start still comes from the Read of CCSkewTo.
    engine::Vector2 DeltaFrom(engine::Vector2) const override { return amount_; }
};

/// Turns by a rotation, stacking with whatever else turns the node.
class CCQuaternionBy : public CCActionInterval {
    QZ_ACTION(CCQuaternionBy, CCActionInterval)

public:
    CCQuaternionBy(float duration, engine::Quaternion rotation) : CCActionInterval(duration), _rotation(rotation) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    FiniteAction Reverse() override { return New<CCQuaternionBy>(m_fDuration, glm::inverse(_rotation)); }

private:
    engine::Quaternion _rotation;
    // The rotation at the start, together with what others have turned the node by since.
    engine::Quaternion _startRotation;
    // The orientation that the last step computed, a rotation in spite of its name.
    engine::Quaternion _previousPosition;
};

}  // namespace qz
