/*
 * Arranges toggle buttons under a common parent and lets each switch its own page panel and its
 * checked and unchecked looks. In Awake a button finds or creates its images, its toggle and the
 * control on its parent, which also serves as the toggle group. In Start it subscribes to the
 * toggle and applies the initial state; from then on toggle changes go through CheckShowPagePanel,
 * which also informs the control's onSelectCall. The control selects pages by switching toggles,
 * and so relies on the buttons to do the rest.
 */
#include "widgets/tabs/UIToggleControl.h"

#include "engine/ui/graphics/Image.h"

namespace qz {

using namespace engine;

void UIToggleControl::Describe(TypeBuilder<UIToggleControl>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
    type.Field("layoutType", &UIToggleControl::layoutType);
    type.Field("xInterval", &UIToggleControl::xInterval);
    type.Field("yInterval", &UIToggleControl::yInterval);
    type.Method("ShowPage", &UIToggleControl::ShowPage);
    type.Method("GetSelectedIndex", &UIToggleControl::GetSelectedIndex);
    type.Method("LayoutButtonChilds", &UIToggleControl::LayoutButtonChilds);
}

const std::vector<Ref<UIToggleButton>>& UIToggleControl::ToggleButtons() {
    // Collected on the first call and then kept, so buttons added later are not found here;
    // LayoutButtonChilds reads the children anew.
    if (!_toggleBtns) _toggleBtns = GetUIToggleButtons();
    return *_toggleBtns;
}

Ref<UIToggleButton> UIToggleControl::GetToggleButton(int index) {
    for (const Ref<UIToggleButton>& button : ToggleButtons()) {
        // The match is on the button's own index field, not its place among the children; with
        // duplicates the first child wins.
        if (button && button->index == index) return button;
    }
    return nullptr;
}

bool UIToggleControl::ShowPage(int index) {
    const Ref<UIToggleButton> button = GetToggleButton(index);
    if (!button) return false;
    // A page that is already showing is left alone, but the result is still true: it says that the
    // button exists, not that anything changed.
    if (button->toggle && !button->toggle->IsOn()) button->toggle->SetIsOn(true);
    return true;
}

int UIToggleControl::GetSelectedIndex() {
    for (const Ref<UIToggleButton>& button : ToggleButtons()) {
        if (button && button->toggle && button->toggle->IsOn()) return button->index;
    }
    // No button is on, or none has a toggle yet.
    return -1;
}

std::vector<Ref<UIToggleButton>> UIToggleControl::GetUIToggleButtons() const {
    std::vector<Ref<UIToggleButton>> buttons;
    // Only direct children count, in child order, which is also the order of the layout.
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const Ref<UIToggleButton> button = child->GetComponent<UIToggleButton>()) buttons.push_back(button);
    }
    return buttons;
}

namespace {

Ref<RectTransform> RectOf(const Ref<UIToggleButton>& button) {
    return button->GetRectTransform();
}

}  // namespace

float UIToggleControl::GetCenterStartX(const std::vector<Ref<UIToggleButton>>& list) const {
    float width = 0;
    for (const Ref<UIToggleButton>& button : list) width += RectOf(button)->GetRect().width;
    // Half the row's length to the left of centre: three buttons 100 wide with an interval of 10
    // give -0.5 * (300 + 20) = -160. There is one gap fewer than buttons.
    return -0.5f * (width + xInterval * static_cast<float>(CountOf(list) - 1));
}

float UIToggleControl::GetCenterStartY(const std::vector<Ref<UIToggleButton>>& list) const {
    float height = 0;
    for (const Ref<UIToggleButton>& button : list) height += RectOf(button)->GetRect().height;
    // Positive because y points up and the column is filled downwards: three buttons 40 high with
    // an interval of 5 start at 0.5 * (120 + 10) = 65.
    return 0.5f * (height + yInterval * static_cast<float>(CountOf(list) - 1));
}

void UIToggleControl::LayoutButtonChilds() {
    const std::vector<Ref<UIToggleButton>> list = GetUIToggleButtons();
    // The first button's anchor is read below, so an empty list must leave here.
    if (list.empty()) return;
    const Rect own = GetRectTransform()->GetRect();
    // The first button's anchor stands for all of them, so the buttons are expected to share it.
    const Vector2 anchor = RectOf(list.front())->AnchorMin();
    // With a centred anchor of 0.5 and a width of 400 this is 200, so -sx0 and sx0 are the left
    // and right edges.
    const float sx0 = (1 - anchor.x) * own.width;
    const float sy0 = (1 - anchor.y) * own.height;
    const float centreX = GetCenterStartX(list);
    const float centreY = GetCenterStartY(list);
    // Where a row or column begins, as an offset from the anchor, and the sign of the direction in
    // which it grows on each axis.
    struct Start {
        bool horizontal;
        float sx, sy, xd, yd;
    };
    // Indexed by the value of layoutType, so the rows must keep the order of its enumerators; the
    // first six are horizontal, the other six vertical.
    const Start starts[] = {
        {true, -sx0, sy0, 1, -1},  {true, -sx0, -sy0, 1, 1},      {true, sx0, sy0, -1, -1},
        {true, sx0, -sy0, -1, 1},  {true, centreX, sy0, 1, -1},   {true, centreX, -sy0, 1, 1},
        {false, -sx0, sy0, 1, -1}, {false, -sx0, -sy0, 1, 1},     {false, sx0, sy0, -1, -1},
        {false, sx0, -sy0, -1, 1}, {false, -sx0, centreY, 1, -1}, {false, sx0, centreY, -1, -1},
    };
    const auto type = static_cast<std::size_t>(layoutType);
    // A negative value has become a very large one in the unsigned cast, so this one test covers
    // both ends.
    if (type >= std::size(starts)) return;
    const Start& start = starts[type];
    if (start.horizontal) {
        LayoutHorizontal(list, start.sx, start.sy, start.xd, start.yd);
    } else {
        LayoutVertical(list, start.sx, start.sy, start.xd, start.yd);
    }
}

void UIToggleControl::LayoutHorizontal(const std::vector<Ref<UIToggleButton>>& list, float sx, float sy, float xd,
                                       float yd) {
    for (const Ref<UIToggleButton>& button : list) {
        const Ref<RectTransform> rect = RectOf(button);
        const Vector2 size = rect->GetRect().Size();
        const Vector2 pivot = rect->Pivot();
        // The pivot turns an edge into a position. From sx = -200 with xd = 1, width 100 and pivot
        // 0.5, the first button lies at -150; with an interval of 10 the next starts at -90 and
        // lies at -40. Here yInterval is a fixed shift of the whole row.
        rect->SetAnchoredPosition({sx + size.x * (1 - pivot.x) * xd, yInterval + sy + size.y * (1 - pivot.y) * yd});
        sx += (size.x + xInterval) * xd;
    }
}

void UIToggleControl::LayoutVertical(const std::vector<Ref<UIToggleButton>>& list, float sx, float sy, float xd,
                                     float yd) {
    for (const Ref<UIToggleButton>& button : list) {
        const Ref<RectTransform> rect = RectOf(button);
        const Vector2 size = rect->GetRect().Size();
        const Vector2 pivot = rect->Pivot();
        // The same with the axes exchanged: from sy = 100 with yd = -1, height 40 and pivot 0.5,
        // the first button lies at 80; with an interval of 5 the next starts at 55 and lies at 35.
        // Here xInterval shifts the whole column.
        rect->SetAnchoredPosition({xInterval + sx + size.x * (1 - pivot.x) * xd, sy + size.y * (1 - pivot.y) * yd});
        sy += (size.y + yInterval) * yd;
    }
}

void UIToggleButton::Describe(TypeBuilder<UIToggleButton>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
    type.Field("toggle", &UIToggleButton::toggle);
    type.Field("usePagePanel", &UIToggleButton::usePagePanel);
    type.Field("pagePanel", &UIToggleButton::pagePanel);
    type.Field("index", &UIToggleButton::index);
    // The name is overloaded, so the cast selects the form with a single bool.
    type.Method("CheckShowPagePanel", static_cast<void (UIToggleButton::*)(bool)>(&UIToggleButton::CheckShowPagePanel));
    type.Method("CheckAddPagePanel", &UIToggleButton::CheckAddPagePanel);
}

Ref<Graphic> UIToggleButton::GetImage(const std::string& name) {
    Ref<Transform> child = GetTransform()->Find(name);
    if (!child) {
        child = GameObject::Create(name, GetTransform())->GetTransform();
        child->GetGameObject()->AddComponent<RectTransform>();
        // Looked up again because adding a RectTransform can replace the transform the object was
        // created with.
        child = GetTransform()->Find(name);
    }
    // A graphic of any kind already on the child is kept; an Image is added only when there is
    // none.
    if (const Ref<Graphic> graphic = child->GetComponent<Graphic>()) return graphic;
    return child->GetGameObject()->AddComponent<Image>();
}

void UIToggleButton::Awake() {
    _uncheckImage = GetImage("UncheckImage");
    _checkImage = GetImage("CheckImage");
    if (const Ref<Transform> parent = GetTransform()->Parent()) {
        // The parent gains a control if it has none, so the first button to wake creates it and
        // its siblings share it.
        _control = parent->GetGameObject()->GetOrAddComponent<UIToggleControl>();
    }
    toggle = GetGameObject()->GetOrAddComponent<Toggle>();
    toggle->SetTargetGraphic(_uncheckImage);
    toggle->SetCheckGraphic(_checkImage);
    toggle->SetGroup(_control);
    _isOn = toggle->IsOn();
    // Must follow the lookup of _control, under which the panel is created.
    CheckAddPagePanel();
}

void UIToggleButton::CheckAddPagePanel() {
    // A panel that was assigned beforehand is kept, and without a parent control there is nowhere
    // to put a new one.
    if (!usePagePanel || pagePanel || !_control) return;
    // The panel becomes a sibling of the buttons; having no UIToggleButton, it is ignored when
    // they are collected and laid out.
    pagePanel = GameObject::Create("PagePanel", _control->GetTransform());
    const Ref<RectTransform> rect = pagePanel->AddComponent<RectTransform>();
    rect->SetLocalPosition({});
    rect->SetLocalRotation({});
    rect->SetLocalScale(Vector3(1));
}

namespace {

std::optional<std::vector<Ref<GameObject>>> ChildrenOf(const Ref<Graphic>& image) {
    // An image without children yields no list, and SetAllActive then does nothing.
    if (!image || image->GetTransform()->ChildCount() == 0) return std::nullopt;
    std::vector<Ref<GameObject>> children;
    for (const Ref<Transform>& child : image->GetTransform()->Children()) children.push_back(child->GetGameObject());
    return children;
}

void SetAllActive(const std::optional<std::vector<Ref<GameObject>>>& objects, bool active) {
    if (!objects) return;
    for (const Ref<GameObject>& object : *objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void UIToggleButton::Start() {
    if (toggle) toggle->onValueChanged += {this, [this](bool on) { CheckShowPagePanel(on); }};
    // The children are recorded once, so objects placed under the images later are not switched
    // with the state.
    _uncheckChilds = ChildrenOf(_uncheckImage);
    _checkChilds = ChildrenOf(_checkImage);
    // Forced, because Awake already stored the toggle's state in _isOn and an unforced call would
    // return before setting the panel and the looks.
    CheckShowPagePanel(toggle && toggle->IsOn(), true);
}

void UIToggleButton::CheckShowPagePanel(bool isShow, bool force) {
    if (isShow == _isOn && !force) return;
    _isOn = isShow;
    if (usePagePanel && pagePanel) pagePanel->SetActive(isShow);
    SetAllActive(_uncheckChilds, !isShow);
    SetAllActive(_checkChilds, isShow);
    // Only a button that turns on reports itself. The forced call in Start does so too, so the
    // initially selected page is announced without a click.
    if (isShow && _control && _control->onSelectCall) _control->onSelectCall(index);
}

void UIToggleButton::OnDestroy() {
    // Removes the listeners that others added to this toggle as well, not only the one from Start.
    if (toggle) toggle->onValueChanged.Clear();
    pagePanel = nullptr;
}

}  // namespace qz
