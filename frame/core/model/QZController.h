#pragma once

#include "frame/core/binding/BindingOwner.h"

namespace qz {

/// Base of the controllers, which InstanceManager::GetController makes and keeps. Its marked methods are bound in
/// OnConstructed; a subclass that binds by calls does so in its override, after calling the base. The routines that it
/// binds run on the system manager, and so outlast the controller's disposal.
class QZController : public Object, public virtual IObject, public BindingOwner {
    QZ_TYPE(QZController, Object, "QZFrame.QZController", IObject)

public:
    QZController();

    bool IsDisposed() const override { return isDisposed_; }
    /// Drops every binding and every listener that the controller has in the event centre.
    void Dispose() override;

protected:
    void OnConstructed() override;

private:
    bool isDisposed_ = false;
};

}  // namespace qz
