/*
 * Moves a node along a cardinal spline while other actions may move the same node. StartWithTarget
 * notes the time share of a point and the node's position, Update turns t into a segment and a
 * place on it, and the virtual UpdatePosition writes the result. Both versions of UpdatePosition
 * leave the node's new position in m_previousPosition, which the next Update compares with the
 * node to find movement that is not its own.
 */
#include "frame/action/interval/SplineActions.h"

#include "frame/action/math/CCSplineMath.h"
#include "frame/action/node/CCLog.h"

namespace qz {

bool CCCardinalSplineTo::InitWithDuration(float duration, PointList points, float tension) {
    m_pPoints = std::move(points);
    m_fTension = tension;
    CCLog::Assert(!RequirePoints().empty(), "Invalid configuration. It must at least have one control point");
    return CCActionInterval::InitWithDuration(duration);
}

const std::vector<CCPoint>& CCCardinalSplineTo::RequirePoints() const {
    if (!m_pPoints) throw NullReferenceException("The spline's points are missing");
    return *m_pPoints;
}

void CCCardinalSplineTo::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    // The number of points is read once here, and Update relies on it until the next start.
    m_fDeltaT = 1 / static_cast<float>(RequirePoints().size());
    m_previousPosition = target->Position();
    m_accumulatedDiff = {};
}

void CCCardinalSplineTo::Update(float t) {
    const std::vector<CCPoint>& points = RequirePoints();
    const int last = CountOf(points) - 1;
    // With 4 points m_fDeltaT is 0.25, so t = 0.6 gives segment 2 and local 0.4. At t = 1 the
    // division would give segment 4, one past the last, so the end is chosen by hand.
    const int segment = t == 1 ? last : Truncate(t / m_fDeltaT);
    const float local = t == 1 ? 1 : (t - m_fDeltaT * static_cast<float>(segment)) / m_fDeltaT;
    // The spline needs a neighbour on either side of the segment. Clamping repeats the first or
    // last point where there is none.
    const auto point = [&](std::int64_t step) { return At(points, MathHelper::Clamp(segment + step, 0, last)); };
    CCPoint position = CCSplineMath::CCCardinalSplineAt(point(-1), point(0), point(1), point(2), m_fTension, local);

    if (const CCPoint moved = m_pTarget->Position() - m_previousPosition; moved != CCPoint::Zero) {
        m_accumulatedDiff = m_accumulatedDiff + moved;
        position = position + m_accumulatedDiff;
    }
    UpdatePosition(position);
}

void CCCardinalSplineTo::UpdatePosition(CCPoint newPos) {
    m_pTarget->SetPosition(newPos);
    m_previousPosition = newPos;
}

FiniteAction CCCardinalSplineTo::Reverse() {
    return New<CCCardinalSplineTo>(m_fDuration, std::vector(RequirePoints().rbegin(), RequirePoints().rend()),
                                   m_fTension);
}

void CCCardinalSplineBy::StartWithTarget(const Ref<CCNode>& target) {
    CCCardinalSplineTo::StartWithTarget(target);
    m_startPosition = target->Position();
}

void CCCardinalSplineBy::UpdatePosition(CCPoint newPos) {
    m_pTarget->SetPosition(newPos + m_startPosition);
    // newPos is only an offset here, so the position is read back from the node. Storing newPos
    // would make the start position look like foreign movement in the next Update.
    m_previousPosition = m_pTarget->Position();
}

FiniteAction CCCardinalSplineBy::Reverse() {
    // The same steps backwards, beginning by taking back the offset of the first point.
    const std::vector<CCPoint>& points = RequirePoints();
    std::vector<CCPoint> reversed{-At(points, 0)};
    // Offsets (5, 0), (15, 0), (15, 10) become (-5, 0), (-5, -10), (-15, -10).
    for (std::size_t i = points.size() - 1; i > 0; --i)
        reversed.push_back(reversed.back() - (points[i] - points[i - 1]));
    return New<CCCardinalSplineBy>(m_fDuration, std::move(reversed), m_fTension);
}

}  // namespace qz
