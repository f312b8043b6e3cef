/*
 * Shows pooled effects at taps. Each frame Update first moves expired copies to the pool, then
 * calls ShowAt for each new press, which reuses a pooled copy or clones the template. ShowAt
 * writes the start time into the copy's name and Update parses it back, so both must keep the same
 * text form.
 */
#include "widgets/misc/ScreenTapFX.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"

namespace qz {

using namespace engine;

void ScreenTapFX::Describe(TypeBuilder<ScreenTapFX>& type) {
    type.Field("fxSample", &ScreenTapFX::fxSample);
    type.Field("fxLifeTime", &ScreenTapFX::fxLifeTime);
    type.Field("fxContainer", &ScreenTapFX::fxContainer);
    type.Field("fxRenderCamera", &ScreenTapFX::fxRenderCamera);
}

void ScreenTapFX::Awake() {
    if (!fxSample) {
        Console::Error("没有找到屏幕特效");
        // Keeps Update from running, so ShowAt cannot be reached without a template to clone.
        SetEnabled(false);
        return;
    }
    fxSample->SetActive(false);
}

void ScreenTapFX::Update() {
    const auto now = static_cast<float>(Time::Scaled());
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (int i = CountOf(activatedFXList) - 1; i >= 0; --i) {
        const Ref<GameObject> copy = activatedFXList[i];
        // A copy that someone destroyed or renamed is dropped rather than kept on the screen.
        const float start = copy ? TryParse<float>(copy->Name()).value_or(0.f) : 0.f;
        // With a lifetime of 2, a copy named "10" stays through time 12. An unreadable name counts
        // as start 0.
        if (copy && now - start <= fxLifeTime) continue;
        if (copy) {
            copy->SetActive(false);
            pool.push_back(copy);
        }
        activatedFXList.erase(activatedFXList.begin() + i);
    }
    const Platform platform = Application::Get().platform;
    if (platform == Platform::Android || platform == Platform::IOS) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) ShowAt(touch.position);
        }
    } else if (Input::GetMouseButtonDown(0)) {
        ShowAt(Input::MousePosition());
    }
}

void ScreenTapFX::ShowAt(Vector2 screenPoint) {
    Ref<GameObject> copy;
    // Pooled copies may have been destroyed meanwhile, so empty references are skipped until a
    // live one turns up.
    while (!copy && !pool.empty()) {
        copy = pool.front();
        pool.pop_front();
    }
    if (!copy) copy = Instantiate(fxSample);
    copy->SetName(ToText(static_cast<float>(Time::Scaled())));
    activatedFXList.push_back(copy);
    Vector2 local;
    if (fxContainer) {
        // A point that cannot be mapped falls back to (0, 0) in the container.
        local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*fxContainer, screenPoint, fxRenderCamera)
                    .value_or(Vector2());
        copy->GetTransform()->SetParent(fxContainer, false);
    }
    if (const Ref<RectTransform> rect = copy->GetTransform()->AsRect(); rect) {
        rect->SetAnchoredPosition3D({local, 0});
    } else {
        copy->GetTransform()->SetLocalPosition({local, 0});
    }
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
}

}  // namespace qz
