/*
 * Applies a change to a node, mostly at the moment the action starts. Every StartWithTarget here
 * first lets the base record the target and then changes the node. The later Step reaches an empty
 * Update, except in CCRemoveSelf, which acts there.
 */
#include "frame/action/actions/InstantActions.h"

#include "frame/action/node/CCNodeRGBA.h"

namespace qz {
namespace {

CCSprite& AsSprite(const Ref<CCNode>& node) {
    const Ref<CCSprite> sprite = Cast<CCSprite>(node);
    if (!sprite) throw NotSupportedException("FlipX and FlipY actions only work on CCSprite instances.");
    return *sprite;
}

}  // namespace

void CCHide::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInstant::StartWithTarget(target);
    target->SetVisible(false);
}

std::shared_ptr<CCFiniteTimeAction> CCHide::Reverse() {
    // The earlier visibility is not kept, so reversing the hiding of a hidden node shows it.
    return New<CCShow>();
}

void CCShow::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInstant::StartWithTarget(target);
    target->SetVisible(true);
}

void CCToggleVisibility::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInstant::StartWithTarget(target);
    // The inherited Reverse gives a copy, which switches the visibility back.
    target->SetVisible(!target->Visible());
}

bool CCPlace::InitWithPosition(CCPoint pos) {
    m_tPosition = pos;
    return true;
}

void CCPlace::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInstant::StartWithTarget(target);
    target->SetPosition(m_tPosition);
}

bool CCRemoveSelf::Init(bool isNeedCleanUp) {
    m_bIsNeedCleanUp = isNeedCleanUp;
    return true;
}

bool CCFlipX::InitWithFlipX(bool x) {
    m_bFlipX = x;
    return true;
}

void CCFlipX::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInstant::StartWithTarget(target);
    // This sets the flag rather than toggling it, so a second start changes nothing.
    AsSprite(target).FlipX = m_bFlipX;
}

bool CCFlipY::InitWithFlipY(bool y) {
    m_bFlipY = y;
    return true;
}

void CCFlipY::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInstant::StartWithTarget(target);
    // If the node is no sprite, this throws after the base has recorded the target.
    AsSprite(target).FlipY = m_bFlipY;
}

}  // namespace qz
