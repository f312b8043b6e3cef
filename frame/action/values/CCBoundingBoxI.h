/*
 * Gives integer points, sizes and boxes that convert implicitly to their float counterparts. Point
 * sums and differences and box sizes wrap on overflow. Boxes are grown from points, circles or
 * other boxes, usually starting from Null, and every Expand method ends in ExpandToRect.
 */
#pragma once

// Integer points, sizes and boxes.

#include <limits>

#include "frame/action/math/CCAffineTransform.h"

namespace qz {

struct CCPointI : Components<CCPointI, int, 2> {
    int X = 0, Y = 0;

    constexpr CCPointI() = default;
    constexpr CCPointI(int x, int y) : X(x), Y(y) {}
    constexpr operator CCPoint() const { return CCPoint(Point(X, Y)); }

    /// Its whole part.
    int Distance(CCPointI p) const {
        // Converts to double before subtracting, so points that are far apart do not overflow an
        // int. From the origin, (3, 4) is at 5, and (1, 1) at 1.
        return Truncate(std::hypot(static_cast<double>(X) - p.X, static_cast<double>(Y) - p.Y));
    }
    int DistanceSQ(CCPointI p) const;

    constexpr CCPointI operator+(CCPointI p) const { return Map(WrappingAdd, *this, p); }
    constexpr CCPointI operator-(CCPointI p) const { return Map(WrappingSubtract, *this, p); }
    // Subtracts from zero with wrapping, so the lowest int stays itself.
    constexpr CCPointI operator-() const { return CCPointI() - *this; }
    constexpr CCPointI operator+() const { return *this; }
};

struct CCSizeI {
    int Width = 0, Height = 0;

    constexpr operator CCSize() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
};

/// All of its edges are inside.
struct CCBoundingBoxI : Components<CCBoundingBoxI, int, 4> {
    int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

    static const CCBoundingBoxI Zero;
    /// The empty box, which any expansion replaces.
    static const CCBoundingBoxI Null;

    constexpr CCBoundingBoxI() = default;
    constexpr CCBoundingBoxI(int minx, int miny, int maxx, int maxy) : MinX(minx), MinY(miny), MaxX(maxx), MaxY(maxy) {}
    operator CCRect() const;

    // The difference of the edges, not a count of the points inside: from 2 to 5 the width is 3,
    // though four values of x are contained.
    CCSizeI Size() const { return {WrappingSubtract(MaxX, MinX), WrappingSubtract(MaxY, MinY)}; }
    bool ContainsPoint(int x, int y) const { return MinX <= x && x <= MaxX && MinY <= y && y <= MaxY; }
    bool Intersects(const CCBoundingBoxI& box) const {
        // Boxes that only touch do intersect, as when one ends at x 5 and the other begins there.
        return MaxX >= box.MinX && box.MaxX >= MinX && MaxY >= box.MinY && box.MaxY >= MinY;
    }

    void ExpandToRect(const CCBoundingBoxI& box);
    void ExpandToPoint(int x, int y) { ExpandToRect({x, y, x, y}); }
    void ExpandToPoint(CCPointI point) { ExpandToPoint(point.X, point.Y); }
    void ExpandToCircle(int x, int y, int radius) { ExpandToCircle({x, y}, radius); }
    void ExpandToCircle(CCPointI center, int radius);

    void SetLerp(const CCBoundingBoxI& a, const CCBoundingBoxI& b, float ratio);
    /// The box around the mapped corners.
    CCBoundingBoxI Transform(const CCAffineTransform& m) const;
};

inline constexpr CCBoundingBoxI CCBoundingBoxI::Zero;
// With the minimum edges at the highest int and the maximum edges at the lowest, the first
// expansion wins every comparison: adding the point (3, 4) gives the box 3, 4, 3, 4.
inline constexpr CCBoundingBoxI CCBoundingBoxI::Null{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

}  // namespace qz
