#pragma once

#include "frame/action/actions/CCActionInstant.h"
#include "frame/action/actions/CCActionInterval.h"

namespace qz {

using FiniteAction = std::shared_ptr<CCFiniteTimeAction>;
using IntervalAction = std::shared_ptr<CCActionInterval>;

/// An inner action whose composite may update it any number of times. An instant one acts on the first only.
class DrivenAction : public OwnedAction<CCFiniteTimeAction> {
public:
    using OwnedAction::OwnedAction;

    void Start(const Ref<CCNode>& target) {
        isInstant_ = Cast<CCActionInstant>(Get()) != nullptr;
        updated_ = false;
        (*this)->StartWithTarget(target);
    }
    void Update(float t) {
        if (!std::exchange(updated_, true) || !isInstant_) (*this)->Update(t);
    }

private:
    bool isInstant_ = false;
    bool updated_ = false;
};

/// The reverse of an action, which must be an interval action.
inline IntervalAction ReverseInterval(CCFiniteTimeAction& action) {
    const FiniteAction reversed = action.Reverse();
    if (!reversed) throw NullReferenceException(action.GetType().Name() + " has no reverse");
    return Value(reversed).As<IntervalAction>();
}

}  // namespace qz
