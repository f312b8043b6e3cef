/*
 * Moves a node along a line, a row of jumps or a Bezier curve. Starting records the node's
 * position in origin_, and each update turns t into an offset from there. CCMoveTo, CCJumpTo and
 * CCBezierTo keep absolute goals and convert them to offsets on every start, after their base
 * class has recorded the position.
 */
#include "frame/action/interval/MoveActions.h"

#include "frame/action/math/CCSplineMath.h"

namespace qz {

void CCPathAction::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    origin_.Begin(target->Position());
}

bool CCMoveBy::InitWithDuration(float duration, CCPoint delta) {
    m_positionDelta = delta;
    return CCActionInterval::InitWithDuration(duration);
}

bool CCMoveTo::InitWithDuration(float duration, CCPoint position) {
    m_endPosition = position;
    return CCActionInterval::InitWithDuration(duration);
}

void CCMoveTo::StartWithTarget(const Ref<CCNode>& target) {
    CCMoveBy::StartWithTarget(target);
    // The inherited Reverse negates this delta, so it depends on the start having run.
    m_positionDelta = m_endPosition - origin_.m_startPosition;
}

void CCMoveTo::Update(float t) {
    // Sets the position outright without Place, so a shift by another action is overwritten.
    if (CCNode* node = m_pTarget.Get()) node->SetPosition(origin_.m_startPosition + m_positionDelta * t);
}

bool CCMoveBy3D::InitWithDuration(float duration, engine::Vector3 delta) {
    m_positionDelta = delta;
    return CCActionInterval::InitWithDuration(duration);
}

void CCMoveBy3D::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    origin_.Begin(target->Position3D());
}

void CCMoveBy3D::Update(float t) {
    if (CCNode* node = m_pTarget.Get()) node->SetPosition3D(origin_.Place(node->Position3D(), m_positionDelta * t));
}

void CCJumpBy::Update(float t) {
    // The phase runs from 0 to 1 once per jump. With 2 jumps, t = 0.25 gives 0.5 and 4 * 0.5 * 0.5
    // = 1, the full height.
    const float phase = std::fmod(t * static_cast<float>(m_nJumps), 1.f);
    MoveAlong({m_delta.X * t, m_height * 4 * phase * (1 - phase) + m_delta.Y * t});
}

void CCJumpTo::StartWithTarget(const Ref<CCNode>& target) {
    CCJumpBy::StartWithTarget(target);
    m_delta = end_ - origin_.m_startPosition;
}

void CCBezierBy::Update(float t) {
    const auto& [first, second, end] = m_sConfig;
    MoveAlong({CCSplineMath::CubicBezier(0, first.X, second.X, end.X, t),
               CCSplineMath::CubicBezier(0, first.Y, second.Y, end.Y, t)});
}

FiniteAction CCBezierBy::Reverse() {
    const auto& [first, second, end] = m_sConfig;
    // Swaps the control points and measures them from the old end: X offsets of 1, 2 and 4 become
    // -2, -3 and -4.
    return New<CCBezierBy>(m_fDuration, second - end, first - end, -end);
}

void CCBezierTo::StartWithTarget(const Ref<CCNode>& target) {
    CCBezierBy::StartWithTarget(target);
    const CCPoint start = origin_.m_startPosition;
    // positions_ itself stays absolute, so the action can start again from another place.
    m_sConfig = {positions_.ControlPoint1 - start, positions_.ControlPoint2 - start, positions_.EndPosition - start};
}

}  // namespace qz
