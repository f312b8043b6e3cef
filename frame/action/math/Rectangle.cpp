/*
 * Carries out the integer geometry that is not inline. Intersect, Union and Inflate reduce their
 * input to a near and a far corner, combine the corners component by component and let FromCorners
 * turn them back into a location and a size.
 */
#include "frame/action/math/Rectangle.h"

#include "runtime/text/Format.h"

namespace qz {
namespace {

Rectangle FromCorners(Point topLeft, Point bottomRight) {
    return {topLeft, bottomRight - topLeft};
}

Point FarCorner(const Rectangle& rectangle) {
    return {rectangle.Right(), rectangle.Bottom()};
}

}  // namespace

Point operator/(Point a, Point b) {
    // Tested up front, because integer division by zero is undefined in C++ and would not throw by
    // itself.
    if (b.X == 0 || b.Y == 0) throw DivideByZeroException("Attempted to divide by zero");
    // Divides in 64 bits, since -2147483648 / -1 does not fit an int; here the quotient 2147483648
    // narrows back to -2147483648.
    return Point::Map([](std::int64_t x, std::int64_t y) { return static_cast<int>(x / y); }, a, b);
}

std::string Point::ToString() const {
    return Format("{{X:{0} Y:{1}}}", X, Y);
}

std::string Point::DebugDisplayString() const {
    return Format("{0}  {1}", X, Y);
}

Rectangle Rectangle::Intersect(const Rectangle& a, const Rectangle& b) {
    // Without this test, spans 0 to 10 and 20 to 30 would give a left edge of 20 and a width of
    // -10.
    if (!a.Intersects(b)) return Empty;
    return FromCorners(Point::Map(MathHelper::Max<int>, a.Location(), b.Location()),
                       Point::Map(MathHelper::Min<int>, FarCorner(a), FarCorner(b)));
}

Rectangle Rectangle::Union(const Rectangle& a, const Rectangle& b) {
    return FromCorners(Point::Map(MathHelper::Min<int>, a.Location(), b.Location()),
                       Point::Map(MathHelper::Max<int>, FarCorner(a), FarCorner(b)));
}

void Rectangle::Inflate(double horizontal, double vertical) {
    // Each edge moves by the amount, so a size grows by twice that: {10, 10, 20, 20} inflated by
    // 2.9 both ways becomes {8, 8, 24, 24}.
    const Point amount(Truncate(horizontal), Truncate(vertical));
    *this = FromCorners(Location() - amount, FarCorner(*this) + amount);
}

std::string Rectangle::ToString() const {
    return Format("{{X:{0} Y:{1} Width:{2} Height:{3}}}", X, Y, Width, Height);
}

std::string Rectangle::DebugDisplayString() const {
    return Format("{0}  {1}  {2}  {3}", X, Y, Width, Height);
}

}  // namespace qz
