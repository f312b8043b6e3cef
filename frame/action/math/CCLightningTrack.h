#pragma once

#include "frame/action/math/CCPoint.h"
#include "runtime/Reflection.h"

namespace qz {

/// A random jagged line between two points.
class CCLightningTrack : public Object {
    QZ_TYPE(CCLightningTrack, Object, "QZAction.CCLightningTrack")

public:
    CCLightningTrack(CCPoint start, CCPoint end) : Start_(start), End_(end) {}

    /// Two entries for each segment: its start and its end.
    const std::vector<CCPoint>& Track() const { return Track_; }
    /// How far it strays from the straight line; at least 1. Setting it makes a new track.
    float Sway() const { return m_Sway; }
    void SetSway(float sway);

    /// Also measures every segment but the last.
    virtual std::vector<CCPoint> CreateBolt(CCPoint source, CCPoint dest);
    /// The point at that fraction of the measured length.
    virtual CCPoint GetPoint(float position) const;

protected:
    void OnConstructed() override;

private:
    CCPoint PointAboveStraightLine(float position) const;

    float m_Sway = 65;
    float m_Jaggedness = 1.f / 65;
    CCPoint Start_;
    CCPoint End_;
    std::vector<CCPoint> Track_;
    float TrackLength_ = 0;
    float Length_ = 0;
    CCPoint _uDir;
    std::vector<float> SegmentLengths_;
};

}  // namespace qz
