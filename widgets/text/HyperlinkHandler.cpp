/*
 * Turns a click on a text into the link under it and raises an event with the result. For a plain
 * text the click goes from screen point to local point, to character index, to the anchor markup
 * around that character, and a failure at any step ends it without an event. For a rich text the
 * label itself finds the link. Both look for their text on the same object at the time of the
 * click.
 */
#include "widgets/text/HyperlinkHandler.h"

#include "engine/ui/canvas/RectTransformUtility.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {

using namespace engine;

void HyperlinkHandler::Describe(TypeBuilder<HyperlinkHandler>& type) {
    DescribeEvent(type, "onHyperlinkClick", &HyperlinkHandler::onHyperlinkClick);
}

int HyperlinkHandler::GetCharacterIndexAtPosition(Vector2 localPoint, const Text& text) {
    const TextGenerator& generator = text.CachedTextGenerator();
    const float pixelsPerUnit = text.PixelsPerUnit();
    const float lineHeight = text.LineSpacing() * static_cast<float>(text.FontSize());
    const std::span characters = generator.Characters();
    for (int i = 0; i < CountOf(characters); ++i) {
        // The generator works in pixels, the local point in units. The cell reaches right and down
        // from its corner: at (10, 0), 8 wide with a line height of 20, it takes x from 10 to 18
        // and y from -20 to 0.
        const Vector2 corner = characters[i].cursorPos / pixelsPerUnit;
        const float width = characters[i].charWidth / pixelsPerUnit;
        if (localPoint.x >= corner.x && localPoint.x <= corner.x + width && localPoint.y >= corner.y - lineHeight &&
            localPoint.y <= corner.y) {
            return i;
        }
    }
    return -1;
}

std::optional<std::string> HyperlinkHandler::GetClickedHyperlinkText(const PointerEventData& event) const {
    const Ref<Text> text = GetComponent<Text>();
    if (!text) return std::nullopt;
    const RectTransform& rect = *text->GetRectTransform();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rect, event.position, event.PressEventCamera())) {
        return std::nullopt;
    }
    const std::optional<Vector2> point = event.PositionIn(rect);
    const int index = point ? GetCharacterIndexAtPosition(*point, *text) : -1;
    if (index < 0) return std::nullopt;

    const std::string& written = text->GetText();
    // Turns the UTF-16 index into a byte offset, which differs as soon as a non-ASCII character
    // comes before it.
    const std::size_t at = Utf16Substring(written, 0, index).size();
    const std::size_t start = written.rfind("<a", at);
    const std::size_t end = written.find("</a>", at);
    // The first closing tag after the anchor's start must also be the first one after the
    // character. For text between two anchors, the nearest start belongs to an anchor already
    // closed, so the two differ.
    if (start == written.npos || end == written.npos || written.find("</a>", start) != end) return std::nullopt;

    static const Regex kAddress(R"x(href="(.*?)")x");
    const auto match = kAddress.Find(std::string_view(written).substr(start, end + 4 - start));
    if (!match) return std::nullopt;
    // An empty href counts as found, and the event is then raised with an empty address.
    return match->Group(1).value;
}

void HyperlinkHandler::OnPointerClick(PointerEventData& event) {
    if (const auto address = GetClickedHyperlinkText(event)) onHyperlinkClick(*address);
}

void HyperlinkHandlerRich::Describe(TypeBuilder<HyperlinkHandlerRich>& type) {
    DescribeEvent(type, "onHyperlinkClick", &HyperlinkHandlerRich::onHyperlinkClick);
}

void HyperlinkHandlerRich::OnPointerClick(PointerEventData& event) {
    const Ref<RichTextLabel> text = GetComponent<RichTextLabel>();
    if (!text) return;
    if (const auto link = text->LinkAt(event.position, event.PressEventCamera())) onHyperlinkClick(*link);
}

}  // namespace qz
