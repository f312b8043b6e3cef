/*
 * Holds the layout calculators, a fan layout and a position switcher. The linear and sector
 * calculators only fill lists of world positions and rotations: their ReCalc empties the lists
 * through the base, adds one entry per node and ends with Reverse. The fan layout instead moves
 * its children directly, and the switcher moves its own object.
 */
#include "widgets/layout/LayoutCalculators.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

namespace {

/// How many gaps the first node lies left of the origin.
float AlignOffset(int alignment, int count) {
    // The cases follow the order of both align enums. For four nodes the offset is 0, 1.5 or 3; at
    // 1.5 the origin falls between the two middle nodes.
    switch (alignment) {
        case 1: return static_cast<float>(count - 1) * 0.5f;
        case 2: return static_cast<float>(count - 1);
        default: return 0;
    }
}

}  // namespace

void LayoutCalcBase::Describe(TypeBuilder<LayoutCalcBase>& type) {
    // Registered with its setter, so a write through the field also works the entries out again.
    type.Field("_node_count", &LayoutCalcBase::_node_count, &LayoutCalcBase::SetNodeCount);
    type.Field("_orderReverse", &LayoutCalcBase::_orderReverse, &LayoutCalcBase::SetOrderReverse);
    type.Method("ReCalc", &LayoutCalcBase::ReCalc);
}

void LayoutCalcBase::SetNodeCount(int value) {
    value = std::max(value, 0);
    // The exchange yields the old value, so an unchanged count costs no recalculation. Clamping
    // comes first: -3 on a count of 0 is no change.
    if (std::exchange(_node_count, value) != value) ReCalc();
}

void LayoutCalcBase::SetOrderReverse(bool value) {
    if (std::exchange(_orderReverse, value) != value) ReCalc();
}

Vector3 LayoutCalcBase::GetPosition(int index) const {
    // Both limits matter, because the subclasses fill the lists from their own count. With five
    // entries and a node count of 3, index 3 is refused.
    if (index >= 0 && index < _node_count && index < CountOf(positionList)) return positionList[index];
    Console::Error(Format("GetPosition 参数index越界 {0}", index));
    return {};
}

Quaternion LayoutCalcBase::GetRotation(int index) const {
    if (index >= 0 && index < _node_count && index < CountOf(rotationList)) return rotationList[index];
    Console::Error(Format("GetRotation 参数index越界 {0}", index));
    return {};
}

void LayoutCalcBase::ReCalc() {
    positionList.clear();
    rotationList.clear();
}

void LayoutCalcBase::Reverse() {
    if (!_orderReverse) return;
    // Both lists are turned round together, so an index still pairs a position with its own
    // rotation.
    std::ranges::reverse(positionList);
    std::ranges::reverse(rotationList);
}

void LinearLayoutCalculator::Describe(TypeBuilder<LinearLayoutCalculator>& type) {
    type.Field("count", &LinearLayoutCalculator::count);
    type.Field("gap", &LinearLayoutCalculator::gap);
    type.Field("alignType", &LinearLayoutCalculator::alignType);
    type.Method("SetAndReCalc", &LinearLayoutCalculator::SetAndReCalc);
}

// The fields are plain, so setting them directly leaves the lists as they were; this sets all
// three and recalculates once.
void LinearLayoutCalculator::SetAndReCalc(int newCount, float newGap, LinearAlignType newAlignType) {
    count = newCount;
    gap = newGap;
    alignType = newAlignType;
    ReCalc();
}

void LinearLayoutCalculator::ReCalc() {
    // Without this the new entries would be appended to the old ones. A count of 0 or less then
    // leaves both lists empty.
    LayoutCalcBase::ReCalc();
    if (count <= 0) return;
    const Ref<Transform>& transform = GetTransform();
    const float offset = AlignOffset(static_cast<int>(alignType), count);
    for (int i = 0; i < count; ++i) {
        // Three centred nodes with gap 100 get local x values of -100, 0 and 100 before the
        // conversion to world space.
        positionList.push_back(transform->TransformPoint({(static_cast<float>(i) - offset) * gap, 0, 0}));
        rotationList.push_back(transform->Rotation());
    }
    Reverse();
}

void SectorLayoutCalculator::Describe(TypeBuilder<SectorLayoutCalculator>& type) {
    type.Field("count", &SectorLayoutCalculator::count);
    type.Field("radius", &SectorLayoutCalculator::radius);
    type.Field("angleGap", &SectorLayoutCalculator::angleGap);
    type.Field("alignType", &SectorLayoutCalculator::alignType);
    type.Method("SetAndReCalc", &SectorLayoutCalculator::SetAndReCalc);
}

void SectorLayoutCalculator::SetAndReCalc(int newCount, float newRadius, float angle, SectorAlignType newAlignType) {
    count = newCount;
    radius = newRadius;
    angleGap = angle;
    alignType = newAlignType;
    ReCalc();
}

void SectorLayoutCalculator::ReCalc() {
    LayoutCalcBase::ReCalc();
    if (count <= 0) return;
    const Ref<Transform>& transform = GetTransform();
    const float offset = AlignOffset(static_cast<int>(alignType), count);
    const Vector3 centre = transform->Position();
    for (int i = 0; i < count; ++i) {
        // Converts degrees to radians, negated so that later nodes run clockwise. Three centred
        // nodes 12 degrees apart lie at 12, 0 and -12 degrees, where 0 is the local x axis.
        const float theta = (static_cast<float>(i) - offset) * angleGap * -0.017453292f;
        const Vector3 point = transform->TransformPoint({radius * std::cos(theta), radius * std::sin(theta), 0});
        positionList.push_back(point);
        rotationList.push_back(LookRotation(transform->Forward(), Normalized(point - centre)));
    }
    Reverse();
}

void CircleLayoutGroup::Describe(TypeBuilder<CircleLayoutGroup>& type) {
    type.Field("circleCenter", &CircleLayoutGroup::circleCenter);
    type.Field("childHeadDirection", &CircleLayoutGroup::childHeadDirection);
    type.Field("Radius", &CircleLayoutGroup::Radius);
    type.Field("IntervalAngle", &CircleLayoutGroup::IntervalAngle);
    type.Field("FromAngle", &CircleLayoutGroup::FromAngle);
    type.Field("HeightOffset", &CircleLayoutGroup::HeightOffset);
    type.Method("Refresh", &CircleLayoutGroup::Refresh);
}

void CircleLayoutGroup::Update() {
    // Refresh stores the count it saw, so this check does not lay out again until the count next
    // differs.
    if (GetTransform()->ChildCount() != curChildCount) Refresh();
}

void CircleLayoutGroup::Refresh() {
    const Ref<Transform>& own = GetTransform();
    curChildCount = own->ChildCount();
    // The fallback is written into the field and stays there for later runs.
    if (!circleCenter) circleCenter = own;
    if (curChildCount == 0) return;
    std::vector<Ref<Transform>> shown;
    // Hidden children are left out before the angles are shared out, so they leave no gap in the
    // fan.
    for (const Ref<Transform>& child : own->Children()) {
        if (child->GetGameObject()->ActiveSelf()) shown.push_back(child);
    }
    static constexpr Vector3 kHeads[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    // The table follows the order of HeadDirection, and the mask keeps the index within its four
    // entries.
    const Vector3 head = kHeads[static_cast<int>(childHeadDirection) & 3];
    const Vector3 centre = own->InverseTransformPoint(circleCenter->Position());
    const float n = static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float index = static_cast<float>(i);
        // Half the total spread is taken off so that the fan is centred on FromAngle. Three
        // children 14 degrees apart around 0 get 14, 0 and -14; a single child gets just
        // -FromAngle.
        const float angle = -(FromAngle - IntervalAngle * (n - 1) * 0.5f + IntervalAngle * index);
        const Quaternion rotation = AngleAxis(angle, kForward);
        // The same rotation turns the child and its offset from the centre, which keeps its head
        // pointing outwards.
        const Vector3 direction = rotation * head;
        shown[i]->SetLocalRotation(rotation);
        // The lift grows with the index: with an offset of 5 the third child is raised by 10.
        shown[i]->SetLocalPosition(centre + Radius * direction + Vector3(0, HeightOffset * index, 0));
    }
}

void UIPositions::Describe(TypeBuilder<UIPositions>& type) {
    type.Field("Positons", &UIPositions::Positons);
    type.Method("SetPosition", &UIPositions::SetPosition);
    type.Method("ResetPosition", &UIPositions::ResetPosition);
}

void UIPositions::Awake() {
    // Taken once, before SetPosition can overwrite it in normal use, so ResetPosition returns here
    // after any number of moves.
    origPostion = GetTransform()->LocalPosition();
}

void UIPositions::SetPosition(int posIndex) {
    GetTransform()->SetLocalPosition(At(Positons, posIndex));
}

void UIPositions::ResetPosition() {
    GetTransform()->SetLocalPosition(origPostion);
}

}  // namespace qz
