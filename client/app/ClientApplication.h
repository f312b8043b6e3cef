#pragma once

#include "frame/core/app/QZApplication.h"

namespace qz {

/// The application component of the first scene. It takes the client system manager of its own object, which in the
/// first scene is the launcher's.
class ClientApplication : public QZApplication {
    QZ_TYPE(ClientApplication, QZApplication, "QZClient.ClientApplication")

protected:
    void Awake() override;
};

}  // namespace qz
