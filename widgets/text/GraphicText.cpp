/*
 * Keeps child images in step with the sprite tags of a text. When the vertices go dirty, the text
 * is parsed and images are picked, sized and switched on; when the mesh is built, they are moved
 * to where their tags landed. Entry i of the position list and entry i of the image list belong to
 * the same tag, and both halves rely on that pairing.
 */
#include "widgets/text/GraphicText.h"

#include <algorithm>

#include "engine/ui/graphics/Image.h"
#include "runtime/text/Regex.h"
#include "widgets/text/InlineMarkup.h"

namespace qz {

using namespace engine;

namespace {

/// How much of the tag's size the sprite takes.
constexpr float kSpriteScale = 0.9052734f;
/// Where the sprite's middle lies above the foot of the room kept for it, in font sizes.
constexpr float kRaise = 0.4f;

}  // namespace

const char* const GraphicText::s_Regex = R"(<quad sprite=(.+?) size=(\d*\.?\d+%?) />)";

void GraphicText::Describe(TypeBuilder<GraphicText>& type) {
    type.Field("SpriteList", &GraphicText::SpriteList);
}

void GraphicText::SetVerticesDirty() {
    engine::Text::SetVerticesDirty();
    // Images are made only for a text that is shown; enabling it marks it dirty again.
    if (IsActive()) UpdateImages();
}

void GraphicText::UpdateImages() {
    static const Regex pattern(std::string("(?s)") + s_Regex);
    _imagesIndex.clear();
    std::erase_if(_imageList, [](const Ref<GameObject>& image) { return !image; });
    // All go dark first, so images left over from a text with more tags stay hidden.
    for (const Ref<GameObject>& image : _imageList) image->SetActive(false);

    const std::string& text = GetText();
    for (const Regex::Match& match : pattern.FindAll(text)) {
        // Recorded before the sprite is looked up, so a tag with an unknown name still has its
        // quad hidden.
        _imagesIndex.push_back(InlineMarkup::Utf16Index(text, match.Group().index) + 1);
        if (_imageList.size() < _imagesIndex.size()) {
            const Ref<Image> made = InlineMarkup::AttachImage(GetRectTransform());
            made->GetRectTransform()->SetPivot({0, 0});
            made->GetGameObject()->SetActive(false);
            _imageList.push_back(made->GetGameObject());
        }
        const Ref<GameObject>& object = _imageList[_imagesIndex.size() - 1];
        const Ref<Image> image = object->GetComponent<Image>();
        if (!image) continue;
        const std::string& name = match.Group(1).value;
        const std::shared_ptr<Sprite>& shown = image->GetSprite();
        if (!shown || shown->Name() != name) {
            const auto named =
                std::ranges::find_if(SpriteList, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
            if (named == SpriteList.end()) continue;
            image->SetSprite(*named);
        }
        object->SetActive(true);
        const Rect bounds = image->GetSprite()->rect;
        const float size = InlineMarkup::ParseSize(match.Group(2).value) * kSpriteScale;
        // The tag gives the width and the sprite's proportions the height: a size of 30 becomes
        // about 27.2 wide, and a 100 by 50 sprite then 13.6 high.
        image->GetRectTransform()->SetSizeDelta({size, bounds.width > 0 ? size * bounds.height / bounds.width : size});
    }
}

void GraphicText::OnPopulateMesh(VertexHelper& mesh) {
    engine::Text::OnPopulateMesh(mesh);
    std::vector<Vertex> triangles;
    mesh.GetTriangleList(triangles);
    for (std::size_t i = 0; i < _imagesIndex.size(); ++i) {
        const int a = _imagesIndex[i];
        // Position 2 gives a = 3, which means triangle corners 12 to 17 and vertices 8 to 11. A
        // mesh too short to hold them skips the tag.
        if (6 * a - 1 >= CountOf(triangles) || 4 * a > mesh.VertexCount()) continue;
        const Ref<RectTransform> rect =
            i < _imageList.size() && _imageList[i] ? _imageList[i]->GetComponent<RectTransform>() : nullptr;
        if (rect) {
            const Vector3 foot = triangles[6 * a - 2].position;
            const float height = rect->GetRect().height;
            // The pivot is the lower left corner, so half the height comes off: font size 30 and
            // height 20 put the bottom 12 - 10 = 2 above the foot.
            rect->SetAnchoredPosition({foot.x, foot.y + static_cast<float>(FontSize()) * kRaise - height * 0.5f});
        }
        // The room stays, but its quad shrinks to a point.
        for (int v = 4 * a - 4; v < 4 * a; ++v) mesh.VertexAt(v) = triangles[6 * a - 1];
    }
}

}  // namespace qz
