#pragma once

#include "frame/action/actions/CCAction.h"

namespace qz {

/// Moves its node, a layer, so that another node stays in the middle of a screen of 1334 × 750.
class CCFollow : public CCAction {
    QZ_ACTION(CCFollow, CCAction)

public:
    /// The screen does not leave `rect`, unless that is zero.
    CCFollow(std::shared_ptr<CCNode> followedNode, CCRect rect) { InitWithTarget(std::move(followedNode), rect); }
    bool InitWithTarget(std::shared_ptr<CCNode> followedNode, CCRect rect);

    bool IsDone() const override { return !m_pobFollowedNode->IsRunning(); }
    void Step(float dt) override;

    bool BoundarySet() const { return m_bBoundarySet; }
    void SetBoundarySet(bool set) { m_bBoundarySet = set; }

private:
    static constexpr CCPoint m_obFullScreenSize{1334, 750};
    static constexpr CCPoint m_obHalfScreenSize = m_obFullScreenSize * 0.5f;

    std::shared_ptr<CCNode> m_pobFollowedNode;
    bool m_bBoundarySet = false;
    bool m_bBoundaryFullyCovered = false;
    float m_fLeftBoundary = 0, m_fRightBoundary = 0, m_fTopBoundary = 0, m_fBottomBoundary = 0;
};

}  // namespace qz
