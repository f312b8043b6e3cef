/*
 * Makes canvases flash by driving the alpha of their groups. Switching the check on adds a
 * listener that runs before canvases render and puts a marker on each canvas found. The listener
 * starts a marker's blink when a graphic of its canvas has moved, and the marker's Update then
 * plays one step per call. Switching off destroys the markers and removes the listener.
 */
#include "debug/profiler/CanvasChecker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/graphics/Graphic.h"
#include "runtime/Immortal.h"

namespace qz {

using namespace engine;

void CanvasTesterImage::StartBlink() {
    if (tipUpdate != 0) return;
    group_ = GetGameObject()->GetComponent<CanvasGroup>();
    // Remembered as added only when the object had no group, so OnDestroy leaves a canvas's own
    // group in place.
    if (!group_) group_ = addedGroup = GetGameObject()->AddComponent<CanvasGroup>();
    earlierAlpha_ = group_->Alpha();
    tipUpdate = 1;
}

void CanvasTesterImage::Update() {
    if (tipUpdate == 0) return;
    if (!group_) {
        tipUpdate = 0;
        return;
    }
    if (tipUpdate > kBlinkSteps) return EndBlink();
    group_->SetAlpha(tipUpdate % 2 == 1 ? 1.f : 0.f);
    ++tipUpdate;
}

void CanvasTesterImage::EndBlink() {
    // The canvas's own alpha comes back, whatever the blink showed last.
    if (group_) group_->SetAlpha(earlierAlpha_);
    tipUpdate = 0;
}

void CanvasTesterImage::OnDestroy() {
    // A marker removed in mid-blink, say at alpha 0, would otherwise leave its canvas invisible.
    if (tipUpdate != 0) EndBlink();
    if (addedGroup) DestroyImmediate(addedGroup);
}

CanvasChecker& CanvasChecker::Shared() {
    static Immortal<CanvasChecker> checker;
    return *checker;
}

void CanvasChecker::enableCanvasCheck(const Ref<Canvas>& ignore) {
    // Starting from the off state keeps a second call from leaving the earlier markers behind.
    disableCanvasCheck();
    CanvasUpdate::WillRenderCanvases().Add(listener_);
    listening_ = true;
    allCanvasCheck.emplace();
    for (const Ref<Canvas>& canvas : GameObject::FindComponents<Canvas>()) {
        if (canvas == ignore) continue;
        allCanvasCheck->push_back(canvas->GetGameObject()->AddComponent<CanvasTesterImage>());
    }
}

void CanvasChecker::disableCanvasCheck() {
    if (allCanvasCheck) {
        for (const Ref<CanvasTesterImage>& marker : *allCanvasCheck) {
            if (marker) DestroyImmediate(marker);
        }
    }
    allCanvasCheck.reset();
    if (listening_) CanvasUpdate::WillRenderCanvases().Remove(listener_);
    listening_ = false;
}

void CanvasChecker::BeforeCanvasesRender() {
    for (const Ref<Canvas>& canvas : GameObject::FindComponents<Canvas>()) {
        const Ref<CanvasTesterImage> marker = canvas->GetGameObject()->GetComponent<CanvasTesterImage>();
        if (!marker) continue;
        renderers_ = canvas->GetComponentsInChildren<CanvasRenderer>();
        for (const Ref<CanvasRenderer>& renderer : renderers_) {
            const Ref<Graphic> graphic = renderer->GetGameObject()->GetComponent<Graphic>();
            // The search also reaches graphics of canvases nested in this one; comparing the
            // canvas keeps them from making the outer one blink.
            if (renderer->HasMoved() && graphic && graphic->GetCanvas() == canvas) {
                marker->StartBlink();
                break;
            }
        }
    }
    renderers_.clear();
}

}  // namespace qz
