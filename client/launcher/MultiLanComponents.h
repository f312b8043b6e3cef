#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/text/RichTextLabel.h"

namespace qz {

/// Gives the text of its object the launcher's text for `key`.
class FixedMultiLanText : public engine::Script {
    QZ_TYPE(FixedMultiLanText, engine::Script, "QZClient.FixedMultiLanText")

public:
    static void Describe(TypeBuilder<FixedMultiLanText>& type) { type.Field("key", &FixedMultiLanText::key); }

    std::string key;

protected:
    void Start() override;
};

/// A text that the game's code translates, from `OnAwake`.
class Text_MultiLan : public engine::Text {
    QZ_TYPE(Text_MultiLan, engine::Text, "QZClient.Text_MultiLan")

public:
    static void Describe(TypeBuilder<Text_MultiLan>& type);

    static inline Delegate<void(const Ref<Text_MultiLan>&)> OnAwake;

    std::string key;
    std::vector<std::string> args;
    /// Fits by trying each size from the largest down, until every character shows.
    bool isLineFeed = false;
    /// Of the last mesh made with `isLineFeed`.
    int VisibleLines = 0;

protected:
    void Awake() override;
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

/// A rich text that the game's code translates, from `OnAwake`.
class RichText_MultiLan : public engine::RichTextLabel {
    QZ_TYPE(RichText_MultiLan, engine::RichTextLabel, "QZClient.RichText_MultiLan")

public:
    static void Describe(TypeBuilder<RichText_MultiLan>& type);

    static inline Delegate<void(const Ref<RichText_MultiLan>&)> OnAwake;

    std::string key;
    std::vector<std::string> args;

protected:
    void Awake() override;
};

/// An image whose localised picture the game's code finds by `path`.
class Image_Multilan : public engine::Image {
    QZ_TYPE(Image_Multilan, engine::Image, "QZClient.Image_Multilan")

public:
    static void Describe(TypeBuilder<Image_Multilan>& type) { type.Field("path", &Image_Multilan::path); }

    std::string path;
};

/// Widens the gaps between the characters of a text.
class TextSpacingTest : public engine::BaseMeshEffect {
    QZ_TYPE(TextSpacingTest, engine::BaseMeshEffect, "QZClient.TextSpacingTest")

public:
    static void Describe(TypeBuilder<TextSpacingTest>& type) { type.Field("spacing", &TextSpacingTest::spacing); }

    void ModifyMesh(engine::VertexHelper& mesh) override;

    float spacing = 0;
};

}  // namespace qz
