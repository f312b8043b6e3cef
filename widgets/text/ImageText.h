#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Script.h"
#include "engine/ui/graphics/Image.h"

namespace qz {

/// Draws a string as a row of images under its object, one sprite for each character: the sprite at position i
/// draws the character at position i of `pattern`.
class ImageText : public engine::Script {
    QZ_TYPE(ImageText, engine::Script, "QZFrame.ImageText")

public:
    static void Describe(TypeBuilder<ImageText>& type);

    /// Marks a rebuild, for the next frame, when the string differs.
    void SetValue(std::string text);
    /// By name, in ordinal order.
    void sortSprites();
    /// None without sprites or pattern, or for a character that the pattern lacks or whose position has no sprite.
    std::shared_ptr<engine::Sprite> GetSpriteWithChar(char32_t c) const;
    /// Of the children and the layout group's spacing and padding.
    engine::Vector2 GetSize() const;
    void ResetSize();
    /// Rebuilds the children for the value, reusing those there are.
    void UpdateValue();
    /// Shows the value with the cached images.
    void UpdateValueInCacheImage();
    /// Destroys the objects of `imageGO` at once.
    void Reset();
    Ref<engine::GameObject> CreateObject(const std::string& name);
    void InitObject(const Ref<engine::GameObject>& object, const std::string& name);

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::string pattern;
    std::vector<Ref<engine::Image>> images;
    bool useCacheImage = false;
    std::string value;
    /// When false the container takes the size of its content.
    bool fitSelf = false;
    std::vector<Ref<engine::GameObject>> imageGO;
    bool bRefresh = false;

protected:
    void Start() override;
    void Update() override;
};

/// Makes the ImageText of its object count up from 0 to the number it shows, over `duration` seconds after `delay`.
class ImageTextNumScrollAni : public engine::Script {
    QZ_TYPE(ImageTextNumScrollAni, engine::Script, "QZFrame.ImageTextNumScrollAni")

public:
    static void Describe(TypeBuilder<ImageTextNumScrollAni>& type);

    /// Hides the text with a group of opacity 0, or shows it again by taking that away.
    void setVisible(bool visible);
    void setImageTextValue(int n);
    Routine delayTime();

    Ref<ImageText> imgText;
    int num = 0;
    bool flag = false;
    /// Unscaled seconds since start-up.
    float startTime = 0;
    std::string builder;
    /// Seconds of game time.
    float delay = 0;
    /// Seconds; none or less shows the number at once.
    float duration = 0;

protected:
    void Start() override;
    void Update() override;
};

/// Marks a text as Thai for the game's code; it does nothing itself.
class ThaiLanguageAdapter : public engine::Script {
    QZ_TYPE(ThaiLanguageAdapter, engine::Script, "QZFrame.ThaiLanguageAdapter")
};

}  // namespace qz
