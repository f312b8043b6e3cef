#pragma once

#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "widgets/input/pointer/TouchScroll.h"
#include "widgets/input/pointer/XEventTriggerListener.h"

namespace game {

/// Listens to the pointer widgets of the input screen when it starts, and tells on its line "Heard" what the last
/// one reported.
class InputSamples : public qz::QZBehaviour {
    QZ_TYPE(InputSamples, qz::QZBehaviour, "Game.Hotfix.InputSamples")

public:
    static void Describe(qz::TypeBuilder<InputSamples>& type);

    /// How long a press lasts before the press box reports it, in seconds.
    static constexpr float kPressTime = 0.6f;

    qz::Ref<qz::XEventTriggerListener> trigger;
    qz::Ref<qz::TouchScroll> layer;
    qz::Ref<qz::engine::GameObject> layerButton;
    qz::Ref<qz::engine::GameObject> press;
    qz::Ref<qz::engine::GameObject> click;
    qz::Ref<qz::engine::GameObject> longDown;
    qz::Ref<qz::engine::GameObject> downUp;
    qz::Ref<qz::engine::Text> heard;

    void Hear(std::string what);

protected:
    void Start() override;
};

}  // namespace game
