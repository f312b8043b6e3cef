#pragma once

// The instant actions that change their node. All but CCRemoveSelf act as they are started.

#include "frame/action/actions/CCActionInstant.h"

namespace qz {

class CCHide : public CCActionInstant {
    QZ_ACTION(CCHide, CCActionInstant)

public:
    void StartWithTarget(const Ref<CCNode>& target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override;
};

class CCShow : public CCActionInstant {
    QZ_ACTION(CCShow, CCActionInstant)

public:
    void StartWithTarget(const Ref<CCNode>& target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return New<CCHide>(); }
};

class CCToggleVisibility : public CCActionInstant {
    QZ_ACTION(CCToggleVisibility, CCActionInstant)

public:
    void StartWithTarget(const Ref<CCNode>& target) override;
};

/// Puts the node at a position.
class CCPlace : public CCActionInstant {
    QZ_ACTION(CCPlace, CCActionInstant)

public:
    explicit CCPlace(CCPoint pos = {}) : m_tPosition(pos) {}
    virtual bool InitWithPosition(CCPoint pos);
    void StartWithTarget(const Ref<CCNode>& target) override;

private:
    CCPoint m_tPosition;
};

/// Asks the node to leave its parent, which changes nothing while nodes have none.
class CCRemoveSelf : public CCActionInstant {
    QZ_ACTION(CCRemoveSelf, CCActionInstant)

public:
    explicit CCRemoveSelf(bool isNeedCleanUp = true) : m_bIsNeedCleanUp(isNeedCleanUp) {}
    bool Init(bool isNeedCleanUp);
    void Update(float /*time*/) override { m_pTarget->RemoveFromParentAndCleanup(m_bIsNeedCleanUp); }

private:
    bool m_bIsNeedCleanUp;
};

/// Sets a flip flag of a CCSprite. Starting it on any other node throws NotSupportedException.
class CCFlipX : public CCActionInstant {
    QZ_ACTION(CCFlipX, CCActionInstant)

public:
    explicit CCFlipX(bool x = false) : m_bFlipX(x) {}
    virtual bool InitWithFlipX(bool x);
    void StartWithTarget(const Ref<CCNode>& target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return New<CCFlipX>(!m_bFlipX); }

private:
    bool m_bFlipX;
};

/// The same for the other axis.
class CCFlipY : public CCActionInstant {
    QZ_ACTION(CCFlipY, CCActionInstant)

public:
    explicit CCFlipY(bool y = false) : m_bFlipY(y) {}
    virtual bool InitWithFlipY(bool y);
    void StartWithTarget(const Ref<CCNode>& target) override;
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return New<CCFlipY>(!m_bFlipY); }

private:
    bool m_bFlipY;
};

}  // namespace qz
