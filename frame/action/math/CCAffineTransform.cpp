/*
 * Builds, combines and takes apart 2D affine transforms. Rotation goes through Concat, and the
 * scale and rotation setters go through SetAxisX and SetAxisY, which write one axis each. The
 * mapping functions for rectangles, coordinate pairs and integers all rest on the point version,
 * while sizes are mapped without the origin.
 */
#include "frame/action/math/CCAffineTransform.h"

namespace qz {

CCAffineTransform CCAffineTransform::Translate(CCAffineTransform t, float x, float y) {
    // The new origin is the image of (x, y). With a scale of 2 and tx = 10, moving by 3 gives tx =
    // 16.
    t.Transform(x, y, t.tx, t.ty);
    return t;
}

CCAffineTransform CCAffineTransform::Rotate(const CCAffineTransform& t, float angle) {
    const MathHelper::SinCos turn(angle);
    return Concat({turn.cos, turn.sin, -turn.sin, turn.cos, 0, 0}, t);
}

CCAffineTransform CCAffineTransform::Concat(const CCAffineTransform& t1, const CCAffineTransform& t2) {
    // The origin of t1 still has to pass through t2: a shift by 5 followed by a scale of 2 ends at
    // 10.
    const CCPoint origin = t2.Transform({t1.tx, t1.ty});
    return {t1.a * t2.a + t1.b * t2.c,
            t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,
            t1.c * t2.b + t1.d * t2.d,
            origin.X,
            origin.Y};
}

CCAffineTransform CCAffineTransform::Invert(const CCAffineTransform& t) {
    // The determinant is 0 when the axes are parallel or one has no length. For a scale of 2 with
    // tx = 10, k is 0.25 and the inverse has scale 0.5 and tx = -5, which takes 16 back to 3.
    const float k = 1 / (t.a * t.d - t.b * t.c);
    return {t.d * k, -t.b * k, -t.c * k, t.a * k, k * (t.c * t.ty - t.d * t.tx), k * (t.b * t.tx - t.a * t.ty)};
}

// Blends the six numbers one by one, not the angles. Halfway between no turn and a half turn both
// axes shrink to nothing.
CCAffineTransform CCAffineTransform::Lerp(const CCAffineTransform& m1, const CCAffineTransform& m2, float amount) {
    return Map([amount](float from, float to) { return MathHelper::Lerp(from, to, amount); }, m1, m2);
}

void CCAffineTransform::SetScaleRotation(float sx, float sy, float angle) {
    SetAxisX(sx, angle);
    SetAxisY(sy, angle);
}

void CCAffineTransform::SetRotation(float rotation) {
    // The Y axis goes first because its new angle needs the old X angle. With X at 30 degrees and
    // Y at 40, a rotation of 90 puts them at 90 and 100. In the other order Y would stay at 40.
    SetAxisY(GetScaleY(), GetRotationY() - GetRotationX() + rotation);
    SetAxisX(GetScaleX(), rotation);
}

void CCAffineTransform::SetAxisX(float scale, float angle) {
    const MathHelper::SinCos turn(angle);
    a = turn.cos * scale;
    b = turn.sin * scale;
}

void CCAffineTransform::SetAxisY(float scale, float angle) {
    const MathHelper::SinCos turn(angle);
    // The minus sign matches GetRotationY, which reads the angle back from -c and d.
    c = -turn.sin * scale;
    d = turn.cos * scale;
}

CCRect CCAffineTransform::Transform(const CCRect& rect) const {
    // After a turn or skew any corner may be the outermost, so all four are mapped.
    return CCRect::Around({Transform(rect.LowerLeft()), Transform(CCPoint(rect.MaxX(), rect.MinY())),
                           Transform(CCPoint(rect.MinX(), rect.MaxY())), Transform(rect.UpperRight())});
}

void CCAffineTransform::Transform(float x, float y, float& xr, float& yr) const {
    // Both results are computed before either is written, so xr and yr may refer to tx and ty, as
    // they do in Translate.
    const CCPoint mapped = Transform(CCPoint(x, y));
    xr = mapped.X;
    yr = mapped.Y;
}

void CCAffineTransform::Transform(int& x, int& y) const {
    const CCPoint mapped = Transform(CCPoint(Point(x, y)));
    x = Truncate(mapped.X);
    y = Truncate(mapped.Y);
}

// The result keeps its signs: a quarter turn takes 10 by 4 to -4 by 10. Sums are formed in double
// and narrowed at the end.
CCSize CCAffineTransform::Transform(CCSize size, const CCAffineTransform& t) {
    const double width = size.Width;
    const double height = size.Height;
    return {static_cast<float>(t.a * width + t.c * height), static_cast<float>(t.b * width + t.d * height)};
}

}  // namespace qz
