#pragma once

#include <unordered_set>

#include "debug/menu/DebugCanvas.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "runtime/OrderedMap.h"

namespace qz {

namespace engine {
class CanvasRenderer;
class Material;
class Renderer;
}  // namespace engine

/// The menu's overdraw view: while its toggle is on, every material of the scene is replaced by one that shows how
/// often each pixel is drawn, and the label counts the distinct materials that were replaced.
class ProfilerItemOverdrawChecker : public BuiltinItem {
    QZ_TYPE(ProfilerItemOverdrawChecker, BuiltinItem, "QZDebug.ProfilerItemOverdrawChecker")

public:
    static void Describe(TypeBuilder<ProfilerItemOverdrawChecker>& type);

    Ref<engine::Text> getTextComponent() override { return text; }

    /// The number of distinct materials replaced.
    int ApplySettings();
    void revertSettings();
    /// The copy of `matRender` for a render queue, made once.
    std::shared_ptr<engine::Material> OverdrawMaterial(int queue);

    Ref<engine::Toggle> tog;
    Ref<engine::Text> text;
    std::shared_ptr<engine::Material> matRender;
    std::shared_ptr<engine::Material> matUI;

    std::string itemName;
    Ref<engine::Camera> savedCamera;
    engine::Color savedColor;
    engine::ClearMode savedFlag = engine::ClearMode::Color;
    OrderedMap<Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>> savedRenderMats;
    OrderedMap<Ref<engine::CanvasRenderer>, std::shared_ptr<engine::Material>> savedUIMats;
    OrderedMap<int, std::shared_ptr<engine::Material>> overdrawMats;
    std::unordered_set<std::shared_ptr<engine::Material>> matSetCache;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggle(bool on);
};

/// The menu's canvas-rebuild blinker: while its toggle is on, a canvas blinks whenever one of its graphics moved.
/// It goes on blinking after the menu has closed.
class ProfilerItemCanvasChecker : public BuiltinItem {
    QZ_TYPE(ProfilerItemCanvasChecker, BuiltinItem, "QZDebug.ProfilerItemCanvasChecker")

public:
    static void Describe(TypeBuilder<ProfilerItemCanvasChecker>& type);

    Ref<engine::Text> getTextComponent() override;

    Ref<engine::Toggle> tog_canvas;

    // A static interface blinks only when it changes, so switching the blinker says what to look for.
    static constexpr const char* kCanvasCheckOnTip = "Canvas重建检测已开启：界面重建时它的Canvas会闪烁";
    static constexpr const char* kCanvasCheckOffTip = "Canvas重建检测已关闭";

protected:
    void Start() override;

private:
    void OnToggle(bool on);
};

}  // namespace qz
