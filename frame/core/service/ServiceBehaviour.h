#pragma once

#include "frame/core/component/QZBehaviour.h"
#include "frame/core/service/Services.h"

namespace qz {

/// Base of the services that are components on the system manager's object.
class ServiceBehaviour : public QZBehaviour {
    QZ_TYPE(ServiceBehaviour, QZBehaviour, "QZFrame.ServiceBehaviour")

public:
    /// The start-up that the system manager waits for: Initializing, then BindService.
    virtual Routine Initialize();

protected:
    virtual void Initializing() {}
    /// Where a service registers itself and does whatever takes frames.
    virtual Routine BindService();
};

}  // namespace qz
