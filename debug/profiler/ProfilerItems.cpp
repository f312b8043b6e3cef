/*
 * Runs two toggles of the debug menu. The overdraw toggle saves one camera's background and the
 * materials in use, swaps in overdraw materials and writes the count of replaced ones under its
 * label; switching it off or destroying the item puts the saved state back. The canvas toggle
 * holds no check state itself: it closes the menu, switches the shared CanvasChecker and shows a
 * tip.
 */
#include "debug/profiler/ProfilerItems.h"

#include "debug/menu/DebugCanvas.h"
#include "debug/profiler/CanvasChecker.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "runtime/Numeric.h"
#include "runtime/StableSort.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

void ProfilerItemOverdrawChecker::Describe(TypeBuilder<ProfilerItemOverdrawChecker>& type) {
    type.Field("tog", &ProfilerItemOverdrawChecker::tog);
    type.Field("text", &ProfilerItemOverdrawChecker::text);
    type.Field("matRender", &ProfilerItemOverdrawChecker::matRender);
    type.Field("matUI", &ProfilerItemOverdrawChecker::matUI);
}

void ProfilerItemOverdrawChecker::Start() {
    // OnToggle builds the label from this plain name each time, so a count of 12 shows as the
    // name, a line break and 12, and earlier counts never pile up.
    if (text) itemName = text->GetText();
    if (tog) tog->onValueChanged.Add({this, &ProfilerItemOverdrawChecker::OnToggle});
}

void ProfilerItemOverdrawChecker::OnToggle(bool on) {
    if (on) {
        const int count = ApplySettings();
        if (text) text->SetText(itemName + "\n" + ToText(count));
    } else {
        revertSettings();
        if (text) text->SetText(itemName);
    }
}

// Materials with the same queue share one copy: two at queue 2000 both get the copy made for 2000,
// which keeps their place in the queue order. The result is null while `matRender` is not set, and
// that null is not cached.
std::shared_ptr<Material> ProfilerItemOverdrawChecker::OverdrawMaterial(int queue) {
    if (const std::shared_ptr<Material>* made = overdrawMats.Find(queue)) return *made;
    if (!matRender) return nullptr;
    const std::shared_ptr<Material> copy = matRender->Clone();
    copy->renderQueue = queue;
    overdrawMats.Set(queue, copy);
    return copy;
}

int ProfilerItemOverdrawChecker::ApplySettings() {
    std::vector<Ref<Camera>> cameras = GameObject::FindComponents<Camera>();
    StableSort(cameras, [](const Ref<Camera>& a, const Ref<Camera>& b) {
        // The depth gap is scaled by 1000 and cut to an integer: a gap of 0.0005 gives 0 and
        // counts as equal, while -0.25 gives -250 and puts `a` first.
        return Truncate<int>((a->depth - b->depth) * 1000) < 0;
    });
    // A scene may have no camera at all.
    if (!cameras.empty() && !savedCamera) {
        savedCamera = cameras.front();
        savedColor = savedCamera->backgroundColor;
        savedFlag = savedCamera->clearMode;
        savedCamera->clearMode = ClearMode::Color;
        savedCamera->backgroundColor = {0, 0, 0, 1};
    }
    matSetCache.clear();
    savedRenderMats.Clear();
    savedUIMats.Clear();

    for (const Ref<Renderer>& renderer : GameObject::FindComponents<Renderer>()) {
        savedRenderMats.Set(renderer, renderer->sharedMaterials);
        for (std::shared_ptr<Material>& material : renderer->sharedMaterials) {
            // An empty slot stays empty.
            if (!material) continue;
            // The originals are counted, not the slots or the copies: slots holding A, A and B add
            // two entries, even if one overdraw copy serves all three.
            matSetCache.insert(material);
            material = OverdrawMaterial(material->EffectiveQueue());
        }
    }
    const Ref<Graphic> own = tog ? tog->TargetGraphic() : nullptr;
    const Ref<Canvas> menuCanvas = own ? own->GetCanvas() : nullptr;
    for (const Ref<Graphic>& graphic : GameObject::FindComponents<Graphic>()) {
        // Graphics on the toggle's own canvas keep their materials, so the menu looks as before
        // while the view is on.
        if (graphic->GetCanvas() == menuCanvas) continue;
        const Ref<CanvasRenderer> renderer = graphic->GetCanvasRenderer();
        if (!renderer || !renderer->GetMaterial()) continue;
        savedUIMats.Set(renderer, renderer->GetMaterial());
        matSetCache.insert(renderer->GetMaterial());
        renderer->SetMaterial(matUI, renderer->GetTexture());
    }
    return static_cast<int>(matSetCache.size());
}

// With nothing saved this changes nothing, so OnDestroy may call it whether the view is on or off.
// The overdraw copies stay cached for the next time the toggle is switched on.
void ProfilerItemOverdrawChecker::revertSettings() {
    if (savedCamera) {
        savedCamera->backgroundColor = savedColor;
        savedCamera->clearMode = savedFlag;
    }
    savedCamera = nullptr;
    for (const auto& [renderer, materials] : savedRenderMats) {
        if (renderer) renderer->sharedMaterials = materials;
    }
    for (const auto& [renderer, material] : savedUIMats) {
        // The renderer's present texture is passed along, so a texture changed while the view was
        // on is kept.
        if (renderer) renderer->SetMaterial(material, renderer->GetTexture());
    }
    savedRenderMats.Clear();
    savedUIMats.Clear();
}

void ProfilerItemOverdrawChecker::OnDestroy() {
    // An item destroyed with its toggle on would otherwise leave the scene drawn with the overdraw
    // materials.
    revertSettings();
    overdrawMats.Clear();
}

void ProfilerItemCanvasChecker::Describe(TypeBuilder<ProfilerItemCanvasChecker>& type) {
    type.Field("tog_canvas", &ProfilerItemCanvasChecker::tog_canvas);
}

Ref<Text> ProfilerItemCanvasChecker::getTextComponent() {
    return tog_canvas ? tog_canvas->GetGameObject()->GetComponentInChildren<Text>(true) : nullptr;
}

void ProfilerItemCanvasChecker::Start() {
    if (!tog_canvas) return;
    // The blinker outlives the menu: a menu opened again shows whether it is still on.
    tog_canvas->SetIsOnWithoutNotify(CanvasChecker::Shared().IsOn());
    // Added only after the toggle shows the present state, since OnToggle would close the menu
    // that was just opened.
    tog_canvas->onValueChanged.Add({this, &ProfilerItemCanvasChecker::OnToggle});
}

void ProfilerItemCanvasChecker::OnToggle(bool on) {
    // The menu makes way for the interface that is to blink, and for the tip below the overlay.
    if (const Ref<DebugCanvas> menu = GetGameObject()->GetComponentInParent<DebugCanvas>(true)) menu->CloseMenu();
    if (on) {
        CanvasChecker::Shared().enableCanvasCheck(GetGameObject()->GetComponentInParent<Canvas>());
        UIOverlay::Instance().ShowCommonTips(kCanvasCheckOnTip);
    } else {
        CanvasChecker::Shared().disableCanvasCheck();
        UIOverlay::Instance().ShowCommonTips(kCanvasCheckOffTip);
    }
}

}  // namespace qz
