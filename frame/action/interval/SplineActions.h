#pragma once

#include "frame/action/composite/InnerAction.h"

namespace qz {

/// Moves through the points on a cardinal spline. Each point, the last one too, has an equal share of the time.
class CCCardinalSplineTo : public CCActionInterval {
    QZ_ACTION(CCCardinalSplineTo, CCActionInterval)

public:
    /// A list that the action, its copies and its maker share.
    struct PointList : std::shared_ptr<std::vector<CCPoint>> {
        PointList() = default;
        PointList(std::shared_ptr<std::vector<CCPoint>> shared) : shared_ptr(std::move(shared)) {}
        PointList(std::vector<CCPoint> points)
            : shared_ptr(std::make_shared<std::vector<CCPoint>>(std::move(points))) {}
    };

    CCCardinalSplineTo(float duration, PointList points, float tension) {
        InitWithDuration(duration, std::move(points), tension);
    }
    bool InitWithDuration(float duration, PointList points, float tension);

    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    FiniteAction Reverse() override;
    virtual void UpdatePosition(CCPoint newPos);

    const PointList& Points() const { return m_pPoints; }
    void SetPoints(PointList points) { m_pPoints = std::move(points); }

protected:
    const std::vector<CCPoint>& RequirePoints() const;

    float m_fDeltaT = 0;
    float m_fTension = 0;
    PointList m_pPoints;
    CCPoint m_previousPosition;
    /// What other actions have moved the node by.
    CCPoint m_accumulatedDiff;
};

/// The same with offsets from the start position.
class CCCardinalSplineBy : public CCCardinalSplineTo {
    QZ_ACTION(CCCardinalSplineBy, CCCardinalSplineTo)

public:
    using CCCardinalSplineTo::CCCardinalSplineTo;
    void StartWithTarget(const Ref<CCNode>& target) override;
    FiniteAction Reverse() override;
    void UpdatePosition(CCPoint newPos) override;

private:
    CCPoint m_startPosition;
};

class CCCatmullRomTo : public CCCardinalSplineTo {
    QZ_ACTION(CCCatmullRomTo, CCCardinalSplineTo)

public:
    CCCatmullRomTo(float dt, PointList points) : CCCardinalSplineTo(dt, std::move(points), 0.5f) {}
    bool InitWithDuration(float dt, PointList points) {
        return CCCardinalSplineTo::InitWithDuration(dt, std::move(points), 0.5f);
    }
};

class CCCatmullRomBy : public CCCardinalSplineBy {
    QZ_ACTION(CCCatmullRomBy, CCCardinalSplineBy)

public:
    CCCatmullRomBy(float dt, PointList points) : CCCardinalSplineBy(dt, std::move(points), 0.5f) {}
    bool InitWithDuration(float dt, PointList points) {
        return CCCardinalSplineBy::InitWithDuration(dt, std::move(points), 0.5f);
    }
};

}  // namespace qz
