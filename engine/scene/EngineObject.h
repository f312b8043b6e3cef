#pragma once

#include "runtime/Reflection.h"

namespace qz::engine {

/// Base of scene objects, components and assets: it has a name and can be destroyed. A loading thread may make and
/// fill an asset before the main thread sees it; everything else is main thread only.
class EngineObject : public Object {
    QZ_TYPE(EngineObject, Object, "Engine.Object")

public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    /// Unique in the process.
    int InstanceId() const { return instanceId_; }
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    /// "Name (Full.TypeName)".
    std::string ToString() const override;

protected:
    EngineObject();

    /// Ends the object: lets go of what it holds and calls MarkDestroyed.
    virtual void DestroyNow() { MarkDestroyed(); }

private:
    friend void DestroyImmediate(const Ref<EngineObject>& object);

    std::string name_;
    int instanceId_;
};

/// Destroys the object at the end of this frame, or of the first one after `delay` scaled seconds. Until then it
/// is live. Both forms ignore an object that is not live.
void Destroy(const Ref<EngineObject>& object, float delay = 0);
/// Destroys it inside the call. Its memory lasts to the end of the frame, so a callback may destroy its own object.
void DestroyImmediate(const Ref<EngineObject>& object);

}  // namespace qz::engine
