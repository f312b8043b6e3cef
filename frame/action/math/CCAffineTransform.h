/*
 * Holds a 2D transform as two axis vectors, (a, b) and (c, d), and an origin (tx, ty). Scale and
 * rotation are not stored: the getters derive them from the length and direction of the axes, and
 * the setters rebuild the axes from them. The static functions return a new transform, while the
 * members that change this one differ in whether their step comes before or after it.
 */
#pragma once

#include "frame/action/math/CCRect.h"

namespace qz {

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty). Angles are radians, counter-clockwise.
struct CCAffineTransform : Components<CCAffineTransform, float, 6> {
    // A default transform is not Identity: it maps every point to (0, 0).
    float a = 0, b = 0, c = 0, d = 0, tx = 0, ty = 0;

    static const CCAffineTransform Identity;

    constexpr CCAffineTransform() = default;
    constexpr CCAffineTransform(float a, float b, float c, float d, float tx, float ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    /// These put their step before `t`.
    static CCAffineTransform Translate(CCAffineTransform t, float x, float y);
    static CCAffineTransform Rotate(const CCAffineTransform& t, float angle);
    // Scales the axes and leaves the origin alone, since the scale acts before the shift of `t`.
    static CCAffineTransform Scale(const CCAffineTransform& t, float sx, float sy) {
        return {t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
    }
    /// Applies `t1` first.
    static CCAffineTransform Concat(const CCAffineTransform& t1, const CCAffineTransform& t2);
    /// A singular transform gives infinities.
    static CCAffineTransform Invert(const CCAffineTransform& t);
    static CCAffineTransform Lerp(const CCAffineTransform& m1, const CCAffineTransform& m2, float amount);

    // Puts `m` after this transform.
    void Concat(const CCAffineTransform& m) { *this = Concat(*this, m); }
    // Unlike Concat, this puts its step before the present transform, so the translation is not
    // scaled.
    void ConcatScale(float sx, float sy) { *this = Scale(*this, sx, sy); }
    // Moves the result, so the shift is not scaled or turned. On a transform with scale 2, a shift
    // by 3 moves points by 3, where Translate would move them by 6.
    void ConcatTranslation(float x, float y) { SetTranslation(tx + x, ty + y); }
    void SetLerp(const CCAffineTransform& m1, const CCAffineTransform& m2, float amount) {
        *this = Lerp(m1, m2, amount);
    }

    float TranslationX() const { return tx; }
    float TranslationY() const { return ty; }
    void SetTranslationX(float x) { tx = x; }
    void SetTranslationY(float y) { ty = y; }
    void SetTranslation(float x, float y) { *this = {a, b, c, d, x, y}; }

    // A length is not negative, so a mirrored axis shows up in the angle: a = -1 with b = 0 reads
    // as scale 1 and a half turn.
    float GetScaleX() const { return CCPoint(a, b).Length(); }
    float GetScaleY() const { return CCPoint(c, d).Length(); }
    float GetRotation() const { return GetRotationX(); }
    float GetRotationX() const { return std::atan2(b, a); }
    // Equals GetRotationX when there is no skew or mirroring. The difference between the two is
    // what SetRotation preserves.
    float GetRotationY() const { return std::atan2(-c, d); }
    // Keeps the direction of the axis, which is read from a and b. Once an axis has been scaled to
    // 0, its angle can no longer be recovered from them.
    void SetScaleX(float sx) { SetAxisX(sx, GetRotationX()); }
    void SetScaleY(float sy) { SetAxisY(sy, GetRotationY()); }
    /// These two drop any skew.
    void SetScale(float sx, float sy) { SetScaleRotation(sx, sy, GetRotationX()); }
    void SetScaleRotation(float sx, float sy, float angle);
    /// Keeps scale and skew.
    void SetRotation(float rotation);

    CCPoint Transform(CCPoint p) const { return {a * p.X + c * p.Y + tx, b * p.X + d * p.Y + ty}; }
    /// The box around the mapped corners.
    CCRect Transform(const CCRect& rect) const;
    void Transform(float x, float y, float& xr, float& yr) const;
    // Works in place because the inputs are passed on by value.
    void Transform(float& x, float& y) const { Transform(x, y, x, y); }
    /// Toward zero.
    void Transform(int& x, int& y) const;
    static CCPoint Transform(CCPoint point, const CCAffineTransform& t) { return t.Transform(point); }
    static CCRect Transform(const CCRect& rect, const CCAffineTransform& t) { return t.Transform(rect); }
    /// Without the translation.
    static CCSize Transform(CCSize size, const CCAffineTransform& t);

private:
    void SetAxisX(float scale, float angle);
    void SetAxisY(float scale, float angle);
};

// Defined outside the struct because the type is still incomplete within its own body.
inline constexpr CCAffineTransform CCAffineTransform::Identity{1, 0, 0, 1, 0, 0};

}  // namespace qz
