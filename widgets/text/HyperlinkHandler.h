#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/events/AuthoredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/text/RichTextLabel.h"

namespace qz {

/// Beside a text whose links are anchors, <a href="ADDRESS">shown</a>: a click on an anchor's characters raises
/// `onHyperlinkClick` with its address.
class HyperlinkHandler : public engine::Script, public engine::IPointerClickHandler {
    QZ_TYPE(HyperlinkHandler, engine::Script, "QZFrame.HyperlinkHandler", engine::IPointerClickHandler)

public:
    static void Describe(TypeBuilder<HyperlinkHandler>& type);

    /// The index of the first character, in UTF-16 units of the text as written, whose cell holds the local point;
    /// -1 when none does.
    static int GetCharacterIndexAtPosition(engine::Vector2 localPoint, const engine::Text& text);

    /// The address of the anchor under the pointer; none elsewhere or outside the text.
    std::optional<std::string> GetClickedHyperlinkText(const engine::PointerEventData& event) const;

    void OnPointerClick(engine::PointerEventData& event) override;

    engine::AuthoredEvent<std::string> onHyperlinkClick;
};

/// Beside a rich text: a click on one of its links raises `onHyperlinkClick` with the link's identifier.
class HyperlinkHandlerRich : public engine::Script, public engine::IPointerClickHandler {
    QZ_TYPE(HyperlinkHandlerRich, engine::Script, "QZFrame.HyperlinkHandlerRich", engine::IPointerClickHandler)

public:
    static void Describe(TypeBuilder<HyperlinkHandlerRich>& type);

    void OnPointerClick(engine::PointerEventData& event) override;

    engine::AuthoredEvent<std::string> onHyperlinkClick;
};

}  // namespace qz
