/*
 * Enters the component in the command registry after the base has bound its members, and takes it
 * out before the base releases its list. `registerState` records that this component has
 * registered, so an unregister without a register, or a second one, does nothing.
 */
#include "frame/core/component/QZRegistBehaviour.h"

#include "frame/core/object/ObjectRegistor.h"

namespace qz {

bool QZRegistBehaviour::CanRegister() const {
    return GetType().FindMark<ObjectRegistAttribute>() && ObjectRegistor::CmdObjsResistor();
}

void QZRegistBehaviour::RegisterToObjectRegistor() {
    if (!CanRegister()) return;
    registerState = true;
    ObjectRegistor::CmdObjsResistor()->AddInstance(this);
}

void QZRegistBehaviour::UnRegisterFromObjectRegistor() {
    if (!registerState || !CanRegister()) return;
    registerState = false;
    ObjectRegistorEntry& registry = *ObjectRegistor::CmdObjsResistor();
    if (registry.GetInstance<QZRegistBehaviour>(GetType().Name()) == this) registry.RemoveInstance(this);
}

void QZRegistBehaviour::Awake() {
    QZBehaviour::Awake();
    RegisterToObjectRegistor();
}

void QZRegistBehaviour::OnDestroy() {
    UnRegisterFromObjectRegistor();
    QZBehaviour::OnDestroy();
}

}  // namespace qz
