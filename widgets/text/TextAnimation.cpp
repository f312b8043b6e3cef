/*
 * Rewrites a text on a timer as the content it had when enabled plus a growing part of the suffix.
 */
#include "widgets/text/TextAnimation.h"

#include "engine/scene/Time.h"
#include "runtime/text/Text.h"

namespace qz {

void TextAnimation::Describe(TypeBuilder<TextAnimation>& type) {
    type.Field("Duration", &TextAnimation::Duration);
    type.Field("AddText", &TextAnimation::AddText);
}

void TextAnimation::OnEnable() {
    originText = textComponent ? textComponent->GetText() : "";
    index = 0;
    lastUpdateTime = 0;
}

void TextAnimation::OnDisable() {
    if (textComponent) textComponent->SetText(originText);
}

void TextAnimation::Update() {
    const auto now = static_cast<float>(engine::Time::Scaled());
    if (!(now - lastUpdateTime > Duration)) return;
    lastUpdateTime = now;
    // The whole suffix gets a step of its own before the restart: "..." runs through 0, 1, 2 and 3
    // dots, and index 4 wraps to 0.
    if (index > Utf16Length(AddText)) index = 0;
    if (textComponent) textComponent->SetText(originText + Utf16Substring(AddText, 0, index));
    index += 1;
}

}  // namespace qz
