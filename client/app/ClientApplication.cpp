#include "client/app/ClientApplication.h"

#include "client/app/ClientGameSystem.h"

namespace qz {

void ClientApplication::Awake() {
    QZApplication::Awake();
    // Errors and assertions carry the native stack trace on the console, and other messages none, which is what the
    // client wants outside an editor; so there is nothing to set here.
    CreateSystemManager<ClientGameSystem>();
}

}  // namespace qz
