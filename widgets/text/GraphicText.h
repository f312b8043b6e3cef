#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/text/Text.h"

namespace qz {

/// A text that shows sprites where it says <quad sprite=NAME size=30 />: child images, named from `SpriteList`,
/// laid over the room that the text keeps for each tag, whose own quad draws nothing.
class GraphicText : public engine::Text {
    QZ_TYPE(GraphicText, engine::Text, "QZFrame.GraphicText")

public:
    static void Describe(TypeBuilder<GraphicText>& type);

    /// Group 1 names the sprite, group 2 gives the size.
    static const char* const s_Regex;

    /// Also brings the images up to date with the text.
    void SetVerticesDirty() override;

    std::vector<std::shared_ptr<engine::Sprite>> SpriteList;

    /// The child images, reused between rebuilds.
    const std::vector<Ref<engine::GameObject>>& Images() const { return _imageList; }

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    void UpdateImages();

    std::vector<Ref<engine::GameObject>> _imageList;
    /// For each tag of the text, its position + 1.
    std::vector<int> _imagesIndex;
};

}  // namespace qz
