#pragma once

#include "engine/render/Camera.h"
#include "frame/ui/popup/PopManager.h"

namespace qz {

/// Works a layer's one blur object, which lies directly beneath the topmost blurred pop-up and shows a blurred picture
/// of everything below it. The picture is taken when such a pop-up comes or goes. Whatever is missing is ignored.
class BlurBackGroundUtil {
public:
    using Pops = std::vector<PopManager::Pop>;

    /// Darkens the picture.
    static inline engine::Color blurImageColor{0.6f, 0.6f, 0.6f, 1};

    /// Makes the first child of the layer's root, if it has one, its blur object.
    static void LoadBlurPrefab(const Ref<PopManager>& panelManeger);
    /// For a pop-up that has just entered the list. One that lies below the shown blur leaves it where it is.
    static void CreateBlurMask(const Ref<engine::GameObject>& blurBG, const Pops& popPanelList,
                               const Ref<PopLayout>& popLayout, const Ref<PopManager>& panelManeger);
    /// After a blurred pop-up has left the list: moves the blur to the highest one that remains, or hides it.
    static void RemoveBlurMask(const Ref<engine::GameObject>& blurBG, const Pops& popPanelList,
                               const Ref<PopManager>& panelManeger);
    static void GenerateBlurBG(const Ref<BlurBackground>& blur);
    /// The list is only stored.
    static void ReplaceCameraList(std::vector<Ref<engine::Camera>> cameraList) {
        m_replaceblurCameraList = std::move(cameraList);
    }

private:
    static inline std::vector<Ref<engine::Camera>> m_replaceblurCameraList;
};

}  // namespace qz
