/*
 * Draws a random jagged line between two points and finds places along it. CreateBolt returns the
 * line as pairs of points, segment i at 2i and 2i + 1, and also refills SegmentLengths_ and
 * TrackLength_, so its result has to go into Track_ for GetPoint to agree with them. GetPoint
 * measures along the bends, and PointAboveStraightLine measures along the straight line.
 */
#include "frame/action/math/CCLightningTrack.h"

#include <algorithm>

#include "frame/action/math/CCMacros.h"

namespace qz {

void CCLightningTrack::OnConstructed() {
    Track_ = CreateBolt(Start_, End_);
    _uDir = End_ - Start_;
    Length_ = _uDir.Normalize();
}

void CCLightningTrack::SetSway(float sway) {
    // A sway of at least 1 keeps m_Jaggedness between 0 and 1 and avoids a division by zero. The
    // line is then drawn anew with fresh random bends.
    m_Sway = std::max(sway, 1.f);
    m_Jaggedness = 1 / m_Sway;
    Track_ = CreateBolt(Start_, End_);
}

std::vector<CCPoint> CCLightningTrack::CreateBolt(CCPoint source, CCPoint dest) {
    const CCPoint tangent = dest - source;
    const CCPoint normal = CCPoint::Normalize(CCPoint::PerpendicularClockwise(tangent));
    const float length = tangent.Length();
    // One bend for every 4 units of length, so 100 gives 25. Equal ends give none, and the line is
    // the single pair of source and dest.
    std::vector<float> positions(CeilToInt(length * 0.25f));
    std::ranges::generate(positions, CCMacros::CCRandomBetween0And1);
    // The bends are joined in this order, so sorting keeps the line running forward and the gaps
    // below from being negative.
    std::ranges::sort(positions);

    SegmentLengths_.clear();
    TrackLength_ = 0;
    std::vector<CCPoint> track;
    CCPoint previous = source;
    float previousPosition = 0;
    float previousDisplacement = 0;
    for (const float position : positions) {
        // Close bends follow one another, and those near the end are drawn in to the line.
        const float scale = length * m_Jaggedness * (position - previousPosition);
        // Falls from 1 at 0.95 through 0.4 at 0.98 to 0 at the end.
        const float envelope = position > 0.95f ? 20 * (1 - position) : 1;
        const float wanted = m_Sway * 2 * CCMacros::CCRandomBetween0And1() - m_Sway;
        // Goes the fraction `scale` of the way from the previous displacement to the wanted one.
        // With length 100, a jaggedness of 0.0125 and a gap of 0.04, that is 5 percent.
        const float displacement = envelope * (wanted - (1 - scale) * (wanted - previousDisplacement));
        const CCPoint point = source + tangent * position + normal * displacement;
        track.insert(track.end(), {previous, point});
        TrackLength_ += SegmentLengths_.emplace_back(CCPoint::Distance(point, previous));
        previous = point;
        previousPosition = position;
        previousDisplacement = displacement;
    }
    // The closing segment gets no entry in SegmentLengths_, so TrackLength_ ends at the last bend.
    track.insert(track.end(), {previous, dest});
    return track;
}

CCPoint CCLightningTrack::GetPoint(float position) const {
    float remaining = TrackLength_ * position;
    // Takes off whole segments until the rest fits into one. For lengths 3, 4 and 5, position 0.5
    // leaves 6, then 3, which lies 3 units into the second segment.
    for (std::size_t i = 0; i < SegmentLengths_.size(); remaining -= SegmentLengths_[i++]) {
        if (!(remaining - SegmentLengths_[i] <= 0)) continue;
        CCPoint direction = At(Track_, 2 * i + 1) - At(Track_, 2 * i);
        direction.Normalize();
        return Track_[2 * i] + direction * remaining;
    }
    return PointAboveStraightLine(position);
}

CCPoint CCLightningTrack::PointAboveStraightLine(float position) const {
    const float target = Length_ * position;
    for (std::size_t i = 0; i + 1 < Track_.size(); i += 2) {
        // The dot product with the unit direction gives the distance from Start_ along the
        // straight line, whatever the sideways displacement.
        const float from = CCPoint::Dot(Track_[i] - Start_, _uDir);
        const float to = CCPoint::Dot(Track_[i + 1] - Start_, _uDir);
        if (!(from >= target)) continue;
        // A segment at right angles to the line makes no progress along it, and the division would
        // be by zero.
        return to == from ? Track_[i] : CCPoint::Lerp(Track_[i], Track_[i + 1], (target - from) / (to - from));
    }
    return End_;
}

}  // namespace qz
