#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGenerator.h"

namespace qz {

/// What the text widgets share in reading their tags and in placing what they add to a text's mesh. Positions in a
/// text count UTF-16 units, as the text's quads do: four vertices for each unit as written, tags included.
class InlineMarkup {
public:
    /// The UTF-16 units of the UTF-8 text before the byte.
    static int Utf16Index(std::string_view text, std::size_t byteIndex);
    /// The number of a tag's size; one written with a trailing percent sign reads as the plain number. 0 for what is
    /// no number.
    static float ParseSize(std::string_view text);
    /// The areas of a text's vertices from `first` up to but not including `end`, one for each of the generator's
    /// lines that they reach. None when `first` lies outside the mesh; the walk stops at its end.
    static std::vector<engine::Rect> LineBoxes(std::span<const engine::Vertex> vertices,
                                               std::span<const engine::UILineInfo> lines, int first, int end);
    /// A new image under the text, with its anchors at the text's pivot, so that its anchored position is a point of
    /// the text's mesh.
    static Ref<engine::Image> AttachImage(const Ref<engine::RectTransform>& text);
};

}  // namespace qz
