#pragma once

#include "frame/action/actions/CCAction.h"

namespace qz {

/// An action that takes no time. It acts once: either as it is started, or in its one Update.
class CCActionInstant : public CCFiniteTimeAction {
    QZ_ACTION(CCActionInstant, CCFiniteTimeAction)

public:
    void Step(float /*dt*/) override { Update(1); }
    void Update(float /*time*/) override {}
    /// A copy, unless the class has an opposite.
    std::shared_ptr<CCFiniteTimeAction> Reverse() override { return Cast<CCFiniteTimeAction>(Copy()); }
};

}  // namespace qz
