/*
 * The default start-up coroutines; BindService ends at once unless a subclass overrides it.
 */
#include "frame/core/service/ServiceBehaviour.h"

namespace qz {

Routine ServiceBehaviour::Initialize() {
    Initializing();
    co_yield BindService();
}

Routine ServiceBehaviour::BindService() {
    co_return;
}

}  // namespace qz
