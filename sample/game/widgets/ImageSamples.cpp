#include "sample/game/widgets/ImageSamples.h"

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

void ImageSamples::Start() {
    QZBehaviour::Start();
    const auto child = [this](const char* path) {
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
                              if (shade) shade->SetActive(true);
                              Say("Guide on: only the green button can be tapped");
                          }});
    OnClick(target, {this, [this] {
                         // The spotlight lets this tap through; the guide's step is done once it has.
                         if (shade && shade->ActiveSelf()) {
                             shade->SetActive(false);
                             Say("Guide done: the green button was tapped");
                             return;
                         }
                         Say("Green tapped");
                     }});
    OnClick(other, {this, [this] { Say("Red tapped"); }});
}

}  // namespace game
