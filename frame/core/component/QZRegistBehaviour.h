#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// A component that is in the command registry while it lives, if its class is marked ObjectRegistAttribute.
class QZRegistBehaviour : public QZBehaviour {
    QZ_TYPE(QZRegistBehaviour, QZBehaviour, "QZFrame.QZRegistBehaviour")

public:
    bool registerState = false;

    void RegisterToObjectRegistor();
    /// Leaves the entry alone when a newer component of the class has taken it over.
    void UnRegisterFromObjectRegistor();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool CanRegister() const;
};

}  // namespace qz
