#pragma once

#include "engine/ui/text/Text.h"

namespace qz {

/// A text whose suffix grows by one character every `Duration` seconds of game time and starts again once whole,
/// such as a loading text gaining dots. Disabled, it shows its own text again.
class TextAnimation : public engine::Behaviour {
    QZ_TYPE(TextAnimation, engine::Behaviour, "QZFrame.TextAnimation")

public:
    static void Describe(TypeBuilder<TextAnimation>& type);

    float Duration = 0.5f;
    std::string AddText;
    Ref<engine::Text> textComponent;
    int index = 0;
    std::string originText;
    float lastUpdateTime = 0;

protected:
    void Awake() override { textComponent = GetComponent<engine::Text>(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace qz
