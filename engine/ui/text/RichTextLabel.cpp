#include "engine/ui/text/RichTextLabel.h"

namespace qz::engine {

void WorldRichText::Awake() {
    Text::Awake();
    if (!GetComponent<Canvas>()) GetGameObject()->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
}

}  // namespace qz::engine
