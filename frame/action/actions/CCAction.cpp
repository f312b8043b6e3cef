/*
 * Copies an action into a new object or into one the caller supplies, leaving the class-specific
 * part to the virtual Clone and AssignTo.
 */
#include "frame/action/actions/CCAction.h"

#include "frame/action/node/CCLog.h"

namespace qz {

std::shared_ptr<CCAction> CCAction::Copy() const {
    CCAction* copy = Clone();
    return {Adopt(copy), copy};
}

std::shared_ptr<Object> CCAction::Copy(const std::shared_ptr<ICCCopyable>& zone) const {
    if (!zone) return Copy();
    const auto action = Cast<CCAction>(zone);
    // Subclasses test with dynamic_cast, so a zone of a derived class passes and has just the
    // shared part overwritten.
    if (action && AssignTo(*action)) return action;
    if (ToleratesWrongZone()) return nullptr;
    throw InvalidCastException("The zone is no " + GetType().Name());
}

bool CCAction::AssignTo(CCAction& zone) const {
    zone = *this;
    return true;
}

void CCAction::Step(float /*dt*/) {
    CCLog::Log("[Action step]. override me");
}

void CCAction::Update(float /*time*/) {
    CCLog::Log("[Action update]. override me");
}

}  // namespace qz
