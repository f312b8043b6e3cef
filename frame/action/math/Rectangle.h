/*
 * Defines the integer point and rectangle as plain values. Point arithmetic hands a wrapping
 * function to Map, and the rectangle builds on it: only location and size are stored, while the
 * far edges are computed on each call. Containment and intersection tests compare those edges, and
 * the moving methods all end in SetLocation, which leaves the size alone.
 */
#pragma once

#include "frame/action/math/CCVector.h"
#include "frame/action/math/Wrapping.h"
#include "runtime/Numeric.h"

namespace qz {

/// An integer point. Its operators go component by component.
struct Point : Components<Point, int, 2> {
    int X = 0;
    int Y = 0;

    static const Point Zero;

    constexpr Point() = default;
    constexpr Point(int x, int y) : X(x), Y(y) {}
    // Explicit, so that a lone int does not silently turn into a point with equal components.
    constexpr explicit Point(int value) : Point(value, value) {}

    friend constexpr Point operator+(Point a, Point b) { return Map(WrappingAdd, a, b); }
    friend constexpr Point operator-(Point a, Point b) { return Map(WrappingSubtract, a, b); }
    friend constexpr Point operator*(Point a, Point b) { return Map(WrappingMultiply, a, b); }
    /// Throws DivideByZeroException.
    friend Point operator/(Point a, Point b);

    // A float holds integers exactly only up to 16777216 in magnitude; 16777217 becomes 16777216.
    constexpr CCVector2 ToVector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    std::string ToString() const;
    std::string DebugDisplayString() const;
};

/// An integer rectangle with y growing downwards. Its left and top edges are inside, the other two are not.
struct Rectangle : Components<Rectangle, int, 4> {
    int X = 0;
    int Y = 0;
    // Nothing keeps the size from being negative. Unless an edge wraps, such a rectangle contains
    // no point, as its right edge lies before its left.
    int Width = 0;
    int Height = 0;

    static const Rectangle Empty;

    constexpr Rectangle() = default;
    constexpr Rectangle(int x, int y, int width, int height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr Rectangle(Point location, Point size) : Rectangle(location.X, location.Y, size.X, size.Y) {}

    constexpr int Left() const { return X; }
    constexpr int Top() const { return Y; }
    // One past the last column inside: X 10 and Width 5 give 15, and 14 is the last integer x
    // contained. A sum beyond the int range wraps to a negative edge.
    constexpr int Right() const { return WrappingAdd(X, Width); }
    constexpr int Bottom() const { return WrappingAdd(Y, Height); }
    constexpr Point Location() const { return {X, Y}; }
    constexpr Point Size() const { return {Width, Height}; }
    constexpr void SetLocation(Point location) { *this = {location, Size()}; }
    constexpr void SetSize(Point size) { *this = {Location(), size}; }
    // Halving drops the remainder, so {0, 0, 5, 5} has its centre at (2, 2).
    constexpr Point Center() const { return Location() + Point(Width / 2, Height / 2); }
    // Location counts too: a rectangle of size zero at (5, 5) is not empty in this sense.
    bool IsEmpty() const { return *this == Empty; }

    /// Doubles hold every int and every float.
    constexpr bool Contains(double x, double y) const { return X <= x && x < Right() && Y <= y && y < Bottom(); }
    constexpr bool Contains(Point point) const { return Contains(point.X, point.Y); }
    constexpr bool Contains(CCVector2 point) const { return Contains(point.X, point.Y); }
    // The far edges may coincide, unlike in the point test, so a rectangle contains itself.
    constexpr bool Contains(const Rectangle& r) const {
        return X <= r.X && r.Right() <= Right() && Y <= r.Y && r.Bottom() <= Bottom();
    }
    // The comparisons are strict, so spans 0 to 10 and 10 to 20 only touch and do not intersect. A
    // zero-sized rectangle strictly inside another does.
    constexpr bool Intersects(const Rectangle& r) const {
        return X < r.Right() && r.X < Right() && Y < r.Bottom() && r.Y < Bottom();
    }
    /// Empty when they do not intersect.
    static Rectangle Intersect(const Rectangle& a, const Rectangle& b);
    static Rectangle Union(const Rectangle& a, const Rectangle& b);

    /// Fractions are dropped.
    void Inflate(double horizontal, double vertical);
    // Fractions are lost on each call and do not add up: ten offsets by 0.5 move nothing.
    constexpr void Offset(double x, double y) { Offset(Point(Truncate(x), Truncate(y))); }
    constexpr void Offset(Point amount) { SetLocation(Location() + amount); }
    constexpr void Offset(CCVector2 amount) { Offset(amount.X, amount.Y); }

    std::string ToString() const;
    std::string DebugDisplayString() const;
};

// Defined after the class, because a type is incomplete inside its own body and cannot have a
// constexpr member of itself initialized there.
inline constexpr Point Point::Zero;
inline constexpr Rectangle Rectangle::Empty;

}  // namespace qz
