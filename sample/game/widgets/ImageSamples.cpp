/*
 * Runs a guide of one step: a button switches a shade on, and a tap on the target switches it off
 * again. Whether the shade is active is the only record of the guide being on, and both the
 * target's handler and LateUpdate go by it. While it is on, its rectangle is compared with the
 * root canvas in each frame and moved when they differ. Start looks up the objects that are not
 * set before it attaches handlers to them.
 */
#include "sample/game/widgets/ImageSamples.h"

#include "engine/ui/canvas/Canvas.h"
#include "sample/game/widgets/SampleCells.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void ImageSamples::Describe(qz::TypeBuilder<ImageSamples>& type) {
    type.Field("guideButton", &ImageSamples::guideButton);
    type.Field("target", &ImageSamples::target);
    type.Field("other", &ImageSamples::other);
    type.Field("shade", &ImageSamples::shade);
    type.Field("said", &ImageSamples::said);
}

void ImageSamples::Say(std::string what) {
    if (said) said->SetText(std::move(what));
}

void ImageSamples::CoverTheScreen() {
    const Ref<qz::engine::RectTransform> rect = shade ? shade->GetComponent<qz::engine::RectTransform>() : nullptr;
    // The guide's button calls this while the shade is still off, so the search for the canvas has
    // to work from an inactive object.
    const Ref<qz::engine::Canvas> canvas = shade ? shade->GetComponentInParent<qz::engine::Canvas>(true) : nullptr;
    if (!rect || !canvas || !rect->Parent()) return;
    const Ref<qz::engine::RectTransform> parent =
        rect->Parent()->GetGameObject()->GetComponent<qz::engine::RectTransform>();
    if (!parent) return;
    // Two opposite corners are enough to describe the canvas; they are brought into the parent's
    // space because the shade's offsets are measured there.
    const auto corners = canvas->RootCanvas()->GetRectTransform()->WorldCorners();
    const qz::engine::Vector3 low = parent->InverseTransformPoint(corners[0]);
    const qz::engine::Vector3 high = parent->InverseTransformPoint(corners[2]);
    const qz::engine::Rect within = parent->GetRect();
    // With the anchors on the parent's corners, the offsets are the distances from those corners:
    // a parent from -400 to 400 in a canvas from -500 to 500 gives -100 and 100, so the shade
    // reaches past both sides.
    const qz::engine::Vector2 min = qz::engine::Vector2(low) - within.Min();
    const qz::engine::Vector2 max = qz::engine::Vector2(high) - within.Max();
    // Placed again only when the screen's area has moved, so that a still frame rebuilds nothing.
    const auto near = [](qz::engine::Vector2 a, qz::engine::Vector2 b) {
        // Both axes have to agree to within 0.01, which absorbs the rounding of the conversion
        // between spaces.
        return glm::all(glm::lessThan(glm::abs(a - b), qz::engine::Vector2(0.01f)));
    };
    if (rect->AnchorMin() == qz::engine::Vector2(0) && rect->AnchorMax() == qz::engine::Vector2(1) &&
        near(rect->OffsetMin(), min) && near(rect->OffsetMax(), max))
        return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets(min, max);
}

void ImageSamples::LateUpdate() {
    // The screen's area moves when the notch or the resolution changes while the guide is on.
    if (shade && shade->ActiveSelf()) CoverTheScreen();
}

void ImageSamples::Start() {
    QZBehaviour::Start();
    const auto child = [this](const char* path) {
        // A path that leads nowhere gives null, and the member then stays empty.
        const Ref<qz::engine::Transform> found = GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    };
    if (!guideButton) guideButton = child("Guide/GuideButton");
    if (!target) target = child("Guide/Target");
    if (!other) other = child("Guide/Other");
    if (!shade) shade = child("Guide/Shade");
    if (!said) {
        if (const Ref<GameObject> line = child("GuideSaid")) said = line->GetComponent<qz::engine::Text>();
    }
    OnClick(guideButton, {this, [this] {
                              // A guide covers the whole screen: the spotlight is the only way through.
                              CoverTheScreen();
                              // Switched on only after it has been placed, so that it does not
                              // appear at its old size first.
                              if (shade) shade->SetActive(true);
                              Say("Guide on: only the green button can be tapped");
                          }});
    OnClick(target, {this, [this] {
                         // The spotlight lets this tap through; the guide's step is done once it has.
                         if (shade && shade->ActiveSelf()) {
                             shade->SetActive(false);
                             Say("Guide done: the green button was tapped");
                             // Leaving here keeps the tap that ends the guide apart from ordinary
                             // ones, which are reported below.
                             return;
                         }
                         Say("Green tapped");
                     }});
    // This handler does not ask whether the guide is on; keeping taps away from it meanwhile is
    // the shade's part.
    OnClick(other, {this, [this] { Say("Red tapped"); }});
}

}  // namespace game
