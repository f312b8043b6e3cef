/*
 * Builds an image object in code: a rect transform of 100 by 100, then the image.
 */
#include "engine/ui/controls/DefaultControls.h"

#include "engine/ui/graphics/Image.h"

namespace qz::engine {

Ref<GameObject> DefaultControls::CreateImage() {
    const Ref<GameObject> object = GameObject::Create("Image");
    object->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    object->AddComponent<Image>();
    return object;
}

}  // namespace qz::engine
