#include "client/launcher/MultiLanComponents.h"

#include "client/launcher/FixedLanguageUtility.h"

namespace qz {

using namespace engine;

void FixedMultiLanText::Start() {
    const Ref<Text> text = GetComponent<Text>();
    if (text && !key.empty()) text->SetText(FixedLanguageUtility::GetString(key, text->GetText()));
}

void Text_MultiLan::Describe(TypeBuilder<Text_MultiLan>& type) {
    type.Field("key", &Text_MultiLan::key);
    type.Field("args", &Text_MultiLan::args);
    type.Field("isLineFeed", &Text_MultiLan::isLineFeed);
}

void Text_MultiLan::Awake() {
    Text::Awake();
    if (OnAwake) OnAwake(this);
}

void Text_MultiLan::OnPopulateMesh(VertexHelper& mesh) {
    if (!isLineFeed) return Text::OnPopulateMesh(mesh);

    TextGenerator& generator = CachedTextGenerator();
    TextGenerationSettings settings = GetGenerationSettings(GetRect().Size());
    const bool fit = std::exchange(settings.resizeTextForBestFit, false);
    if (fit) settings.fontSize = ResizeTextMaxSize();
    generator.Populate(DisplayedText(), settings);
    while (fit && settings.fontSize > ResizeTextMinSize() &&
           generator.CharacterCountVisible() != generator.CharacterCount()) {
        --settings.fontSize;
        generator.Populate(DisplayedText(), settings);
    }
    AddGeneratedQuads(mesh);
    VisibleLines = CountOf(generator.Lines());
}

void RichText_MultiLan::Describe(TypeBuilder<RichText_MultiLan>& type) {
    type.Field("key", &RichText_MultiLan::key);
    type.Field("args", &RichText_MultiLan::args);
}

void RichText_MultiLan::Awake() {
    RichTextLabel::Awake();
    if (OnAwake) OnAwake(this);
}

void TextSpacingTest::ModifyMesh(VertexHelper& mesh) {
    constexpr int kVerticesPerCharacter = 6;
    std::vector<Vertex> stream;
    mesh.GetTriangleList(stream);
    if (CountOf(stream) <= kVerticesPerCharacter) return;
    for (int i = 0; i < CountOf(stream); ++i) {
        const int character = i / kVerticesPerCharacter;
        stream[i].position.x += spacing * static_cast<float>(character);
    }
    mesh.SetTriangleList(stream);
}

}  // namespace qz
