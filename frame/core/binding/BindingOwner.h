#pragma once

#include "frame/core/binding/BindHelper.h"
#include "frame/core/event/EventCenter.h"

namespace qz {

/// What controllers and views have in common: a BindHelper whose operations they offer as their own.
class BindingOwner : protected BindHelper {
public:
    using BindHelper::BindModel;
    using BindHelper::NotifyAllModelPropertyChanged;
    using BindHelper::NotifyAllModelPropertyChangedFromAttribute;
    using BindHelper::NotifyModelPropertyChanged;
    using BindHelper::RebindAllModelsFromAttribute;
    using BindHelper::RebindModel;
    using BindHelper::UnbindModel;

protected:
    // ListenEvent, RemoveAllDataBinings and RemoveAllEventBindings are inherited as protected.
    BindingOwner(Object& target, Delegate<RoutineStarter()> starter) : BindHelper(target, std::move(starter)) {}

    BindHelper& bindHelper() { return *this; }

    template <class... Args>
    static void TriggerEvent(std::string eventName, const Args&... args) {
        EventCenter::Trigger(std::move(eventName), args...);
    }
    /// Triggers under the full name of T.
    template <std::derived_from<Object> T>
    static void TriggerEvent(const std::shared_ptr<T>& obj = nullptr) {
        EventCenterExtension::trigger(EventCenter::instance(), TypeOf<T>(), obj);
    }
};

}  // namespace qz
