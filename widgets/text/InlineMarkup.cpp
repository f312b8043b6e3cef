/*
 * Maps positions in tagged text to mesh geometry and hangs images under a text object. The
 * functions keep no state between calls. They share one unit, the UTF-16 code unit with its four
 * consecutive vertices, so a unit's index times four is its first vertex.
 */
#include "widgets/text/InlineMarkup.h"

#include <algorithm>

#include "engine/ui/controls/DefaultControls.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {

using namespace engine;

int InlineMarkup::Utf16Index(std::string_view text, std::size_t byteIndex) {
    return Utf16Length(text.substr(0, byteIndex));
}

float InlineMarkup::ParseSize(std::string_view text) {
    if (text.ends_with('%')) text.remove_suffix(1);
    return TryParse<float>(text).value_or(0);
}

std::vector<Rect> InlineMarkup::LineBoxes(std::span<const Vertex> vertices, std::span<const UILineInfo> lines,
                                          int first, int end) {
    std::vector<Rect> boxes;
    if (first < 0 || first >= CountOf(vertices)) return boxes;
    // Each unit has four vertices, and each line knows its first unit.
    const auto lineOf = [&](int vertex) {
        // Counts the lines that start at or before the vertex's unit, so the lines must be sorted
        // by start. With starts 0 and 10, vertex 39 belongs to unit 9 and gives 1, while vertex 40
        // gives 2.
        return std::ranges::upper_bound(lines, vertex / 4, {}, &UILineInfo::startCharIdx) - lines.begin();
    };
    auto line = lineOf(first);
    Vector2 min = vertices[first].position;
    Vector2 max = min;
    for (int i = first; i < std::min(end, CountOf(vertices)); ++i) {
        const Vector2 at = vertices[i].position;
        if (const auto next = lineOf(i); next != line) {
            boxes.push_back(Rect::FromMinMax(min, max));
            line = next;
            // The vertex that opens a line starts the new box alone; otherwise the box would reach
            // back over the line before.
            min = max = at;
            continue;
        }
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    boxes.push_back(Rect::FromMinMax(min, max));
    return boxes;
}

Ref<Image> InlineMarkup::AttachImage(const Ref<RectTransform>& text) {
    const Ref<GameObject> object = DefaultControls::CreateImage();
    object->layer = text->GetGameObject()->layer;
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    rect->SetParent(text, false);
    rect->SetAnchors(text->Pivot(), text->Pivot());
    rect->SetLocalPosition({});
    rect->SetLocalRotation({1, 0, 0, 0});
    rect->SetLocalScale(Vector3(1));
    return object->GetComponent<Image>();
}

}  // namespace qz
