#pragma once

#include "frame/action/math/CCSize.h"

namespace qz {

/// A rectangle from its lower left corner, with all of its edges inside. Its sides are not negative.
struct CCRect : Components<CCRect, float, 4> {
    CCPoint Origin;
    CCSize Size;

    static const CCRect Zero;

    constexpr CCRect() = default;
    constexpr CCRect(float x, float y, float width, float height) : Origin(x, y), Size(width, height) {}
    constexpr explicit CCRect(CCSize size) : Size(size) {}
    /// The smallest one that holds the points.
    static CCRect Around(std::initializer_list<CCPoint> points);
    /// "{{x, y}, {width, height}}", the braces being optional.
    static CCRect Parse(std::string_view text) { return FromArray(ParseNumbers(text, 4)); }
    std::string ToString() const;

    constexpr float MinX() const { return Origin.X; }
    constexpr float MidX() const { return Origin.X + Size.Width * 0.5f; }
    constexpr float MaxX() const { return Origin.X + Size.Width; }
    constexpr float MinY() const { return Origin.Y; }
    constexpr float MidY() const { return Origin.Y + Size.Height * 0.5f; }
    constexpr float MaxY() const { return Origin.Y + Size.Height; }
    constexpr CCPoint LowerLeft() const { return Origin; }
    constexpr CCPoint Center() const { return {MidX(), MidY()}; }
    constexpr CCPoint UpperRight() const { return {MaxX(), MaxY()}; }
    constexpr CCRect InvertedSize() const { return {Origin.X, Origin.Y, Size.Height, Size.Width}; }

    CCRect Union(const CCRect& r) const { return Around({LowerLeft(), UpperRight(), r.LowerLeft(), r.UpperRight()}); }
    /// Zero when they do not intersect.
    CCRect Intersection(const CCRect& r) const;
    constexpr bool IntersectsRect(const CCRect& r) const {
        return !(MaxX() < r.MinX() || r.MaxX() < MinX() || MaxY() < r.MinY() || r.MaxY() < MinY());
    }
    static constexpr bool IntersetsRect(const CCRect& a, const CCRect& b) { return a.IntersectsRect(b); }

    constexpr bool ContainsPoint(float x, float y) const {
        return MinX() <= x && x <= MaxX() && MinY() <= y && y <= MaxY();
    }
    constexpr bool ContainsPoint(CCPoint p) const { return ContainsPoint(p.X, p.Y); }
    /// First sets a NaN coordinate of the caller's point to 0.
    static bool ContainsPoint(const CCRect& rect, CCPoint& point);
};

inline constexpr CCRect CCRect::Zero;

}  // namespace qz
