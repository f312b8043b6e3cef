/*
 * Holds a width and a height with the arithmetic for them, and borrows parsing and length from
 * CCPoint through explicit conversions. Sides may become negative here; the check comes in AsRect.
 */
#pragma once

#include "frame/action/math/CCPoint.h"

namespace qz {

// CCRect holds a CCSize by value and its header includes this one, so it can only be declared
// here.
struct CCRect;

struct CCSize : Components<CCSize, float, 2> {
    float Width = 0;
    float Height = 0;

    // The type is still incomplete inside its own body, so the constant gets its constexpr
    // definition after the struct.
    static const CCSize Zero;

    constexpr CCSize() = default;
    constexpr CCSize(float width, float height) : Width(width), Height(height) {}
    constexpr explicit CCSize(CCPoint point) : CCSize(point.X, point.Y) {}
    constexpr explicit operator CCPoint() const { return {Width, Height}; }
    /// "{width, height}", the braces being optional.
    static CCSize Parse(std::string_view text) { return CCSize(CCPoint::Parse(text)); }
    std::string ToString() const { return JoinNumbers(ToArray(), " x "); }

    // Limits from above only: (30, 80) clamped to (50, 50) gives (30, 50), and a negative side
    // stays.
    constexpr CCSize Clamp(CCSize max) const { return Map(MathHelper::Min<float>, *this, max); }
    float Diagonal() const { return CCPoint(*this).Length(); }
    constexpr CCSize Inverted() const { return {Height, Width}; }
    constexpr CCPoint Center() const { return {Width * 0.5f, Height * 0.5f}; }
    /// At the origin. A negative side fails an assertion of a debug build.
    CCRect AsRect() const;

    constexpr CCSize operator*(float factor) const { return {Width * factor, Height * factor}; }
    constexpr CCSize operator/(float divisor) const { return {Width / divisor, Height / divisor}; }
    constexpr CCSize operator+(CCSize other) const { return {Width + other.Width, Height + other.Height}; }
    constexpr CCSize operator+(float amount) const { return *this + CCSize(amount, amount); }
    // Nothing stops at 0: (5, 20) - 10 gives (-5, 10).
    constexpr CCSize operator-(float amount) const { return *this + -amount; }
    // Moves the point by the size and yields a point, not a size.
    friend constexpr CCPoint operator+(CCPoint point, CCSize size) { return point.Offset(size.Width, size.Height); }
    friend constexpr CCPoint operator-(CCPoint point, CCSize size) { return point.Offset(-size.Width, -size.Height); }
};

inline constexpr CCSize CCSize::Zero;

}  // namespace qz
