/*
 * Numbers engine objects and destroys them, either queued in the World or at once.
 */
#include "engine/scene/EngineObject.h"

#include <atomic>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace qz::engine {
namespace {

// Atomic because a loading thread may construct assets too.
std::atomic<int> lastInstanceId = 0;

}  // namespace

EngineObject::EngineObject() : instanceId_(++lastInstanceId) {}

std::string EngineObject::ToString() const {
    return Name() + " (" + GetType().FullName() + ")";
}

void Destroy(const Ref<EngineObject>& object, float delay) {
    if (object) World::Get().doomed.push_back({object, Time::Scaled() + delay});
}

void DestroyImmediate(const Ref<EngineObject>& object) {
    if (!object) return;
    // Held before DestroyNow, so that the object outlives its own callbacks.
    World::Get().remains.push_back(object.Lock());
    object->DestroyNow();
}

}  // namespace qz::engine
