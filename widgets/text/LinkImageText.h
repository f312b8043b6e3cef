#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/events/AuthoredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace qz {

/// One link of a LinkImageText, by the vertices of its shown text in the mesh.
struct HrefInfo {
    int startIndex = 0;
    /// The last vertex.
    int endIndex = 0;
    /// The address.
    std::string name;
    /// In the text's local space, one for each line.
    std::vector<engine::Rect> boxes;
};

/// A text that shows sprites where it says <quad name=NAME size=30 width=1 /> and turns <a href=ADDRESS>shown</a>
/// into a blue link, whose address a click reports through `onHrefClick`. The text is laid out as GetOutputText
/// rewrites it; the text itself stays as written.
class LinkImageText : public engine::Text, public engine::IPointerClickHandler {
    QZ_TYPE(LinkImageText, engine::Text, "QZFrame.LinkImageText", engine::IPointerClickHandler)

public:
    using HrefClickEvent = engine::AuthoredEvent<std::string>;

    static void Describe(TypeBuilder<LinkImageText>& type);

    /// Group 1 names the sprite and group 2 gives its size.
    static const char* const s_ImageRegex;
    /// Group 1 is the address and group 2 the shown text.
    static const char* const s_HrefRegex;
    /// Finds a sprite by name for every instance; the built-in resources serve without it.
    static inline Delegate<std::shared_ptr<engine::Sprite>(const std::string&)> funLoadSprite;

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    void SetOnHrefClick(HrefClickEvent event) { m_OnHrefClick = std::move(event); }

    /// The text with each anchor written as a blue colour tag; records the links.
    virtual std::string GetOutputText(const std::string& text);
    /// Brings the output text, the inline images and the links up to date with the text.
    void UpdateQuadImage();
    void SetVerticesDirty() override;

    const std::string& OutputText() const { return m_OutputText; }
    const std::vector<HrefInfo>& HrefInfos() const { return m_HrefInfos; }
    const std::vector<Ref<engine::Image>>& Images() const { return m_ImagesPool; }

    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    const std::string& DisplayedText() const override { return m_OutputText; }
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    /// Used by every instance, on the main thread.
    static std::string s_TextBuilder;

    std::string m_OutputText;
    std::vector<Ref<engine::Image>> m_ImagesPool;
    /// For each quad tag of the output text, the last vertex of the room it keeps.
    std::vector<int> m_ImagesVertexIndex;
    std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
};

}  // namespace qz
