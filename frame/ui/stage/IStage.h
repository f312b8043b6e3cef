#pragma once

#include "runtime/Reflection.h"
#include "runtime/Routine.h"

namespace qz {

/// The root of one screen of the application, as the stage runner drives it.
class IStage {
    QZ_INTERFACE(IStage, "QZFrame.IStage")

    /// The runner lets the stage enter once this is true.
    virtual bool Stage_Loaded() const = 0;
    /// Called with the stage's name right after its creation.
    virtual void BindLuaType(const std::string& luaType) = 0;
    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    /// Builds the content, while the stage is invisible and takes no input.
    virtual Routine LoadStage() = 0;
    virtual void setEventEnable(bool enable) = 0;
    /// Gives back what the stage holds, once it has been replaced.
    virtual void Release() = 0;
    /// Seconds from being shown to the unload of unused assets; negative for no unload.
    virtual float UnloadDelay() const = 0;
};

using StageCallback = Delegate<void(const Ref<IStage>&)>;

/// Describes a stage, for game code that keeps a table of them.
struct StageDescriptor {
    int SceneId = 0;
    std::string SceneName;
};

}  // namespace qz
