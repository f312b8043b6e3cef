/*
 * Shows a separate 3D world inside the interface and answers two buttons, one swapping the model
 * in the box and one moving the cards. `Start` moves the world out of the screen's hierarchy and
 * finds its camera there. `LateUpdate` then places that camera's picture again each frame. Since
 * the world no longer goes away with the screen, `OnDestroy` removes it.
 */
#include "sample/game/widgets/ThreeDSamples.h"

#include "runtime/text/Text.h"
#include "sample/game/widgets/SampleCells.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void ThreeDSamples::Describe(qz::TypeBuilder<ThreeDSamples>& type) {
    type.Field("world", &ThreeDSamples::world);
    type.Field("container", &ThreeDSamples::container);
    type.Field("models", &ThreeDSamples::models);
    type.Field("fixedCard", &ThreeDSamples::fixedCard);
    type.Field("freeCard", &ThreeDSamples::freeCard);
    type.Field("liftButton", &ThreeDSamples::liftButton);
    type.Field("swapButton", &ThreeDSamples::swapButton);
    type.Field("said", &ThreeDSamples::said);
    type.Field("view", &ThreeDSamples::view);
}

void ThreeDSamples::Start() {
    QZBehaviour::Start();
    // At the root its canvas draws through its own camera, at its place in the world rather than on the screen.
    if (world) world->SetParent(nullptr, false);
    // Searched for in the world, as the camera is no longer below this object. Without one,
    // `CameraView::Show` returns early.
    if (world) camera = world->GetGameObject()->GetComponentInChildren<qz::engine::Camera>();
    PlaceView();
    Show(0);
    OnClick(liftButton, {this, [this] { Lift(); }});
    OnClick(swapButton, {this, [this] { Show(shown + 1); }});
}

void ThreeDSamples::LateUpdate() {
    PlaceView();
}

void ThreeDSamples::PlaceView() {
    cameraView.Show(camera, view);
}

void ThreeDSamples::OnDestroy() {
    // The camera is let go while its world still exists, and the picture returns to the pool.
    cameraView.Release();
    if (world) qz::engine::Destroy(world->GetGameObject());
    QZBehaviour::OnDestroy();
}

void ThreeDSamples::Show(int model) {
    if (!container || models.empty()) return;
    // Wraps round: with three models, the swap after index 2 asks for 3 and gets 0.
    shown = model % qz::CountOf(models);
    // Emptied first, so the box holds one model at a time.
    container->ClearObjects();
    const Ref<GameObject> copy = qz::engine::Instantiate(models[shown]);
    // The copy takes its template's name, which the line below then shows in lower case.
    copy->SetName(models[shown]->Name());
    container->AddObject(copy);
    Say("The box shows the " + qz::ToLower(copy->Name()));
}

void ThreeDSamples::Lift() {
    lifted = !lifted;
    const float lift = lifted ? kHighLift : kLowLift;
    for (const Ref<qz::engine::Transform>& card : {fixedCard, freeCard}) {
        if (!card) continue;
        const qz::engine::Vector3 place = card->LocalPosition();
        // Only z changes: a lift of 40, say, puts the card at z -40. Either card may be unset.
        card->SetLocalPosition({place.x, place.y, -lift});
    }
    Say("The cards lie " + std::to_string(static_cast<int>(lift)) + " in front of the canvas");
}

void ThreeDSamples::Say(std::string what) {
    if (said) said->SetText(std::move(what));
}

}  // namespace game
