/*
 * Finds the link under a screen point by comparing it with the laid-out characters, and gives
 * world text a canvas. The text is parsed again for its links, whose source indices lead to the
 * generator's characters and lines.
 */
#include "engine/ui/text/RichTextLabel.h"

#include <algorithm>

#include "engine/ui/canvas/RectTransformUtility.h"
#include "runtime/text/Text.h"

namespace qz::engine {

std::optional<std::string> RichTextLabel::LinkAt(Vector2 screenPoint, const Ref<Camera>& camera) {
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetRectTransform(), screenPoint, camera);
    if (!local) return std::nullopt;
    const RichText parsed = RichText::Parse(ToUtf16(DisplayedText()), {}, SupportRichText());
    if (parsed.links.empty()) return std::nullopt;

    const TextGenerator& generator = CachedTextGenerator();
    const std::span characters = generator.Characters();
    const std::span lines = generator.Lines();
    const Vector2 point = *local * PixelsPerUnit();
    for (const RichText::Unit& unit : parsed.units) {
        if (unit.link < 0 || unit.source >= generator.CharacterCountVisible()) continue;
        // Sources only rise, so no later unit has a character either.
        if (unit.source >= CountOf(characters)) break;
        // Finds the first line that starts after the unit; the one before holds it. With starts 0,
        // 10 and 20, unit 12 belongs to the line at 10.
        const auto line = std::ranges::upper_bound(lines, unit.source, {}, &UILineInfo::startCharIdx);
        if (line == lines.begin()) continue;
        const UICharInfo& character = characters[unit.source];
        const float top = std::prev(line)->topY;
        // The right and lower edges are excluded, so adjoining characters do not share a point.
        const bool inside = point.x >= character.cursorPos.x && point.x < character.cursorPos.x + character.charWidth &&
                            point.y <= top && point.y > top - std::prev(line)->height;
        if (inside) return parsed.links[unit.link];
    }
    return std::nullopt;
}

void WorldRichText::Awake() {
    Text::Awake();
    if (!GetComponent<Canvas>()) GetGameObject()->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
}

}  // namespace qz::engine
