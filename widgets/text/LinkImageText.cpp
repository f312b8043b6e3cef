/*
 * Rewrites link tags as colour tags, keeps a pool of images for the quad tags and reports clicks
 * on links. Whenever the vertices are marked dirty, the output text, the link ranges and the quad
 * indices are rebuilt together. The mesh pass then places the images by those indices and measures
 * the link boxes, against which a click is tested. Indices count units of the output text, not of
 * the text as written, so the rewrite has to come before the search for quad tags.
 */
#include "widgets/text/LinkImageText.h"

#include "engine/assets/Resources.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"
#include "widgets/text/InlineMarkup.h"

namespace qz {

using namespace engine;

namespace {

const Regex& ImagePattern() {
    static const Regex pattern(std::string("(?s)") + LinkImageText::s_ImageRegex);
    return pattern;
}

const Regex& HrefPattern() {
    // With (?s) the dot also matches a line break, so a link's shown text may span several lines.
    static const Regex pattern(std::string("(?s)") + LinkImageText::s_HrefRegex);
    return pattern;
}

}  // namespace

const char* const LinkImageText::s_ImageRegex = R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)";
const char* const LinkImageText::s_HrefRegex = R"(<a href=([^>\n\s]+)>(.*?)(</a>))";
std::string LinkImageText::s_TextBuilder;

void LinkImageText::Describe(TypeBuilder<LinkImageText>& type) {
    DescribeEvent(type, "onHrefClick", &LinkImageText::m_OnHrefClick);
}

std::string LinkImageText::GetOutputText(const std::string& text) {
    s_TextBuilder.clear();
    m_HrefInfos.clear();
    int length = 0;
    std::size_t copied = 0;
    for (const Regex::Match& match : HrefPattern().FindAll(text)) {
        const std::string_view before = std::string_view(text).substr(copied, match.Group().index - copied);
        s_TextBuilder.append(before).append("<color=blue>");
        // 12 is the length of the opening colour tag, and the 8 below that of the closing one.
        // With three units before a link that shows "ok", the shown text starts at unit 15, its
        // vertices run from 60 to (15 + 2) * 4 - 1 = 67, and the count goes on from 25.
        length += Utf16Length(before) + 12;
        const std::string& shown = match.Group(2).value;
        m_HrefInfos.push_back({length * 4, (length + Utf16Length(shown)) * 4 - 1, match.Group(1).value, {}});
        s_TextBuilder.append(shown).append("</color>");
        length += Utf16Length(shown) + 8;
        copied = match.Group().End();
    }
    s_TextBuilder.append(text, copied);
    return s_TextBuilder;
}

void LinkImageText::SetVerticesDirty() {
    engine::Text::SetVerticesDirty();
    UpdateQuadImage();
}

void LinkImageText::UpdateQuadImage() {
    m_OutputText = GetOutputText(GetText());
    m_ImagesVertexIndex.clear();
    // Images are made only for a text that is shown; enabling it marks it dirty again.
    const bool shown = IsActive();
    for (const Regex::Match& match : ImagePattern().FindAll(m_OutputText)) {
        // The quad of the tag's first unit stands for the image: for a tag at unit 5 the last
        // vertex is 5 * 4 + 3 = 23.
        m_ImagesVertexIndex.push_back(InlineMarkup::Utf16Index(m_OutputText, match.Group().index) * 4 + 3);
        if (!shown) continue;
        std::erase_if(m_ImagesPool, [](const Ref<Image>& image) { return !image; });
        // An empty pool first takes over the images already under the object, inactive ones
        // included, before new ones are made.
        if (m_ImagesPool.empty()) m_ImagesPool = GetComponentsInChildren<Image>(true);
        if (m_ImagesPool.size() < m_ImagesVertexIndex.size()) {
            m_ImagesPool.push_back(InlineMarkup::AttachImage(GetRectTransform()));
        }
        const Ref<Image>& image = m_ImagesPool[m_ImagesVertexIndex.size() - 1];
        const std::string& name = match.Group(1).value;
        const std::shared_ptr<Sprite>& sprite = image->GetSprite();
        if (!sprite || sprite->Name() != name) {
            // A copy, so that a loader that replaces funLoadSprite does not change the delegate
            // while it runs.
            const auto load = funLoadSprite;
            image->SetSprite(load ? load(name) : Resources::Load<Sprite>(name));
        }
        const float size = InlineMarkup::ParseSize(match.Group(2).value);
        image->GetRectTransform()->SetSizeDelta({size, size});
        image->SetEnabled(true);
    }
    if (!shown) return;
    for (std::size_t i = m_ImagesVertexIndex.size(); i < m_ImagesPool.size(); ++i) {
        if (m_ImagesPool[i]) m_ImagesPool[i]->SetEnabled(false);
    }
}

void LinkImageText::OnPopulateMesh(VertexHelper& mesh) {
    engine::Text::OnPopulateMesh(mesh);
    for (std::size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        const int last = m_ImagesVertexIndex[i];
        if (last >= mesh.VertexCount()) continue;
        const Vertex corner = mesh.VertexAt(last);
        if (i < m_ImagesPool.size() && m_ImagesPool[i]) {
            const Ref<RectTransform> rect = m_ImagesPool[i]->GetRectTransform();
            // Moves on from the corner by half the image's size: with the corner at (100, -20), an
            // image of 30 by 30 goes to (115, -5).
            rect->SetAnchoredPosition(Vector2(corner.position) + rect->GetRect().Size() * 0.5f);
        }
        // The room stays, but its quad shrinks to a point.
        Vertex collapsed = corner;
        collapsed.position = mesh.VertexAt(last - 3).position;
        for (int v = last - 2; v <= last; ++v) mesh.VertexAt(v) = collapsed;
    }
    m_ImagesVertexIndex.clear();

    for (HrefInfo& info : m_HrefInfos) {
        info.boxes =
            InlineMarkup::LineBoxes(mesh.Vertices(), CachedTextGenerator().Lines(), info.startIndex, info.endIndex);
    }
}

void LinkImageText::OnPointerClick(PointerEventData& event) {
    const std::optional<Vector2> point = event.PositionIn(*GetRectTransform());
    if (!point) return;
    for (const HrefInfo& info : m_HrefInfos) {
        for (const Rect& box : info.boxes) {
            if (!box.Contains(*point)) continue;
            // Copied because the handler may change the text, which rebuilds the list of links.
            // Returning right after the call keeps the loop off that list.
            const std::string name = info.name;
            m_OnHrefClick(name);
            return;
        }
    }
}

}  // namespace qz
