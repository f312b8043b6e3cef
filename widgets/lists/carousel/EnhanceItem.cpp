/*
 * Reacts to the carousel that drives it: the carousel sets the item's position, scale, order and
 * highlight, and a left click asks the current carousel instance to bring the item to the middle.
 */
#include "widgets/lists/carousel/EnhanceItem.h"

#include "widgets/lists/carousel/EnhanceScrollView.h"

namespace qz {

using namespace engine;

void EnhanceItem::Describe(TypeBuilder<EnhanceItem>& type) {
    type.Method("OnClickEnhanceItem", &EnhanceItem::OnClickEnhanceItem);
}

void EnhanceItem::Awake() {
    if (const Ref<GameObject> skin = GameObject::Find("currentSkin")) {
        if (const Ref<Image> skinImage = skin->GetComponent<Image>()) currentImage_ = skinImage;
    }
    image = GetComponentInChildren<Image>(true);
    mTrs = GetTransform();
    // Runs last, so an override can already use image and mTrs.
    OnAwake();
}

void EnhanceItem::OnClickEnhanceItem() {
    if (const Ref<EnhanceScrollView> view = EnhanceScrollView::GetInstance()) {
        view->SetHorizontalTargetItemIndex(Ref<EnhanceItem>(this));
    }
}

void EnhanceItem::OnPointerClick(PointerEventData& event) {
    if (event.button == InputButton::Left) OnClickEnhanceItem();
}

void EnhanceItem::SetItemDepth(float depth, int itemCount) {
    // The cast truncates: depth 0.5 among 5 items gives 2.5, hence sibling index 2.
    GetTransform()->SetSiblingIndex(static_cast<int>(depth * static_cast<float>(itemCount)));
}

void EnhanceItem::CenterFocus(bool isCenter) {
    // Recorded even when there is no image to tint.
    _isCenter = isCenter;
    if (!image) return;
    if (isCenter) {
        image->SetColor(Color(1, 1, 1, 1));
        currentImage_ = image;
    } else {
        image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    }
}

void EnhanceItem::UpdateScrollViewItems(float x, float y, float depth, int itemCount, float scale) {
    GetTransform()->SetLocalPosition({x, y, 1});
    SetItemDepth(depth, itemCount);
    GetTransform()->SetLocalScale({scale, scale, 1});
}

}  // namespace qz
