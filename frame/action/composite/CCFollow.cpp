/*
 * Moves a layer against the followed node so that the node appears mid-screen. InitWithTarget
 * turns the world rectangle into a range for the layer's position, which Step uses as its limits.
 */
#include "frame/action/composite/CCFollow.h"

namespace qz {

bool CCFollow::InitWithTarget(std::shared_ptr<CCNode> followedNode, CCRect rect) {
    if (!followedNode) throw NullReferenceException("The node to follow is missing");
    m_pobFollowedNode = std::move(followedNode);
    m_bBoundarySet = rect != CCRect::Zero;
    m_bBoundaryFullyCovered = false;
    if (!m_bBoundarySet) return true;

    // A world smaller than the screen is centred on it.
    const auto range = [](float low, float high) {
        return high < low ? std::pair((low + high) / 2, (low + high) / 2) : std::pair(low, high);
    };
    // The layer moves opposite to the view: a world from x 0 to 2000 allows -666 to 0, while one
    // from 0 to 1000 gives 334 and 0, which become 167 twice.
    std::tie(m_fLeftBoundary, m_fRightBoundary) = range(m_obFullScreenSize.X - rect.MaxX(), -rect.MinX());
    std::tie(m_fBottomBoundary, m_fTopBoundary) = range(m_obFullScreenSize.Y - rect.MaxY(), -rect.MinY());
    m_bBoundaryFullyCovered = m_fTopBoundary == m_fBottomBoundary && m_fLeftBoundary == m_fRightBoundary;
    return true;
}

void CCFollow::Step(float) {
    // A node at x 1800 asks for 667 - 1800 = -1133, which the 2000-wide world limits to -666.
    const CCPoint centring = m_obHalfScreenSize - m_pobFollowedNode->Position();
    if (!m_bBoundarySet) {
        m_pTarget->SetPosition(centring);
    } else if (!m_bBoundaryFullyCovered) {
        m_pTarget->SetPosition(
            CCPoint::Clamp(centring, {m_fLeftBoundary, m_fBottomBoundary}, {m_fRightBoundary, m_fTopBoundary}));
    }
}

}  // namespace qz
