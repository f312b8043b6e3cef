#pragma once

#include <map>
#include <optional>

#include "engine/scene/GameObject.h"

namespace qz {

enum class SpecialScreenType { Unknow, Normal, iPhone_X, iPhone_XS, iPhone_XS_MAX, NotAdapter, ReservedNotch };
QZ_ENUM(SpecialScreenType, "QZFrame.SpecialScreenType", Unknow, Normal, iPhone_X, iPhone_XS, iPhone_XS_MAX, NotAdapter,
        ReservedNotch)

enum class ScreenAdapterUpdateType { Awake, OnEnable, Start };
QZ_ENUM(ScreenAdapterUpdateType, "QZFrame.ScreenAdapterUpdateType", Awake, OnEnable, Start)

/// The insets at the left or top edge and at the right or bottom edge, in screen pixels.
struct SafeArea {
    QZ_STRUCT(SafeArea, "QZFrame.SafeArea")

    bool operator==(const SafeArea&) const = default;
    std::string ToString() const;

    float leftTop = 0;
    float rightBottom = 0;
};

/// Base of the components that fit the interface to a notched screen. Each adapts when it is created, when the screen
/// type is switched and, if chosen, when it is enabled or starts; never because the screen's size changes.
class SpecialScreenAdapter : public engine::Script {
    QZ_TYPE(SpecialScreenAdapter, engine::Script, "QZFrame.SpecialScreenAdapter")

public:
    static constexpr const char* node_screen_masks = "screen_masks";
    static constexpr int maxOffset = 90;

    static void Describe(TypeBuilder<SpecialScreenAdapter>& type);

    static SpecialScreenType GetScreenType();
    static SpecialScreenType GetScreenTypeFromSystem();
    /// A new type is applied by every adapter on an active object.
    static void SetScreenType(SpecialScreenType type);
    /// Also shows the type's mask, among those below the debug menu's "screen_masks", and until the type is switched
    /// again the screen has the notch that the mask draws, unless its own is deeper.
    static void SetScreenTypeByDebugCanvas(const Ref<engine::Component>& canvas, SpecialScreenType type);
    /// The larger of the two insets along the edges that a notch may lie on, for both edges: left and right on a
    /// landscape screen, top and bottom on a portrait one. Measured once; a notch tried from the debug menu
    /// overrides it.
    static SafeArea GetScreenSafeArea();

    /// The insets of known screens, for game code; the adapters do not consult them.
    static std::map<SpecialScreenType, SafeArea>& config();
    static void initConfig(SpecialScreenType type, SafeArea area) { config()[type] = area; }
    static void initScreenConfig();

    SpecialScreenType fullScreenAdapterType = SpecialScreenType::ReservedNotch;
    ScreenAdapterUpdateType fullScreenAdapterUpdate = ScreenAdapterUpdateType::Awake;

    void AdaptScreen() { ProcessSpecialScreen(GetScreenType(), GetScreenSafeArea()); }
    virtual void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) = 0;

protected:
    /// 19.5:9, the shape of a notched screen.
    static constexpr float kNotchedAspect = 2.1666667f;

    void Awake() override { AdaptScreen(); }
    void OnEnable() override;
    void Start() override;

private:
    static inline SafeArea screenSafeArea;
    static inline std::optional<SafeArea> simulatedSafeArea;
    static inline bool initSafeArea = false;
    static inline SpecialScreenType _screenType = SpecialScreenType::Unknow;
};

}  // namespace qz
