/*
 * Keeps a list of options with a chosen index and opens it as a pop-up copied from a template.
 * Show builds a blocker over the root canvas and a list with an item for each option; an item's
 * toggle leads to Choose, a click on the blocker to Hide. Hide tears both down, and Choose calls
 * it before it passes the index on to Set, where the value is clamped, stored and announced. The
 * reference to the list doubles as the open flag, so a second Show does nothing until Hide has
 * cleared it.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

/// Above what the screens draw.
constexpr int kListOrder = 30000;

/// The path from `root` down to `object`; none when it lies elsewhere.
std::optional<std::string> PathBelow(const Transform& root, const Transform* object) {
    // Built from the object upwards, each name put in front: a "Label" in an "Item" directly under
    // the root gives "Item/Label", and the root itself gives an empty path.
    std::string path;
    for (const Transform* at = object; at; at = at->Parent().Get()) {
        if (at == &root) return path;
        path = path.empty() ? at->GetGameObject()->Name() : at->GetGameObject()->Name() + "/" + path;
    }
    return std::nullopt;
}

/// The copy's counterpart of a component of the template, found by its path.
template <class T>
Ref<T> CounterpartIn(const Transform& copyRoot, const Transform& templateRoot, const Ref<T>& original) {
    if (!original) return nullptr;
    const std::optional<std::string> path = PathBelow(templateRoot, original->GetTransform().Get());
    if (!path) return nullptr;
    // An empty path means that the original sits on the template's root, so the copy's root is
    // taken without a search.
    const Ref<Transform> found =
        path->empty() ? Ref<Transform>(&const_cast<Transform&>(copyRoot)) : copyRoot.Find(*path);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

void OwnCanvas(const Ref<GameObject>& object, int order) {
    // The blocker gets order 29999 and the list 30000, so the list stays clickable above the
    // blocker. Each needs a raycaster of its own, since one serves just the graphics of its own
    // canvas.
    const Ref<Canvas> canvas = object->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    object->GetOrAddComponent<GraphicRaycaster>();
}

/// The lowest and highest y of the rectangle in the space of another.
std::pair<float, float> HeightIn(const Transform& space, const RectTransform& rect) {
    // Corners 0 and 2 lie diagonally opposite; they are put in order because a flipped transform
    // can swap top and bottom.
    const auto corners = rect.WorldCorners();
    const float low = space.InverseTransformPoint(corners[0]).y;
    const float high = space.InverseTransformPoint(corners[2]).y;
    return std::minmax(low, high);
}

// Anchors y 0, pivot y 1 and position y 2 become anchors y 1, pivot y 0 and position y -2.
// Mirroring twice gives the start again, which OpenWhereItFits uses to undo it.
void MirrorVertically(RectTransform& rect) {
    const Vector2 min = rect.AnchorMin();
    const Vector2 max = rect.AnchorMax();
    const Vector2 position = rect.AnchoredPosition();
    rect.SetAnchors({min.x, 1 - max.y}, {max.x, 1 - min.y});
    rect.SetPivot({rect.Pivot().x, 1 - rect.Pivot().y});
    rect.SetAnchoredPosition({position.x, -position.y});
}

/// A list that would reach past the bottom of the screen opens upwards, mirrored about the dropdown, when it has
/// more room there; it stays where it was authored when it fits, or fits worse above.
void OpenWhereItFits(RectTransform& list, Canvas& root) {
    const Transform& space = *root.GetTransform();
    const Rect screen = root.GetRectTransform()->GetRect();
    const auto [low, high] = HeightIn(space, list);
    // The overshoot at the bottom and at the top, added up: a screen from -300 to 300 and a list
    // from -350 to -200 give 50. Up to half a unit counts as fitting.
    const float below = std::max(screen.y - low, 0.f) + std::max(high - screen.Max().y, 0.f);
    if (below <= 0.5f) return;
    MirrorVertically(list);
    const auto [mirroredLow, mirroredHigh] = HeightIn(space, list);
    const float above = std::max(screen.y - mirroredLow, 0.f) + std::max(mirroredHigh - screen.Max().y, 0.f);
    // A tie goes back to the authored side.
    if (above >= below) MirrorVertically(list);
}

}  // namespace

void OptionData::Describe(TypeBuilder<OptionData>& type) {
    type.Field("text", &OptionData::text);
    type.Field("image", &OptionData::image);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Field("template", &Dropdown::templateRect);
    type.Field("captionText", &Dropdown::captionText);
    type.Field("captionImage", &Dropdown::captionImage);
    type.Field("itemText", &Dropdown::itemText);
    type.Field("itemImage", &Dropdown::itemImage);
    type.Field("options", &Dropdown::Options, &Dropdown::SetOptions);
    // A value that is set before the dropdown is awake raises no event.
    type.Field("value", &Dropdown::GetValue, [](Dropdown& self, int value) { self.Set(value, self.IsAwake()); });
    DescribeEvent(type, "onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Pulls the value into the new range without an event: 4 becomes 2 when three options remain.
    // The caption is refreshed separately because Set returns early on an unchanged index,
    // although the option behind it may be another.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<OptionData> options = options_;
    for (const std::string& text : texts) options.push_back({.text = text});
    SetOptions(std::move(options));
}

void Dropdown::ClearOptions() {
    SetOptions({});
}

void Dropdown::Set(int value, bool notify) {
    // With no options there is no valid range to clamp to, so the value is stored as given, and a
    // later SetOptions clamps it.
    value = options_.empty() ? value : std::clamp(value, 0, CountOf(options_) - 1);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    if (notify) onValueChanged(value_);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options shows an empty option, which clears the text and switches the
    // image off.
    const OptionData shown = value_ >= 0 && value_ < CountOf(options_) ? options_[value_] : OptionData();
    if (captionText) captionText->SetText(shown.text);
    if (captionImage) {
        captionImage->SetSprite(shown.image);
        captionImage->SetEnabled(shown.image != nullptr);
    }
}

void Dropdown::Show() {
    if (list_ || !AcceptsInput() || !templateRect) return;
    const Ref<GameObject> original = templateRect->GetGameObject();
    // Inactive objects are searched too, since Awake switches the template off. A missing item
    // throws before anything has been made, so nothing is left half open.
    const Ref<Toggle> originalItem = original->GetComponentInChildren<Toggle>(true);
    if (!originalItem) throw InvalidOperationException("The dropdown list's template has no item");

    // Beside the list, a click anywhere closes it.
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(); canvas) {
        blocker_ = GameObject::Create("Blocker", canvas->RootCanvas()->GetTransform());
        const Ref<RectTransform> area = blocker_->AddComponent<RectTransform>();
        // Anchors in the corners and zero offsets stretch the blocker over the whole root canvas.
        area->SetAnchors({0, 0}, {1, 1});
        area->SetOffsets({}, {});
        OwnCanvas(blocker_, kListOrder - 1);
        blocker_->AddComponent<Image>()->SetColor(Color::Clear());
        blocker_->AddComponent<Button>()->onClick += {this, [this] { Hide(); }};
    }

    list_ = Instantiate(original, GetTransform());
    list_->SetName("Dropdown List");
    const Ref<Toggle> item = CounterpartIn(*list_->GetTransform(), *templateRect, originalItem);
    const Ref<GameObject> itemObject = item->GetGameObject();
    // The copied item stays in the list, hidden, as the pattern from which CreateItem makes the
    // others; they are switched on one by one.
    itemObject->SetActive(false);
    for (int index = 0; index < CountOf(options_); ++index) {
        const Ref<GameObject> made = CreateItem(itemObject);
        // An override of CreateItem may return none, and that option then has no item in the list.
        if (!made) continue;
        made->SetName(Format("Item {0}: {1}", index, options_[index].text));
        made->SetActive(true);
        items_.push_back(made);
        const Ref<Transform> madeRoot = made->GetTransform();
        const Ref<DropdownItem> shown = made->GetOrAddComponent<DropdownItem>();
        shown->text = CounterpartIn(*madeRoot, *originalItem->GetTransform(), itemText);
        shown->image = CounterpartIn(*madeRoot, *originalItem->GetTransform(), itemImage);
        shown->toggle = made->GetComponent<Toggle>();
        if (shown->text) shown->text->SetText(options_[index].text);
        if (shown->image) {
            shown->image->SetSprite(options_[index].image);
            shown->image->SetEnabled(options_[index].image != nullptr);
        }
        if (const Ref<Toggle> toggle = shown->toggle) {
            // The mark is set silently and before Choose is attached, so that showing the current
            // option is not taken for a choice.
            toggle->SetIsOnWithoutNotify(index == value_);
            // The new state is ignored: clicking the current option switches its toggle off, yet
            // still closes the list, and Set finds the same index and raises nothing.
            toggle->onValueChanged += {this, [this, index](bool) { Choose(index); }};
        }
    }
    OwnCanvas(list_, kListOrder);
    list_->SetActive(true);
    const Ref<RectTransform> listRect = list_->GetComponent<RectTransform>();
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(); canvas && listRect)
        OpenWhereItFits(*listRect, *canvas->RootCanvas());
}

Ref<GameObject> Dropdown::CreateItem(const Ref<GameObject>& itemTemplate) {
    return Instantiate(itemTemplate, itemTemplate->GetTransform()->Parent());
}

void Dropdown::Hide() {
    // The keys come back to the dropdown from the list that took them.
    if (list_ && IsActive()) {
        // The selection is looked at before the objects go, while it can still be traced to the
        // list or the blocker. A selection elsewhere is left alone.
        const Ref<GameObject> selected = EventSystem::Current()->CurrentSelectedGameObject();
        const auto inside = [&](const Ref<GameObject>& root) {
            return root && selected && selected->GetTransform()->IsChildOf(root->GetTransform());
        };
        if (!selected || inside(list_) || inside(blocker_)) Select();
    }
    // The members are emptied before the objects are destroyed, so a Hide called again finds
    // nothing to do.
    for (const Ref<GameObject>& item : std::exchange(items_, {})) DestroyItem(item);
    if (list_) Destroy(std::exchange(list_, nullptr));
    if (blocker_) Destroy(std::exchange(blocker_, nullptr));
}

void Dropdown::Choose(int index) {
    if (!list_) return;
    // Closed first, so that handlers of onValueChanged find the dropdown collapsed and may open it
    // again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    if (AcceptsInput()) Show();
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (templateRect) templateRect->GetGameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs on the root canvas rather than on the dropdown; left behind, it would go
    // on covering the screen.
    Hide();
    Selectable::OnDisable();
}

}  // namespace qz::engine
