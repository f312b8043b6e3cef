/*
 * Declares the interval actions for opacity, colour, visibility and sprite alpha. CCFadeIn and
 * CCFadeOut run over the full range and reverse into one another, while CCFadeTo and the tints
 * begin from what the node shows when they start. Those start values are set by StartWithTarget,
 * so it has to run before Update. CCActionSpriteAlpha differs in that it changes the renderer it
 * was given and not its node.
 */
#pragma once

// Actions that change how their node shows. Fades and tints do nothing on a node that is no ICCRGBAProtocol.

#include "frame/action/composite/InnerAction.h"
#include "frame/action/values/Protocols.h"

namespace qz {

namespace engine {
// A declaration is enough to name the type in a Ref here; the source file includes the full class.
class SpriteRenderer;
}

class CCFadeIn : public CCActionInterval {
    QZ_ACTION(CCFadeIn, CCActionInterval)

public:
    explicit CCFadeIn(float duration) : CCActionInterval(duration) {}
    void Update(float t) override;
    // Defined in the source file, because CCFadeOut is not yet declared at this point.
    FiniteAction Reverse() override;
};

class CCFadeOut : public CCActionInterval {
    QZ_ACTION(CCFadeOut, CCActionInterval)

public:
    explicit CCFadeOut(float duration) : CCActionInterval(duration) {}
    void Update(float t) override;
    FiniteAction Reverse() override { return New<CCFadeIn>(m_fDuration); }
};

class CCFadeTo : public CCActionInterval {
    QZ_ACTION(CCFadeTo, CCActionInterval)

public:
    CCFadeTo(float duration, std::uint8_t opacity) : CCActionInterval(duration), m_toOpacity(opacity) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;

private:
    // Keeps its earlier value when the started node has no colour interface; the updates then
    // change nothing either.
    std::uint8_t m_fromOpacity = 0;
    std::uint8_t m_toOpacity;
};

class CCTintTo : public CCActionInterval {
    QZ_ACTION(CCTintTo, CCActionInterval)

public:
    CCTintTo(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : CCActionInterval(duration), m_to(red, green, blue) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;

private:
    CCColor3B m_from;
    CCColor3B m_to;
};

/// A channel that passes 255 or 0 wraps around.
class CCTintBy : public CCActionInterval {
    QZ_ACTION(CCTintBy, CCActionInterval)

public:
    CCTintBy(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue)
        : CCActionInterval(duration), m_deltaR(deltaRed), m_deltaG(deltaGreen), m_deltaB(deltaBlue) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    // Reads its own start colour when it is started, so it undoes this tint if it starts from the
    // colour this one ended on.
    FiniteAction Reverse() override { return New<CCTintBy>(m_fDuration, -m_deltaR, -m_deltaG, -m_deltaB); }

private:
    // Signed and wider than a byte, so that a delta can lower a channel.
    std::int16_t m_deltaR, m_deltaG, m_deltaB;
    std::int16_t m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

/// Hides and shows the node that many times, and leaves it as it was.
class CCBlink : public CCActionInterval {
    QZ_ACTION(CCBlink, CCActionInterval)

public:
    CCBlink(float duration, unsigned uBlinks) : CCActionInterval(duration), m_nTimes(uBlinks) {}
    void StartWithTarget(const Ref<CCNode>& target) override;
    void Update(float t) override;
    void Stop() override;
    // The same blink again, so it too begins hidden in each slice and does not mirror the order.
    FiniteAction Reverse() override { return New<CCBlink>(m_fDuration, m_nTimes); }

private:
    unsigned m_nTimes;
    // Taken at the start and put back by Stop, so the node may stay hidden if Stop is not called.
    bool m_bOriginalState = false;
};

/// Fades a sprite renderer between two alphas from 0 to 1.
class CCActionSpriteAlpha : public CCActionInterval {
    QZ_ACTION(CCActionSpriteAlpha, CCActionInterval)

public:
    CCActionSpriteAlpha(float duration, float from, float to, Ref<engine::SpriteRenderer> render) {
        CCActionSpriteAlpha::InitWithDuration(duration, from, to, std::move(render));
    }
    // Takes the range and the renderer along with the duration, and hides the one-argument version
    // of the base class.
    virtual bool InitWithDuration(float duration, float from, float to, Ref<engine::SpriteRenderer> render);
    void Update(float t) override;

private:
    float mFrom = 0;
    float mTo = 0;
    // May be null, in which case Update does nothing.
    Ref<engine::SpriteRenderer> mRender;
};

}  // namespace qz
