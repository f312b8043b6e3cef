/*
 * Works out which kind of screen the device has and how deep its insets are, and passes both to
 * the adapters. Type and insets are found on first demand and then kept in static state shared by
 * all adapters. SetScreenType replaces the type and runs the adapters on the spot. The debug menu
 * goes the same way, but first puts simulated insets in front of the measured ones.
 */
#include "frame/ui/screen/SpecialScreenAdapter.h"

#include "debug/menu/DebugCanvas.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Toggle.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

using enum SpecialScreenType;

constexpr std::pair<std::string_view, SpecialScreenType> kNotchedModels[] = {
    {"iPhone10,3", iPhone_X},      {"iPhone10,6", iPhone_X},      {"iPhone11,2", iPhone_XS},
    {"iPhone11,4", iPhone_XS_MAX}, {"iPhone11,6", iPhone_XS_MAX},
};

// The first inset is the left or top one, the second the right or bottom one. A stored notch
// height above 0 replaces the first, but the second still wins if it is larger.
SafeArea MeasureSafeArea() {
    const engine::Screen& screen = engine::Screen::Get();
    const engine::Rect area = screen.SafeArea();
    const int notch = InstanceManager::GetController<StorageController>()->getInt(StorageModel::KEY_NOTCH_HEIGHT);
    // A notch lies along a short edge: at the left or right of a landscape screen, at the top or bottom of a
    // portrait one.
    const bool portrait = screen.Height() > screen.Width();
    // The area's y counts from the bottom, so the top inset is what remains above it: on a screen
    // 2436 high, an area with y 102 and height 2202 leaves 132 at the top and 102 at the bottom,
    // and both insets become 132.
    const float first = portrait ? screen.Size().y - area.y - area.height : area.x;
    const float second = portrait ? area.y : screen.Size().x - area.x - area.width;
    const float inset = std::max(notch > 0 ? static_cast<float>(notch) : first, second);
    return {inset, inset};
}

/// How far the shown mask of a notch reaches into the screen from its edge, in pixels; none when no mask shows.
std::optional<float> MaskDepth(const engine::Transform& masks) {
    // The first visible mask with a rect decides; the rest are not looked at.
    for (const Ref<engine::Transform>& mask : masks.Children()) {
        const Ref<engine::RectTransform> rect = mask->GetGameObject()->GetComponent<engine::RectTransform>();
        if (!rect || !mask->GetGameObject()->ActiveInHierarchy()) continue;
        const Ref<engine::Canvas> canvas = mask->GetGameObject()->GetComponentInParent<engine::Canvas>();
        const Ref<engine::Camera> camera = canvas && !canvas->IsOverlay() ? canvas->WorldCamera() : nullptr;
        const auto corners = rect->WorldCorners();
        return std::abs(engine::RectTransformUtility::WorldToScreenPoint(camera, corners[1]).y -
                        engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).y);
    }
    return std::nullopt;
}

/// The debug menu's toggles that try the layout of a notched screen, added each time the menu opens.
void AddDebugToggles(DebugCanvas& menu) {
    // The toggles' callbacks run after this call has returned, so they capture a Ref and not the
    // parameter.
    const Ref<DebugCanvas> canvas(&menu);
    for (const auto& [path, type] : {std::pair{"适配/iPhone X", iPhone_X}, {"适配/iPhone XS MAX", iPhone_XS_MAX}}) {
        // Switching a toggle off selects Normal, not the type detected from the device.
        menu.AddDebugToggle(path, SpecialScreenAdapter::GetScreenType() == type, [canvas, type](bool on) {
            if (canvas) SpecialScreenAdapter::SetScreenTypeByDebugCanvas(canvas, on ? type : Normal);
        });
    }
}

/// Once, when the class is first used.
void RegisterDebugItems() {
    // The initializer of a local static runs once, so the handler is added a single time although
    // both GetScreenType and SetScreenType call this.
    static const bool registered = (DebugCanvas::addOpenHandler(&AddDebugToggles), true);
    (void)registered;
}

}  // namespace

std::string SafeArea::ToString() const {
    return Format("[SafeArea] leftTop {0}, rightBottom {1}", leftTop, rightBottom);
}

void SpecialScreenAdapter::Describe(TypeBuilder<SpecialScreenAdapter>& type) {
    type.Field("fullScreenAdapterType", &SpecialScreenAdapter::fullScreenAdapterType);
    type.Field("fullScreenAdapterUpdate", &SpecialScreenAdapter::fullScreenAdapterUpdate);
}

SpecialScreenType SpecialScreenAdapter::GetScreenType() {
    RegisterDebugItems();
    // Unknow means not yet determined; setting it through SetScreenType makes the next call here
    // detect the type again.
    if (_screenType == Unknow) _screenType = GetScreenTypeFromSystem();
    return _screenType;
}

SpecialScreenType SpecialScreenAdapter::GetScreenTypeFromSystem() {
    for (const auto& [model, type] : kNotchedModels) {
        // The table's entry need only occur somewhere in the device's model string. A model that
        // matches none counts as Normal.
        if (engine::Device::Get().model.find(model) != std::string::npos) return type;
    }
    return Normal;
}

void SpecialScreenAdapter::SetScreenType(SpecialScreenType type) {
    RegisterDebugItems();
    // Setting the type already in force ends here, and no adapter runs.
    if (std::exchange(_screenType, type) == type) return;
    for (const auto& adapter : engine::GameObject::FindComponents<SpecialScreenAdapter>()) {
        if (adapter) adapter->ProcessSpecialScreen(type, GetScreenSafeArea());
    }
}

void SpecialScreenAdapter::SetScreenTypeByDebugCanvas(const Ref<engine::Component>& canvas, SpecialScreenType type) {
    // Cleared first, so that GetScreenSafeArea below returns the device's own insets and not those
    // of the mask tried before.
    simulatedSafeArea.reset();
    if (const auto masks = canvas->GetTransform()->Find(node_screen_masks)) {
        // Loops over a copy of the list, so that changes to the children during activation cannot
        // disturb the iteration.
        for (const auto& mask : std::vector(masks->Children())) {
            mask->GetGameObject()->SetActive(mask->Name() == ToText(type));
        }
        // The screen being tried has the notch that its mask draws, as a device with one would report it.
        if (const std::optional<float> depth = MaskDepth(*masks)) {
            const SafeArea device = GetScreenSafeArea();
            // A mask 132 deep on a device without insets gives 132 at both edges; on a device with
            // insets of 140 it gives 140.
            const float inset = std::max({*depth, device.leftTop, device.rightBottom});
            simulatedSafeArea = SafeArea{inset, inset};
        }
    }
    // Comes last, because the adapters it runs read the simulated insets.
    SetScreenType(type);
}

SafeArea SpecialScreenAdapter::GetScreenSafeArea() {
    if (simulatedSafeArea) return *simulatedSafeArea;
    // The flag, not the value, tells whether the measurement was made, since insets of 0 are a
    // valid result.
    if (!initSafeArea) screenSafeArea = MeasureSafeArea();
    initSafeArea = true;
    return screenSafeArea;
}

std::map<SpecialScreenType, SafeArea>& SpecialScreenAdapter::config() {
    static Immortal<std::map<SpecialScreenType, SafeArea>> areas;
    return *areas;
}

void SpecialScreenAdapter::initScreenConfig() {
    for (const SpecialScreenType type : {iPhone_X, iPhone_XS, iPhone_XS_MAX}) initConfig(type, {61, 0});
}

void SpecialScreenAdapter::OnEnable() {
    // Awake has already adapted whatever this setting says, so this is a further pass, repeated
    // each time the component is enabled.
    if (fullScreenAdapterUpdate == ScreenAdapterUpdateType::OnEnable) AdaptScreen();
}

void SpecialScreenAdapter::Start() {
    if (fullScreenAdapterUpdate == ScreenAdapterUpdateType::Start) AdaptScreen();
}

}  // namespace qz
