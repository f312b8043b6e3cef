#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace qz {

namespace engine {
class Canvas;
class Graphic;
class Renderer;
class RenderTexture;
}  // namespace engine

class CanvasChecker;

/// The enabled flags of a set of components, taken when it is made and put back when it goes: each component that
/// still exists gets its own earlier flag, whatever happened in between.
class EnabledFlags {
public:
    template <std::derived_from<engine::Behaviour> T>
    explicit EnabledFlags(const std::vector<Ref<T>>& components) {
        for (const Ref<T>& component : components) {
            if (component) saved_.emplace_back(component, component->Enabled());
        }
    }
    EnabledFlags(const EnabledFlags&) = delete;
    EnabledFlags& operator=(const EnabledFlags&) = delete;
    ~EnabledFlags() { Restore(); }

    void SetAll(bool enabled) const;
    void Restore() const;

private:
    std::vector<std::pair<Ref<engine::Behaviour>, bool>> saved_;
};

/// Measures what a set of 3D renderers or of interface graphics costs to draw: the cameras that see them render into
/// an off-screen target many times, once with all of them off and once with only the set on, and the difference of
/// the mean times is the cost. It all happens within the call, and every switch is put back afterwards.
class SceneProfiler {
public:
    /// Seconds. The interface is off while measuring.
    static double dumpRender(const std::vector<Ref<engine::Renderer>>& renderers,
                             const std::shared_ptr<engine::RenderTexture>& target, int times);
    /// The sum; each set's cost is appended to `results`.
    static double dumpRenders(const std::vector<std::vector<Ref<engine::Renderer>>>& sets,
                              const std::shared_ptr<engine::RenderTexture>& target, int times,
                              std::vector<double>& results);
    /// Seconds. The 3D renderers are off while measuring.
    static double dumpUI(const std::vector<Ref<engine::Graphic>>& graphics,
                         const std::shared_ptr<engine::RenderTexture>& target, int times);
    static double dumpUIs(const std::vector<std::vector<Ref<engine::Graphic>>>& sets,
                          const std::shared_ptr<engine::RenderTexture>& target, int times,
                          std::vector<double>& results);

    /// Ascending depth: -1, 0 or 1.
    static int CameraOrder(const Ref<engine::Camera>& a, const Ref<engine::Camera>& b);
    template <class List, class F>
    static void each(const List& list, F action) {
        for (const auto& element : list) action(element);
    }

    /// The canvas-rebuild blinker, with a state of its own.
    static void enableCanvasCheck(const Ref<engine::Canvas>& ignore);
    static void disableCanvasCheck();

    static double processRender(const std::vector<Ref<engine::Renderer>>& renderers,
                                const std::shared_ptr<engine::RenderTexture>& target, int times);
    static double processUI(const std::vector<Ref<engine::Graphic>>& graphics,
                            const std::shared_ptr<engine::RenderTexture>& target, int times);
    /// The mean seconds of one round over the cameras, each drawn and waited for.
    static double processRenderTest(int times, const std::vector<Ref<engine::Camera>>& cameras);

private:
    /// The measurement runs with every canvas off, or with every 3D renderer off; each gets its own switch back.
    static double executeForRender(const Delegate<double()>& measure);
    static double executeForUI(const Delegate<double()>& measure);
    static CanvasChecker& OwnChecker();
};

}  // namespace qz
