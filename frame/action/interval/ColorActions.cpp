/*
 * Implements fades, tints, blinking and the alpha of a sprite renderer. The actions that begin
 * from the node's present look record it in StartWithTarget, and Update computes the value from
 * that record and t, so steps do not add up rounding errors. Opacity and colour go through
 * Colored, which finds the colour interface of a node.
 */
#include "frame/action/interval/ColorActions.h"

#include "engine/render/renderers/SpriteRenderer.h"

namespace qz {
namespace {

// Gives null for a null node as well as for one without the interface, so one check at the caller
// covers both.
ICCRGBAProtocol* Colored(const Ref<CCNode>& node) {
    return dynamic_cast<ICCRGBAProtocol*>(node.Get());
}

/// Clamped, since an ease may overshoot.
void SetOpacity(const Ref<CCNode>& node, float opacity) {
    if (auto* colored = Colored(node)) colored->SetOpacity(Truncate<std::uint8_t>(opacity));
}

// Wraps where SetOpacity clamps: a channel at 200 with a delta of 100 reaches 300 at the end and
// shows as 44.
void SetTint(const Ref<CCNode>& node, engine::Vector3 from, engine::Vector3 delta, float t) {
    const engine::Vector3 tint = delta * t + from;
    if (auto* colored = Colored(node)) colored->SetColor({WrapToByte(tint.r), WrapToByte(tint.g), WrapToByte(tint.b)});
}

}  // namespace

void CCFadeIn::Update(float t) {
    // Starts from 0 whatever the node's opacity was before.
    SetOpacity(m_pTarget, t * 255);
}

FiniteAction CCFadeIn::Reverse() {
    return New<CCFadeOut>(m_fDuration);
}

void CCFadeOut::Update(float t) {
    SetOpacity(m_pTarget, (1 - t) * 255);
}

void CCFadeTo::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    if (const auto* colored = Colored(target)) m_fromOpacity = colored->Opacity();
}

void CCFadeTo::Update(float t) {
    SetOpacity(m_pTarget, MathHelper::Lerp(m_fromOpacity, m_toOpacity, t));
}

void CCTintTo::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    if (const auto* colored = Colored(target)) m_from = colored->Color();
}

void CCTintTo::Update(float t) {
    SetTint(m_pTarget, {m_from.R, m_from.G, m_from.B}, {m_to.R - m_from.R, m_to.G - m_from.G, m_to.B - m_from.B}, t);
}

void CCTintBy::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    const auto* colored = Colored(target);
    if (!colored) return;
    const CCColor3B from = colored->Color();
    m_fromR = from.R;
    m_fromG = from.G;
    m_fromB = from.B;
}

void CCTintBy::Update(float t) {
    SetTint(m_pTarget, {m_fromR, m_fromG, m_fromB}, {m_deltaR, m_deltaG, m_deltaB}, t);
}

void CCBlink::StartWithTarget(const Ref<CCNode>& target) {
    CCActionInterval::StartWithTarget(target);
    m_bOriginalState = target->Visible();
}

void CCBlink::Update(float t) {
    // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5, so the node shows at 0.3 and is hidden at 0.6.
    const float slice = 1 / static_cast<float>(m_nTimes);
    if (m_pTarget && !IsDone()) m_pTarget->SetVisible(std::fmod(t, slice) > slice / 2);
}

void CCBlink::Stop() {
    // Needed because the updates can leave the node in either state. It runs before the base class
    // stops, as it relies on m_pTarget.
    if (m_pTarget) m_pTarget->SetVisible(m_bOriginalState);
    CCActionInterval::Stop();
}

bool CCActionSpriteAlpha::InitWithDuration(float duration, float from, float to, Ref<engine::SpriteRenderer> render) {
    mFrom = from;
    mTo = to;
    mRender = std::move(render);
    return CCActionInterval::InitWithDuration(duration);
}

void CCActionSpriteAlpha::Update(float t) {
    if (m_pTarget && mRender) mRender->color.a = engine::Lerp(mFrom, mTo, t);
}

}  // namespace qz
