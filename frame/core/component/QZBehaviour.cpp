#include "frame/core/component/QZBehaviour.h"

#include <algorithm>

#include "frame/core/binding/BindObject.h"
#include "frame/core/scene/GameObjectExtension.h"
#include "frame/core/scene/GameObjectList.h"

namespace qz {

std::string QZBehaviour::ToString() const {
    std::string text = Script::ToString();
    // The engine's text is the object's name, a blank and the class in brackets; the name may hold brackets of its
    // own, as a copy's "(Clone)" does, so the class's are the last.
    if (const auto bracket = text.rfind('('); bracket != text.npos && bracket > 0) text.resize(bracket - 1);
    if (Destroyed) text += "[Destroyed]";
    if (!IsActiveAndEnabled()) text += "[false]";
    return text;
}

void QZBehaviour::BindObjectsAndEvents() {
    if (!GetType().FindMark<EnableAttributeBinding>()) return;
    std::vector<std::pair<const Member*, BindBase*>> bindings;
    std::vector<std::string> names;
    for (const Member* member : GetType().Members()) {
        auto* mark = member->FindMark<BindBase>();
        if (!mark || member->isStatic) continue;
        bindings.emplace_back(member, mark);
        if (std::ranges::find(names, mark->GetBindName()) == names.end()) names.push_back(mark->GetBindName());
    }
    if (bindings.empty()) return;

    const Ref<GameObjectList> list = GetComponent<GameObjectList>();
    GameObjectExtension::Results found;
    GameObjectExtension::FindChildByNames(GetGameObject(), names, found,
                                          list ? list->GameObjectLst : GameObjectExtension::Objects());
    const BindBase::Finder find = [&found](const std::string& name) { return found.GetOr(name); };
    for (const auto& [member, mark] : bindings) mark->BindMember(*this, *member, find);
}

void QZBehaviour::Awake() {
    BindObjectsAndEvents();
}

void QZBehaviour::OnDestroy() {
    DisposeReleaseList();
    Destroyed = true;
}

}  // namespace qz
