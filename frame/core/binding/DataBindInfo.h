#pragma once

#include "frame/core/binding/BindModelAttribute.h"
#include "frame/core/model/Observable.h"
#include "runtime/Routine.h"

namespace qz {

using RoutineFactory = Delegate<Routine()>;

/// What runs for a data binding: a plain callback, or a function whose routine is started.
struct ActionInfo {
    ActionInfo() = default;
    /// From whatever makes a Delegate, as in `{this, &View::Refresh}`; the result type tells the two kinds apart.
    template <class... Parts>
        requires std::is_constructible_v<Action, Parts...>
    ActionInfo(Parts... parts) {
        if constexpr (std::is_constructible_v<RoutineFactory, Parts...>) {
            coroutineFunction = RoutineFactory(std::move(parts)...);
        } else {
            act = normalFunction = Action(std::move(parts)...);
        }
    }

    bool operator==(const ActionInfo& other) const {
        return normalFunction == other.normalFunction && coroutineFunction == other.coroutineFunction;
    }
    std::size_t Hash() const { return normalFunction.Hash() ^ coroutineFunction.Hash(); }
    std::string ToString() const;

    Action normalFunction;
    RoutineFactory coroutineFunction;
    /// What a change calls: `normalFunction`, or the start of the routine, which BindHelper supplies.
    Action act;
};

/// A callback bound to a member of a model. It holds neither the model nor the target alive.
class DataBindInfo {
public:
    /// Whether it observes its model.
    bool Enable() const { return _enable; }
    /// Enabling first resolves the mark's path when there is no model, which throws for a path that is wrong.
    /// Without a model or a member name the binding stays inactive.
    void SetEnable(bool enable);

    /// The same callback, and the same mark or the same member of the same model.
    bool operator==(const DataBindInfo& other) const;
    std::size_t Hash() const { return act.Hash(); }
    std::string ToString() const;

    /// The target and its mark; none for a binding made by a call.
    Ref<Object> obj;
    std::shared_ptr<const BindModelAttribute> AttributeBindInfo;
    Ref<Observable> model;
    std::string propertyName;
    ActionInfo act;

private:
    void ResolvePath();
    /// None for a null value on a path that is only tried.
    Value Follow(const Value& from, const std::string& name) const;

    bool _enable = false;
};

}  // namespace qz
