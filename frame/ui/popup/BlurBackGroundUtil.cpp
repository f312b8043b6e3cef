/*
 * Keeps a layer's blur object beneath the right pop-up and renews its picture. CreateBlurMask and
 * RemoveBlurMask settle on the owner, switch the blur object off, and then run CaptureBelow and
 * ShowBeneath in that order. The capture hides and shows pop-ups and calls the stage delegates,
 * which may close the owner, so ShowBeneath checks it once more. The blur object and the
 * containers are siblings, and their sibling order decides which lies beneath which.
 */
#include "frame/ui/popup/BlurBackGroundUtil.h"

#include "engine/ui/graphics/RawImage.h"
#include "frame/core/camera/QZCameraManager.h"
#include "widgets/render/blur/BlurBackground.h"

namespace qz {

using namespace engine;

namespace {

/// How far behind its pop-up the blur object lies.
constexpr float kBlurDistance = 0.1f;

void SetFakeHidden(PopLayout& pop, bool hidden) {
    if (pop.layout_GameObject) hidden ? pop.OnFakeHide() : pop.OnFakeShow();
}

/// Takes the picture with the stage and the pop-ups below `owner` shown, and the rest hidden.
void CaptureBelow(const PopLayout& owner, const Ref<BlurBackground>& blur, BlurBackGroundUtil::Pops pops,
                  const Ref<PopManager>& layer) {
    // Some pop-ups may have been hidden before the picture, so each returns to its own former
    // state. With A, B and C in the list and B as the owner, A is shown while B and C are hidden.
    std::vector<bool> wasHidden;
    bool reachedOwner = false;
    for (const PopManager::Pop& pop : pops) {
        reachedOwner |= pop.get() == &owner;
        wasHidden.push_back(pop->isFakeHide());
        SetFakeHidden(*pop, reachedOwner);
    }
    const auto isStageHidden = [&] { return layer && !layer->CurStageShowState(); };
    if (isStageHidden() && layer->ShowCurStageDelegate) layer->ShowCurStageDelegate();

    Guarded([&] { BlurBackGroundUtil::GenerateBlurBG(blur); });

    // The list came in by value, so its indices still match wasHidden even if a callback has
    // changed the layer's own list.
    for (std::size_t i = 0; i < pops.size(); ++i) {
        if (!pops[i]->IsDisposed()) SetFakeHidden(*pops[i], wasHidden[i]);
    }
    if (isStageHidden() && layer->HideCurStageDelegate) layer->HideCurStageDelegate();
}

void ShowBeneath(const PopLayout& owner, GameObject& blurObject) {
    if (owner.IsDisposed() || !owner.layout_GameObject) return;
    const Transform& container = *owner.layout_GameObject->GetTransform();
    Transform& blur = *blurObject.GetTransform();
    const int place = container.SiblingIndex();
    // Taking the blur out from below the container shifts the container down by one. With the blur
    // at 1 and the container at 3 the blur goes to 2; with the blur at 5 it goes to 3 and pushes
    // the container to 4.
    blur.SetSiblingIndex(blur.SiblingIndex() < place ? place - 1 : place);
    blur.SetLocalPosition({Vector2(blur.LocalPosition()), container.LocalPosition().z + kBlurDistance});
    blurObject.SetActive(true);
}

}  // namespace

void BlurBackGroundUtil::LoadBlurPrefab(const Ref<PopManager>& panelManeger) {
    if (!panelManeger || !panelManeger->PopRoot || panelManeger->PopRoot->ChildCount() == 0) return;
    const Ref<GameObject> blurObject = panelManeger->PopRoot->GetChild(0)->GetGameObject();
    const Ref<BlurBackground> blur = blurObject->GetOrAddComponent<BlurBackground>();
    panelManeger->SetBlurBG(blurObject);
    panelManeger->blur = blur;
    blur->Init();
    // So that its components are created now, and later hear of their destruction.
    blurObject->SetActive(true);
    blurObject->SetActive(false);

    const Ref<QZCameraManager> cameras = Services::GetService<QZCameraManager>();
    const Ref<QZCameraController> controller = cameras ? cameras->CameraController() : nullptr;
    if (controller && controller->Cam()) blur->targetCameraObj = controller->Cam()->GetGameObject();
}

void BlurBackGroundUtil::CreateBlurMask(const Ref<GameObject>& blurBG, const Pops& popPanelList,
                                        const Ref<PopLayout>& popLayout, const Ref<PopManager>& panelManeger) {
    const std::shared_ptr<PopLayout> owner = popLayout.Lock();
    if (!owner || !blurBG || !owner->layout_GameObject) return;
    const int place = owner->layout_GameObject->GetTransform()->SiblingIndex();
    // An active blur above this place serves a higher pop-up. The place of an inactive one says
    // nothing, so it is not compared.
    if (blurBG->ActiveSelf() && place < blurBG->GetTransform()->SiblingIndex()) return;

    const Ref<BlurBackground> blur = blurBG->GetComponent<BlurBackground>();
    if (const auto image = blurBG->GetComponent<RawImage>())
        image->SetColor(blur ? blurImageColor : Color(0, 0, 0, owner->AlphaMask));
    // Without the blur component the object is a plain black mask with the owner's AlphaMask, and
    // no picture is taken.
    if (!blur) return blurBG->SetActive(true);

    // Off during the capture, so that the old picture does not end up in the new one.
    blurBG->SetActive(false);
    CaptureBelow(*owner, blur, popPanelList, panelManeger);
    ShowBeneath(*owner, *blurBG);
}

void BlurBackGroundUtil::RemoveBlurMask(const Ref<GameObject>& blurBG, const Pops& popPanelList,
                                        const Ref<PopManager>& panelManeger) {
    if (!blurBG) return;
    blurBG->SetActive(false);
    const Ref<RawImage> image = blurBG->GetComponent<RawImage>();
    if (image && popPanelList.empty()) image->SetTexture(nullptr);

    const Ref<BlurBackground> blur = blurBG->GetComponent<BlurBackground>();
    const auto highest = std::find_if(popPanelList.rbegin(), popPanelList.rend(), [](const PopManager::Pop& pop) {
        return pop->layout_GameObject && pop->isBlurBackGround;
    });
    if (!blur || highest == popPanelList.rend()) return;

    // Copies the pointer, since callbacks during the capture may change the list that the iterator
    // points into.
    const PopManager::Pop owner = *highest;
    if (image) image->SetTexture(nullptr);
    CaptureBelow(*owner, blur, popPanelList, panelManeger);
    ShowBeneath(*owner, *blurBG);
}

void BlurBackGroundUtil::GenerateBlurBG(const Ref<BlurBackground>& blur) {
    if (!blur) return;
    blur->GetCurRenderTexture();
    blur->Blur();
    blur->isBlurred = true;
}

}  // namespace qz
