#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace qz::engine {

/// One choice of a dropdown.
struct OptionData {
    QZ_STRUCT(OptionData, "Engine.OptionData")
    static void Describe(TypeBuilder<OptionData>& type);

    std::string text;
    std::shared_ptr<Sprite> image;

    bool operator==(const OptionData&) const = default;
};

/// On each item of an open list: what shows its option.
class DropdownItem : public UIBehaviour {
    QZ_TYPE(DropdownItem, UIBehaviour, "Engine.DropdownItem")

public:
    Ref<Toggle> toggle;
    Ref<Text> text;
    Ref<Image> image;
};

/// Shows the chosen option; a click or Return opens the list of all, a copy of its inactive template made as its child
/// "Dropdown List" above everything else. Choosing an item, or clicking beside the list, closes it again.
/// The template holds an item (a Toggle) whose text and image show an option; the item stays its parent's first child.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
    QZ_TYPE(Dropdown, Selectable, "Engine.Dropdown", IPointerClickHandler, ISubmitHandler, ICancelHandler)

public:
    static void Describe(TypeBuilder<Dropdown>& type);

    /// Raised with the index of the new choice.
    AuthoredEvent<int> onValueChanged;

    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    /// In the template's item.
    Ref<Text> itemText;
    Ref<Image> itemImage;

    const std::vector<OptionData>& Options() const { return options_; }
    /// Refreshes the caption.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    /// -1 with no options.
    int GetValue() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    /// The open list, if any.
    const Ref<GameObject>& List() const { return list_; }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;
    void OnCancel(BaseEventData&) override { Hide(); }

protected:
    void Awake() override;
    void OnDisable() override;

    /// Makes the object of one list item from the item of the template copy; the default copies it beside it.
    virtual Ref<GameObject> CreateItem(const Ref<GameObject>& itemTemplate);
    /// Destroys what CreateItem made, with the list.
    virtual void DestroyItem(const Ref<GameObject>&) {}

private:
    void Set(int value, bool notify);
    void Choose(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<GameObject>> items_;
};

}  // namespace qz::engine
