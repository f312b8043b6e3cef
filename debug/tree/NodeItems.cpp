/*
 * Implements the tool items that sit on the rows of the scene tree: counters, render-cost tests
 * and property swappers. The provider clones each template whose checkEnable accepts the row's
 * object and gives the clone its row, through which Target() later finds the object. Each family
 * keeps its flow in a base class and leaves the subject to hooks that the concrete items override.
 * Counters gather components anew in each frame and tests in each step, while a swapper holds on
 * to the ones it first changed until it has given their old values back.
 */
#include "debug/tree/NodeItems.h"

#include "debug/gui/DebugGUI.h"
#include "debug/profiler/SceneProfiler.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "runtime/Numeric.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

namespace {

/// The active components of the object and of its descendants.
template <class T>
std::vector<Ref<T>> Below(const Ref<GameObject>& object) {
    return object ? object->GetComponentsInChildren<T>() : std::vector<Ref<T>>();
}

// Inactive components count here but not in Below, so an item can be offered on a row where it
// then finds nothing to work on.
template <class T>
bool HasBelow(const Ref<GameObject>& object) {
    return object && object->GetComponentInChildren<T>(true);
}

}  // namespace

void BuiltinItems::providerNodeItems(const Ref<ProfilerTreeNode>& node, const Ref<GameObject>& object,
                                     std::vector<Ref<GameObject>>& results) {
    // The templates are searched for once; one that is added below this object later is not picked
    // up.
    if (!itemsList) itemsList = GetGameObject()->GetComponentsInChildren<NodeItemBase>(true);
    for (const Ref<NodeItemBase>& item : *itemsList) {
        if (!item || !item->checkEnable(object)) continue;
        const Ref<GameObject> copy = Instantiate(item->GetGameObject());
        // A template may be inactive, and its copy would start out the same way.
        copy->SetActive(true);
        // The template itself is given no row, which is why checkEnable takes the object as an
        // argument.
        copy->GetComponent<NodeItemBase>()->_node = node;
        results.push_back(copy);
    }
}

void NodeItemCounter::Describe(TypeBuilder<NodeItemCounter>& type) {
    type.Field("tog", &NodeItemCounter::tog);
    type.Field("info", &NodeItemCounter::info);
}

void NodeItemCounter::Start() {
    // The label's first text is kept as the heading above the number, and comes back when the
    // toggle goes off.
    if (info) txt = info->GetText();
    if (tog) tog->onValueChanged.Add({this, &NodeItemCounter::OnToggle});
}

void NodeItemCounter::OnToggle(bool on) {
    if (on) return;
    // Clearing on switch-off makes the next switch-on count from zero.
    objSet.clear();
    if (info) info->SetText(txt);
}

void NodeItemCounter::Update() {
    const Ref<GameObject> object = Target();
    if (!tog || !tog->IsOn() || !object) return;
    // The set is not emptied between frames, so the number can grow but not fall while the toggle
    // is on. A frame with A and B followed by one with B and C shows 3.
    Collect(object);
    if (info) info->SetText(txt + "\n" + DebugGUI::NumberToString(static_cast<std::int64_t>(objSet.size())));
}

void TreeItemObjectSt::Collect(const Ref<GameObject>& object) {
    for (const Ref<Transform>& transform : Below<Transform>(object)) objSet.insert(transform->GetGameObject().Get());
}

bool TreeItemRenderSt::checkEnable(const Ref<GameObject>& object) {
    return HasBelow<Renderer>(object);
}

// A material used by several renderers, or in several slots of one, is counted once; empty slots
// are skipped.
void TreeItemRenderSt::Collect(const Ref<GameObject>& object) {
    for (const Ref<Renderer>& renderer : Below<Renderer>(object)) {
        if (!renderer->IsVisible()) continue;
        for (const auto& material : renderer->sharedMaterials) {
            if (material) objSet.insert(material.get());
        }
    }
}

bool TreeItemCanvasRenderSt::checkEnable(const Ref<GameObject>& object) {
    return HasBelow<CanvasRenderer>(object);
}

// There is no visibility test here, unlike in the renderer counter.
void TreeItemCanvasRenderSt::Collect(const Ref<GameObject>& object) {
    for (const Ref<CanvasRenderer>& renderer : Below<CanvasRenderer>(object)) {
        if (renderer->GetMaterial()) objSet.insert(renderer->GetMaterial().get());
    }
}

void NodeItemCap::Describe(TypeBuilder<NodeItemCap>& type) {
    type.Field("btn_test", &NodeItemCap::btn_test);
    type.Field("txt_test", &NodeItemCap::txt_test);
}

void NodeItemCap::Start() {
    if (btn_test) btn_test->onClick.Add({this, &NodeItemCap::StartTest});
}

void NodeItemCap::StartTest() {
    StartCoroutine(RunTest());
}

Routine NodeItemCap::RunTest() {
    const Ref<RawImage> image = btn_test ? Cast<RawImage>(btn_test->TargetGraphic()) : nullptr;
    // A render texture that an earlier run left on the button is used again. Otherwise one of
    // screen size is taken and, if there is an image, put on it for the next run.
    std::shared_ptr<RenderTexture> target = image ? Cast<RenderTexture>(image->GetTexture()) : nullptr;
    if (!target) {
        const Vector2 size = Screen::Get().Size();
        target = RenderTexture::GetTemporary(Truncate<int>(size.x), Truncate<int>(size.y));
        if (image) image->SetTexture(target);
    }
    double total = 0;
    for (int step = 0; step < kSteps; ++step) {
        // Giving up a frame before each step lets the previous value appear on the label and keeps
        // the steps from blocking one single frame.
        co_yield NextFrame();
        const double value = doTestStep(target);
        total += value;
        if (txt_test) txt_test->SetText(Format("{0:N3}", value));
    }
    // The mean replaces the last single value: a total of 25 over the ten steps shows as 2.500.
    if (txt_test) txt_test->SetText(Format("{0:N3}", total / kSteps));
}

bool TreeItemRenderCap::checkEnable(const Ref<GameObject>& object) {
    return HasBelow<Renderer>(object);
}

// The components are gathered again for each step, so objects that appear or go during the test
// change what is measured.
double TreeItemRenderCap::doTestStep(const std::shared_ptr<RenderTexture>& target) {
    return SceneProfiler::dumpRender(Below<Renderer>(Target()), target, kRounds) * 1000;
}

bool TreeItemUICap::checkEnable(const Ref<GameObject>& object) {
    return HasBelow<Graphic>(object);
}

double TreeItemUICap::doTestStep(const std::shared_ptr<RenderTexture>& target) {
    return SceneProfiler::dumpUI(Below<Graphic>(Target()), target, kRounds) * 1000;
}

void NodeItemSelectorBase::Describe(TypeBuilder<NodeItemSelectorBase>& type) {
    type.Field("dop_selector", &NodeItemSelectorBase::dop_selector);
}

void NodeItemSelectorBase::Start() {
    if (!dop_selector) return;
    // "default" takes index 0, so the item at position i of getItems is option i + 1.
    std::vector<std::string> names{"default"};
    for (std::string& name : OptionNames()) names.push_back(std::move(name));
    dop_selector->ClearOptions();
    dop_selector->AddOptions(names);
    // The value is set silently and the listener is added last, so filling the list does not run
    // setProperty.
    dop_selector->SetValueWithoutNotify(0);
    if (dop_selector->itemText) dop_selector->itemText->SetText("default");
    dop_selector->onValueChanged.Add({this, &NodeItemSelectorBase::OnChosen});
}

// Puts the number of affected components before the option's name, as in "12+name". The name is
// read back from the label, so the dropdown must have written it there before this runs.
void NodeItemSelectorBase::OnChosen(int index) {
    const int count = setProperty(index);
    if (dop_selector && dop_selector->itemText) {
        dop_selector->itemText->SetText(ToText(count) + "+" + dop_selector->itemText->GetText());
    }
}

template <class PropT, class CompT>
std::vector<std::string> NodeItemSelector<PropT, CompT>::OptionNames() {
    std::vector<std::string> names;
    for (const Prop& item : getItems()) names.push_back(getItemName(item));
    return names;
}

// The first choice other than 0 records the components with their values and switches, and further
// choices keep that record. With a material A, choosing 1, then 2, then 0 therefore brings back A
// and not the value of choice 1. Destroying the item also calls this with 0, which does nothing if
// there is no record.
template <class PropT, class CompT>
int NodeItemSelector<PropT, CompT>::setProperty(int index) {
    if (index <= 0) {
        // Each component gets its own value and its own switch back, also one that was off before.
        if (_componentCache) {
            for (std::size_t i = 0; i < _componentCache->size(); ++i) {
                const Ref<CompT>& component = (*_componentCache)[i];
                if (!component) continue;
                setItemProperty(_propertyCache[i].first, component);
                // Must follow setItemProperty, which in the concrete items sets the switch
                // according to whether the value is null.
                component->SetEnabled(_propertyCache[i].second);
            }
        }
        // Without a record, the next choice searches again and so finds components that were added
        // in the meantime.
        _componentCache.reset();
        _propertyCache.clear();
        return 0;
    }
    const std::vector<Prop> items = getItems();
    if (index > static_cast<int>(items.size())) return 0;
    if (!_componentCache) {
        _componentCache.emplace();
        for (const Ref<CompT>& component : Below<CompT>(Target())) {
            // Graphics on a mask's own object are left out of both the swap and the count.
            if (component->GetGameObject()->template GetComponent<Mask>()) continue;
            _componentCache->push_back(component);
            // Grows in step with _componentCache; the restore pairs the two by index.
            _propertyCache.emplace_back(getItemProperty(component), component->Enabled());
        }
    }
    // Writing starts only after everything is recorded. Two renderers can share a material, and a
    // shader set through the first would otherwise be recorded as the second's own.
    for (const Ref<CompT>& component : *_componentCache) {
        if (component) setItemProperty(items[static_cast<std::size_t>(index - 1)], component);
    }
    return static_cast<int>(_componentCache->size());
}

// The member templates are defined in this source file, so each pair of types in use needs a line
// here, or linking fails.
template class NodeItemSelector<Material, Image>;
template class NodeItemSelector<Material, Text>;
template class NodeItemSelector<Shader, Renderer>;

void TreeItemImageMat::Describe(TypeBuilder<TreeItemImageMat>& type) {
    type.Field("materials", &TreeItemImageMat::materials);
}

void TreeItemTextMat::Describe(TypeBuilder<TreeItemTextMat>& type) {
    type.Field("materials", &TreeItemTextMat::materials);
}

void TreeItemRenderShader::Describe(TypeBuilder<TreeItemRenderShader>& type) {
    type.Field("shaders", &TreeItemRenderShader::shaders);
}

bool TreeItemRenderShader::checkEnable(const Ref<GameObject>& object) {
    return HasBelow<Renderer>(object);
}

std::vector<TreeItemRenderShader::Prop> TreeItemRenderShader::getItems() {
    // The empty entry comes first, so option 1 switches the renderers off and option 2 is
    // shaders[0]. The names and setProperty both go through this list and depend on its order.
    shadersList = {nullptr};
    shadersList.insert(shadersList.end(), shaders.begin(), shaders.end());
    return shadersList;
}

std::string TreeItemRenderShader::getItemName(const Prop& value) {
    return value ? value->Name() : kNone;
}

void TreeItemRenderShader::setItemProperty(const Prop& value, const Ref<Renderer>& component) {
    component->SetEnabled(value != nullptr);
    // Shared: every renderer of the same material changes with it.
    if (const auto material = component->SharedMaterial(); material && value) material->shader = value;
}

// A renderer without a material is recorded with a null value. On restore that value switches it
// off, and setProperty then sets its recorded switch.
TreeItemRenderShader::Prop TreeItemRenderShader::getItemProperty(const Ref<Renderer>& component) {
    const auto material = component->SharedMaterial();
    return material ? material->shader : nullptr;
}

}  // namespace qz
