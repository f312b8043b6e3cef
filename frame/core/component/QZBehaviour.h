#pragma once

#include "engine/scene/GameObject.h"
#include "frame/core/object/IReleaseList.h"

namespace qz {

class CCFiniteTimeAction;
class CCNode;
class CCNodeRGBA;

/// Base of the framework's components. It binds marked members when it is created, and releases what is on its
/// release list when it is destroyed. An override of Awake or OnDestroy calls the base.
class QZBehaviour : public engine::Script, public IReleaseList {
    QZ_TYPE(QZBehaviour, engine::Script, "QZFrame.QZBehaviour", IReleaseList)

public:
    /// For callbacks that come late.
    bool Destroyed = false;

    /// The object's name, then "[Destroyed]" and, unless active and enabled, "[false]".
    std::string ToString() const override;

    /// In a class marked EnableAttributeBinding, fills the members marked BindObject and wires the methods marked
    /// with control events. Throws when a named child or its control is missing.
    void BindObjectsAndEvents();

    /// Runs the action on a new node of the object. The node goes when the action ends or, with `isloop`, when this
    /// component is destroyed; `isloop` does not repeat the action. Fades and tints need the RGBA form.
    std::shared_ptr<CCNode> RunAction(const Ref<engine::GameObject>& obj, std::shared_ptr<CCFiniteTimeAction> ccAction,
                                      bool isloop = false);
    std::shared_ptr<CCNodeRGBA> RunActionRGBA(const Ref<engine::GameObject>& obj,
                                              std::shared_ptr<CCFiniteTimeAction> ccAction, bool isloop = false);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qz
