/*
 * Holds the longer arithmetic of the integer points and boxes. Each way of growing a box ends in
 * ExpandToRect, which keeps the outer edge on every side; Transform builds its result like that
 * too, starting from Null.
 */
#include "frame/action/values/CCBoundingBoxI.h"

#include "frame/action/math/CCMathHelper.h"

namespace qz {

int CCPointI::DistanceSQ(CCPointI p) const {
    // The squares and their sum wrap beyond the int range; differences of up to 32767 on both axes
    // still fit.
    const CCPointI squares = Map(WrappingMultiply, *this - p, *this - p);
    return WrappingAdd(squares.X, squares.Y);
}

CCBoundingBoxI::operator CCRect() const {
    CCRect rect(Size());
    rect.Origin = CCPointI(MinX, MinY);
    return rect;
}

void CCBoundingBoxI::ExpandToRect(const CCBoundingBoxI& box) {
    *this = {std::min(MinX, box.MinX), std::min(MinY, box.MinY), std::max(MaxX, box.MaxX), std::max(MaxY, box.MaxY)};
}

void CCBoundingBoxI::ExpandToCircle(CCPointI center, int radius) {
    ExpandToPoint(center - CCPointI(radius, radius));
    ExpandToPoint(center + CCPointI(radius, radius));
}

void CCBoundingBoxI::SetLerp(const CCBoundingBoxI& a, const CCBoundingBoxI& b, float ratio) {
    *this = Map([ratio](int from, int to) { return CCMathHelper::Lerp(from, to, ratio); }, a, b);
}

CCBoundingBoxI CCBoundingBoxI::Transform(const CCAffineTransform& m) const {
    CCBoundingBoxI box = Null;
    // All four corners are mapped, since under a rotation any of them can become the outermost.
    for (CCPointI corner : {CCPointI(MinX, MinY), {MaxX, MinY}, {MinX, MaxY}, {MaxX, MaxY}}) {
        m.Transform(corner.X, corner.Y);
        box.ExpandToPoint(corner);
    }
    return box;
}

}  // namespace qz
