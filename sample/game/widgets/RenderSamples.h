#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace game {

/// Answers the render screen's grab button: asks for one copy of the 3D view's camera picture and shows the picture
/// that was grabbed. The widgets view adds it to the screen, which the widgets' own tests also open without the game.
class RenderSamples : public qz::QZBehaviour {
    QZ_TYPE(RenderSamples, qz::QZBehaviour, "Game.Hotfix.RenderSamples")

public:
    static void Describe(qz::TypeBuilder<RenderSamples>& type);

    /// The screen's children of these names, when none is set.
    qz::Ref<qz::engine::GameObject> grabButton;
    qz::Ref<qz::engine::GameObject> grabbed;

protected:
    void Start() override;
};

}  // namespace game
