#pragma once

#include "engine/ui/graphics/Image.h"
#include "frame/ui/popup/PopLayout.h"

namespace qz {

/// The dimmed background of a pop-up: an image on its container. A missing pop-up or container is ignored.
class AlphaBackGroundUtil {
public:
    /// A child of the container that, where there is one, has the image that is switched on and off.
    static constexpr std::string_view ms_alpha_bg_name = "Pop_AlphaBg";

    static void CreateAlphaMask(const Ref<PopLayout>& popLayout, int popCount);
    static engine::Color GetAlphaColor(const Ref<PopLayout>& popLayout);
    static Ref<engine::Image> GetAlphaBG(const Ref<PopLayout>& popLayout);
    static void ShowAlphaBG(const Ref<PopLayout>& popLayout) { SetShown(popLayout, true); }
    static void HideAlphaBG(const Ref<PopLayout>& popLayout) { SetShown(popLayout, false); }
    /// The background stays as it is while its pop-up closes.
    static void AlphaMaskDisposeAct(const Ref<PopLayout>& /*popLayout*/) {}

private:
    static void SetShown(const Ref<PopLayout>& popLayout, bool shown);
};

}  // namespace qz
