/*
 * Puts the dimming image on a pop-up's container and finds it again to switch it on or off.
 * QZFrameConfig decides how the colour is chosen and whether a child's image goes first.
 */
#include "frame/ui/popup/AlphaBackGroundUtil.h"

#include "frame/core/app/QZFrameConfig.h"

namespace qz {

using namespace engine;

void AlphaBackGroundUtil::CreateAlphaMask(const Ref<PopLayout>& popLayout, int /*popCount*/) {
    if (!popLayout || !popLayout->layout_GameObject) return;
    const Ref<Image> image = popLayout->layout_GameObject->GetOrAddComponent<Image>();
    image->SetColor(GetAlphaColor(popLayout));
    // Anchors in the corners and no extra size make the image fill its parent.
    image->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    image->GetRectTransform()->SetSizeDelta({0, 0});
}

Color AlphaBackGroundUtil::GetAlphaColor(const Ref<PopLayout>& popLayout) {
    QZFrameConfig& config = QZFrameConfig::Instance();
    // Here AlphaMask is the opacity of black: 0.6 gives (0, 0, 0, 0.6). In the newer method it is
    // only a switch, and any value above zero gives the configured colour.
    if (!config.IsNewAlphaBGMethod()) return {0, 0, 0, popLayout->AlphaMask};
    return popLayout->AlphaMask > 0 ? config.AlphaBgColor() : Color(0, 0, 0, 0);
}

Ref<Image> AlphaBackGroundUtil::GetAlphaBG(const Ref<PopLayout>& popLayout) {
    const Ref<GameObject> container = popLayout ? popLayout->layout_GameObject : nullptr;
    if (!container) return nullptr;
    const Ref<Transform> child =
        QZFrameConfig::Instance().PopAlphaBgAct() ? container->GetTransform()->Find(ms_alpha_bg_name) : nullptr;
    const Ref<Image> ofChild = child ? child->GetComponent<Image>() : nullptr;
    // The container's own image serves when the option is off, or the child or its image is
    // missing.
    return ofChild ? ofChild : container->GetComponent<Image>();
}

void AlphaBackGroundUtil::SetShown(const Ref<PopLayout>& popLayout, bool shown) {
    if (const Ref<Image> image = GetAlphaBG(popLayout)) image->SetEnabled(shown);
}

}  // namespace qz
