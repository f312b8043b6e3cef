/*
 * Registers the relay's switch, its ten event lists and the double click interval as fields of the
 * type. A list is exposed only through its authored calls, so reading or writing the field never
 * hands over the list object itself.
 */
#include "widgets/input/pointer/XEventTriggerListener.h"

namespace qz {
namespace {

/// Makes the list's authored calls a field.
template <class List>
void DescribeList(TypeBuilder<XEventTriggerListener>& type, std::string_view name, List XEventTriggerListener::* list) {
    // The member pointer is captured by value, so both accessors stay valid after this call
    // returns. The setter replaces the whole set of calls instead of adding to it.
    type.Field(
        name, [list](XEventTriggerListener& self) { return (self.*list).calls; },
        [list](XEventTriggerListener& self, std::vector<engine::AuthoredCall> calls) {
            (self.*list).calls = std::move(calls);
        });
}

}  // namespace

void XEventTriggerListener::Describe(TypeBuilder<XEventTriggerListener>& type) {
    type.Field("interactable", &XEventTriggerListener::interactable);
    DescribeList(type, "onBeginDragHandler", &XEventTriggerListener::onBeginDragHandler);
    DescribeList(type, "onDragHandler", &XEventTriggerListener::onDragHandler);
    DescribeList(type, "onEndDragHandler", &XEventTriggerListener::onEndDragHandler);
    DescribeList(type, "onInitializePotentialDragHandler", &XEventTriggerListener::onInitializePotentialDragHandler);
    DescribeList(type, "onPointerClickHandler", &XEventTriggerListener::onPointerClickHandler);
    DescribeList(type, "onPointerDownHandler", &XEventTriggerListener::onPointerDownHandler);
    DescribeList(type, "onPointerEnterHandler", &XEventTriggerListener::onPointerEnterHandler);
    DescribeList(type, "onPointerExitHandler", &XEventTriggerListener::onPointerExitHandler);
    DescribeList(type, "onPointerUpHandler", &XEventTriggerListener::onPointerUpHandler);
    // This list carries axis data, not pointer data, so the template is deduced for XAxisEvent
    // here.
    DescribeList(type, "onMoveHandler", &XEventTriggerListener::onMoveHandler);
    type.Field("doubleClickInterval", &XEventTriggerListener::doubleClickInterval);
}

}  // namespace qz
