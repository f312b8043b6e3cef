/*
 * Shows a string as a row of images, one per character, and can count a number up in such a row.
 * Changing the value just sets a flag; the next Update rebuilds the row, either by reusing a
 * cached list of images or by reusing, adding and destroying children. A character's place in the
 * pattern selects the sprite at the same place in the list, so those two must be kept in the same
 * order. The counting script writes through SetValue, so its steps take the same path.
 */
#include "widgets/text/ImageText.h"

#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "runtime/StableSort.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {

using namespace engine;

void ImageText::Describe(TypeBuilder<ImageText>& type) {
    type.Field("sprites", &ImageText::sprites);
    type.Field("pattern", &ImageText::pattern);
    type.Field("images", &ImageText::images);
    type.Field("useCacheImage", &ImageText::useCacheImage);
    type.Field("value", &ImageText::value);
    type.Field("fitSelf", &ImageText::fitSelf);
    type.Field("imageGO", &ImageText::imageGO);
    type.Method("SetValue", &ImageText::SetValue);
}

void ImageText::Start() {
    bRefresh = true;
}

void ImageText::Update() {
    // The flag is cleared before the work, so several SetValue calls between two updates cost one
    // rebuild.
    if (!std::exchange(bRefresh, false)) return;
    if (useCacheImage) return UpdateValueInCacheImage();
    Reset();
    UpdateValue();
}

void ImageText::SetValue(std::string text) {
    if (text == value) return;
    value = std::move(text);
    bRefresh = true;
}

void ImageText::sortSprites() {
    const auto nameOf = [](const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->Name() : std::string(); };
    // Names compare as text, so "10" comes before "2", and empty slots count as nameless and go
    // first. Sorting changes which sprite a pattern character gets.
    StableSort(sprites, [&](const auto& a, const auto& b) { return nameOf(a) < nameOf(b); });
}

std::shared_ptr<Sprite> ImageText::GetSpriteWithChar(char32_t c) const {
    if (sprites.empty() || pattern.empty()) return nullptr;
    // Counted in whole code points: with the pattern 0123456789 the character 3 takes sprites[3].
    // A character not in the pattern gives npos, which fails the size test as well, and a repeated
    // one uses its first place.
    const std::size_t position = ToUtf32(pattern).find(c);
    return position < sprites.size() ? sprites[position] : nullptr;
}

// Adds up the children from the first until one has no RectTransform. Three children 20 wide, with
// spacing 2 and padding 5 on both sides, give 60 + 4 + 10 = 74. The height is that of the last
// child counted.
Vector2 ImageText::GetSize() const {
    const Ref<HorizontalLayoutGroup> group = GetComponent<HorizontalLayoutGroup>();
    const RectOffset padding = group ? group->Padding() : RectOffset{};
    const Ref<Transform> container = GetTransform();
    float width = 0;
    float height = 0;
    int counted = 0;
    for (; counted < container->ChildCount(); ++counted) {
        const Ref<RectTransform> child = Cast<RectTransform>(container->GetChild(counted));
        if (!child) break;
        width += child->GetRect().width;
        height = child->GetRect().height;
    }
    if (counted > 1 && group) width += group->Spacing() * static_cast<float>(counted - 1);
    return {width + static_cast<float>(padding.left + padding.right),
            height + static_cast<float>(padding.top + padding.bottom)};
}

void ImageText::ResetSize() {
    // An enabled fitter sets the size itself, and writing it here as well would compete with it.
    if (const Ref<ContentSizeFitter> fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!GetComponent<HorizontalLayoutGroup>() || !rect) return;
    const Vector2 size = GetSize();
    rect->SetSizeWithCurrentAnchors(0, size.x);
    rect->SetSizeWithCurrentAnchors(1, size.y);
}

// Slot i of the images holds character i. Surplus images are hidden rather than destroyed: going
// from 123 to 45 keeps the third for later use.
void ImageText::UpdateValueInCacheImage() {
    const std::u32string characters = ToUtf32(value);
    for (std::size_t i = characters.size(); i < images.size(); ++i) {
        if (images[i]) images[i]->GetGameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string name = std::to_string(i + 1);
        if (i >= images.size() || !images[i]) {
            Ref<GameObject> object;
            // The first image serves as the template, so copies take over its settings; without it
            // a bare image is made.
            if (images.empty() || !images[0]) {
                object = CreateObject(name);
            } else {
                object = Instantiate(images[0]->GetGameObject());
                object->SetName(name);
            }
            object->GetTransform()->SetParent(GetTransform(), false);
            const Ref<Image> image = object->GetComponent<Image>();
            if (i < images.size()) {
                images[i] = image;
            } else {
                images.push_back(image);
            }
        }
        const Ref<Image>& image = images[i];
        if (!image) continue;
        image->SetSprite(GetSpriteWithChar(characters[i]));
        image->GetGameObject()->SetActive(true);
        // An image made for an emptied slot joins at the end of the children, so the order is set
        // again to match the characters.
        image->GetTransform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void ImageText::Reset() {
    for (const Ref<GameObject>& object : imageGO) {
        // Destroyed at once, because UpdateValue counts the children right afterwards and would
        // otherwise reuse an object about to go.
        if (object) DestroyImmediate(object);
    }
    imageGO.clear();
}

Ref<GameObject> ImageText::CreateObject(const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name);
    // Cameras choose by layer, so a character is drawn where its row is.
    object->layer = GetGameObject()->layer;
    object->AddComponent<RectTransform>();
    object->AddComponent<Image>();
    return object;
}

void ImageText::InitObject(const Ref<GameObject>& object, const std::string& name) {
    object->SetName(name);
    // Parenting this way keeps the placement in the world, so position, rotation and scale are all
    // reset after it.
    object->GetTransform()->SetParent(GetTransform(), true);
    // Made at the scene's origin, it would otherwise keep its depth there.
    if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>()) rect->SetAnchoredPosition3D({});
    object->GetTransform()->SetLocalRotation({1, 0, 0, 0});
    object->GetTransform()->SetLocalScale(Vector3(1));
}

void ImageText::UpdateValue() {
    if (value.empty()) return;
    const std::u32string characters = ToUtf32(value);
    const Ref<Transform> container = GetTransform();
    const int existing = container->ChildCount();
    for (int i = 0; i < CountOf(characters); ++i) {
        const std::string name = FromUtf32(characters.substr(i, 1));
        // Child i shows character i: with two children and the value 1234, the first two are
        // reused and two more are appended.
        const Ref<GameObject> object = i < existing ? container->GetChild(i)->GetGameObject() : CreateObject(name);
        InitObject(object, name);
        if (const Ref<Image> image = object->GetComponent<Image>()) {
            image->SetSprite(GetSpriteWithChar(characters[i]));
            image->SetNativeSize();
        }
    }
    // Runs from the end, because each removal takes effect at once and would shift the indices of
    // later children.
    for (int i = container->ChildCount() - 1; i >= CountOf(characters); --i) {
        DestroyImmediate(container->GetChild(i)->GetGameObject());
    }
    // Comes after the surplus is gone, so that GetSize measures just the current characters.
    if (!fitSelf) ResetSize();
}

void ImageTextNumScrollAni::Describe(TypeBuilder<ImageTextNumScrollAni>& type) {
    type.Field("delay", &ImageTextNumScrollAni::delay);
    type.Field("duration", &ImageTextNumScrollAni::duration);
}

void ImageTextNumScrollAni::Start() {
    imgText = GetComponent<ImageText>();
    setVisible(false);
    StartCoroutine(delayTime());
}

// Hides through a transparent canvas group, which leaves the row active so that it can be built
// meanwhile. Showing removes whatever group is there.
void ImageTextNumScrollAni::setVisible(bool visible) {
    if (!imgText) return;
    const Ref<CanvasGroup> group = imgText->GetComponent<CanvasGroup>();
    if (visible) {
        if (group) DestroyImmediate(group);
        return;
    }
    (group ? group : imgText->GetGameObject()->AddComponent<CanvasGroup>())->SetAlpha(0);
}

Routine ImageTextNumScrollAni::delayTime() {
    co_yield WaitForSeconds(delay);
    // The text may have been destroyed during the wait.
    if (!imgText) co_return;
    setVisible(true);
    const std::optional<int> parsed = TryParse<int>(imgText->value);
    // A value that is not an integer is shown as it stands, without counting.
    flag = parsed.has_value();
    num = parsed.value_or(0);
    // Taken after the delay, so the wait does not count towards the duration.
    startTime = static_cast<float>(Time::Unscaled());
}

void ImageTextNumScrollAni::Update() {
    if (!flag) return;
    const float elapsed = static_cast<float>(Time::Unscaled()) - startTime;
    // Without a duration there is nothing to count through.
    if (duration <= 0 || elapsed > duration) {
        // Writes the exact number at the end, whatever step the last frame reached.
        setImageTextValue(num);
        flag = false;
        return;
    }
    // Counts evenly from zero: for 200 over 2 seconds, half a second shows 50. Fractions are cut
    // off, so the row shows whole numbers.
    setImageTextValue(Truncate<int>(elapsed / duration * static_cast<float>(num)));
}

void ImageTextNumScrollAni::setImageTextValue(int n) {
    builder = std::to_string(n);
    if (imgText && builder != imgText->value) imgText->SetValue(builder);
}

}  // namespace qz
