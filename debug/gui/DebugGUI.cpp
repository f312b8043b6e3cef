/*
 * Builds interface elements in code. createUI makes the object through CreateObject, adds the
 * component and then runs setupComponent, which looks the component's type up in the table of
 * defaultSetting(). That table is shared and can be changed, and a change shows in elements made
 * afterwards. The item makers return elements without a parent, which the caller has to place.
 */
#include "debug/gui/DebugGUI.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

namespace {

const Color kItemGrey{0.8f, 0.8f, 0.8f, 0.5f};

Ref<Text> AddLabel(const Ref<Transform>& parent, const std::string& name) {
    const Ref<Text> label = DebugGUI::createUI<Text>(parent, "txt", 0, 100);
    // Replaces the rectangle that createUI has just set, so the text follows the item's size.
    DebugGUI::setUIFill(label->GetRectTransform());
    label->SetColor(Color::Black());
    label->SetText(name);
    return label;
}

}  // namespace

OrderedMap<const Type*, DebugGUI::Setup>& DebugGUI::defaultSetting() {
    static Immortal<OrderedMap<const Type*, Setup>> settings([] {
        OrderedMap<const Type*, Setup> table;
        table.Set(&TypeOf<Text>(), [](Component& element) {
            auto& text = static_cast<Text&>(element);
            text.SetFont(Font::Default());
            text.SetAlignment(TextAnchor::MiddleCenter);
            text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        });
        table.Set(&TypeOf<Button>(), [](Component& element) {
            const Ref<Image> image = element.GetGameObject()->GetOrAddComponent<Image>();
            image->SetColor(kItemGrey);
            static_cast<Button&>(element).SetTargetGraphic(image);
        });
        return table;
    }());
    return *settings;
}

Ref<GameObject> DebugGUI::CreateObject(const Ref<Transform>& parent, std::string name, Rect rect) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    object->AddComponent<RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent, false);
    setUIRect(object->GetRectTransform(), rect);
    return object;
}

// With both anchors at one point the size delta is the size itself, and with the pivot at the
// corner the position is that of the lower left corner: {10, 0, 100, 25} spans x from 10 to 110.
void DebugGUI::setUIRect(const Ref<RectTransform>& rect, Rect area) {
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
}

void DebugGUI::setUIFill(const Ref<RectTransform>& rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets({0, 0}, {0, 0});
}

void DebugGUI::setupComponent(Component& element) {
    if (const Setup* setup = defaultSetting().Find(&element.GetType())) {
        // Runs from a copy, so that a set-up which changes the table cannot destroy the function
        // it is running in.
        const Setup copy = *setup;
        copy(element);
    }
}

Ref<Button> DebugGUI::createItemButton(const std::string& name) {
    const Ref<Button> button = createUI<Button>(nullptr, name, 0, 100);
    AddLabel(button->GetTransform(), name);
    return button;
}

Ref<Toggle> DebugGUI::createItemToggle(const std::string& name) {
    const Ref<Toggle> toggle = createUI<Toggle>(nullptr, name, 0, 100);
    // The default table has no entry for toggles, so the background is made here and not by
    // setupComponent.
    const Ref<Image> background = toggle->GetGameObject()->AddComponent<Image>();
    background->SetColor(kItemGrey);
    toggle->SetTargetGraphic(background);
    const Ref<Image> mark = createUI<Image>(toggle->GetTransform(), "mak", 0, 100);
    setUIFill(mark->GetRectTransform());
    mark->SetColor({0, 0, 0.8f, 0.5f});
    toggle->SetCheckGraphic(mark);
    AddLabel(toggle->GetTransform(), name);
    return toggle;
}

std::string DebugGUI::NumberToString(std::int64_t n) {
    // Thresholds are decimal but the units are 1024: 9999 stays as it is, 20480 becomes 20.000K
    // and 10485760 becomes 10.000M. Negative numbers take the first branch, whatever their size.
    if (n < 10000) return ToText(n);
    if (n < 10240000) return Format("{0:N3}K", static_cast<double>(n) / 1024);
    return Format("{0:N3}M", static_cast<double>(n) / 1024 / 1024);
}

}  // namespace qz
