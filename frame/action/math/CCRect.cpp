/*
 * Builds rectangles from sizes, sides or points, and intersects and tests them. Checked guards the
 * makers that take sides from the caller, while Around derives the sides from the extremes of its
 * points.
 */
#include "frame/action/math/CCRect.h"

#include "frame/action/math/CCMacros.h"
#include "frame/action/node/CCLog.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

CCRect Checked(const CCRect& rect) {
    CCLog::Assert(rect.Size.Width >= 0 && rect.Size.Height >= 0, "a rectangle's sides are not negative");
    return rect;
}

}  // namespace

CCRect CCSize::AsRect() const {
    return Checked(CCRect(*this));
}

CCRect CCMacros::CCRectMake(float x, float y, float width, float height) {
    return Checked({x, y, width, height});
}

CCRect CCRect::Around(std::initializer_list<CCPoint> points) {
    // The inverted start lets the first point set both bounds. An empty list would leave infinite
    // values, so at least one point is needed.
    CCVector2 min(INFINITY);
    CCVector2 max(-INFINITY);
    for (CCPoint point : points) {
        min = CCVector2::Min(min, point);
        max = CCVector2::Max(max, point);
    }
    return {min.X, min.Y, max.X - min.X, max.Y - min.Y};
}

std::string CCRect::ToString() const {
    return Format("CCRect : (x={0}, y={1}, width={2}, height={3})", Origin.X, Origin.Y, Size.Width, Size.Height);
}

CCRect CCRect::Intersection(const CCRect& r) const {
    // Around sorts its corners and would turn a gap into a rectangle, so this test comes first.
    // Rectangles that merely touch give a side of 0.
    if (!IntersectsRect(r)) return Zero;
    return Around({CCVector2::Max(LowerLeft(), r.LowerLeft()), CCVector2::Min(UpperRight(), r.UpperRight())});
}

bool CCRect::ContainsPoint(const CCRect& rect, CCPoint& point) {
    // Comparisons with NaN are false, so an unchanged NaN would put the point outside.
    point = CCPoint::ComputationOperation(point, [](float value) { return std::isnan(value) ? 0 : value; });
    return rect.ContainsPoint(point);
}

}  // namespace qz
