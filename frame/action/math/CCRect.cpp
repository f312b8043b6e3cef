#include "frame/action/math/CCRect.h"

#include "runtime/text/Format.h"

namespace qz {

CCRect CCSize::AsRect() const {
    return CCRect(*this);
}

CCRect CCRect::Around(std::initializer_list<CCPoint> points) {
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
    if (!IntersectsRect(r)) return Zero;
    return Around({CCVector2::Max(LowerLeft(), r.LowerLeft()), CCVector2::Min(UpperRight(), r.UpperRight())});
}

bool CCRect::ContainsPoint(const CCRect& rect, CCPoint& point) {
    point = CCPoint::ComputationOperation(point, [](float value) { return std::isnan(value) ? 0 : value; });
    return rect.ContainsPoint(point);
}

}  // namespace qz
