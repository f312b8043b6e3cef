/*
 * Does the point work that needs roots, trigonometry, text or case distinctions. LineIntersect
 * solves two lines by cross products; SegmentIntersect then limits the answer to the segments, and
 * IntersectPoint turns it into a position.
 */
#include "frame/action/math/CCPoint.h"

#include "frame/action/math/CCMacros.h"
#include "runtime/text/Format.h"

namespace qz {

CCPoint CCPoint::FromSize(const CCSize& size) {
    return {size.Width, size.Height};
}

CCPoint CCPoint::Parse(std::string_view text) {
    const auto numbers = ParseNumbers(text, 2);
    return {numbers[0], numbers[1]};
}

std::string CCPoint::ToString() const {
    return Format("CCPoint : (x={0}, y={1})", X, Y);
}

float CCPoint::Normalize() {
    const float length = Length();
    // The squares of very small coordinates underflow, so such a point also measures 0 and stops
    // here instead of being multiplied by infinity.
    if (length < CCMacros::kFltEpsilon) return 0;
    *this = *this * (1 / length);
    return length;
}

bool CCPoint::FuzzyEqual(CCPoint a, CCPoint b, float variance) {
    return a.X - variance <= b.X && b.X <= a.X + variance && a.Y - variance <= b.Y && b.Y <= a.Y + variance;
}

CCPoint CCPoint::ForAngle(float angle) {
    const MathHelper::SinCos turn(angle);
    return {turn.cos, turn.sin};
}

float CCPoint::AngleSigned(CCPoint a, CCPoint b) {
    a = Normalize(a);
    b = Normalize(b);
    const float angle = std::atan2(CrossProduct(a, b), Dot(a, b));
    // This also turns -0 into 0. If either vector is zero, the angle is NaN and passes through.
    return std::abs(angle) < CCMacros::kFltEpsilon ? 0 : angle;
}

bool CCPoint::LineIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D, float& S, float& T) {
    if (A == B || C == D) return false;
    // For (0,0)-(2,0) and (1,-1)-(1,1), S and T are both 2 and the denominator is 4, so the lines
    // meet at 0.5 of each.
    S = CrossProduct(D - C, A - C);
    T = CrossProduct(B - A, A - C);
    const float denominator = CrossProduct(B - A, D - C);
    if (denominator == 0) return S == 0 || T == 0;
    S /= denominator;
    T /= denominator;
    return true;
}

bool CCPoint::SegmentIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D) {
    float s = 0;
    float t = 0;
    if (!LineIntersect(A, B, C, D, s, t)) return false;
    if (CrossProduct(B - A, D - C) != 0) return s >= 0 && s <= 1 && t >= 0 && t <= 1;
    // Parallel lines reach this point only when they coincide. C and D are measured along AB, with
    // 0 at A and the squared length at B, and the two ranges must meet.
    const float c = Dot(C - A, B - A);
    const float d = Dot(D - A, B - A);
    return std::max(c, d) >= 0 && std::min(c, d) <= (B - A).LengthSQ();
}

CCPoint CCPoint::IntersectPoint(CCPoint A, CCPoint B, CCPoint C, CCPoint D) {
    float s = 0;
    float t = 0;
    return LineIntersect(A, B, C, D, s, t) ? A + (B - A) * s : Zero;
}

}  // namespace qz
