#pragma once

#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"

namespace game {

/// Drives the guide of the image screen: its button darkens the whole screen but for a spotlight on the green button
/// and lets only that one be tapped, until it is; each of the two buttons says, on the guide's line, that it was
/// tapped. The widgets view adds it to the screen, which the widgets' own tests also open without the game.
class ImageSamples : public qz::QZBehaviour {
    QZ_TYPE(ImageSamples, qz::QZBehaviour, "Game.Hotfix.ImageSamples")

public:
    static void Describe(qz::TypeBuilder<ImageSamples>& type);

    /// The screen's children of these paths, when none is set.
    qz::Ref<qz::engine::GameObject> guideButton;
    qz::Ref<qz::engine::GameObject> target;
    qz::Ref<qz::engine::GameObject> other;
    qz::Ref<qz::engine::GameObject> shade;
    qz::Ref<qz::engine::Text> said;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Say(std::string what);
    /// Stretches the shade over the root canvas, the notch's strip included, whatever the screen's own area is.
    void CoverTheScreen();
};

}  // namespace game
