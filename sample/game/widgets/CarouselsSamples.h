#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "widgets/lists/ScrollGallery.h"
#include "widgets/lists/SpecialList.h"
#include "widgets/lists/carousel/EnhanceScrollView.h"

namespace game {

/// Sets up the galleries screen when it starts, and writes under each gallery what stands in its middle. The gallery's
/// arrows answer only where there is a picture to go to, so that taps on ">" stop at the last picture; left alone,
/// the gallery still turns round to the first.
class CarouselsSamples : public qz::QZBehaviour {
    QZ_TYPE(CarouselsSamples, qz::QZBehaviour, "Game.Hotfix.CarouselsSamples")

public:
    static void Describe(qz::TypeBuilder<CarouselsSamples>& type);

    static constexpr int kCards = 7;
    /// The curve carousel's item that starts in the middle.
    static constexpr int kCurveStart = 2;

    qz::Ref<qz::ScrollGallery> gallery;
    qz::Ref<qz::engine::Text> galleryCaption;
    qz::Ref<qz::engine::Button> galleryPrev;
    qz::Ref<qz::engine::Button> galleryNext;
    qz::Ref<qz::SpecialList> carousel;
    /// Copied for each card of the carousel.
    qz::Ref<qz::engine::GameObject> card;
    qz::Ref<qz::engine::Text> carouselCaption;
    qz::Ref<qz::EnhanceScrollView> curve;
    qz::Ref<qz::engine::Text> curveCaption;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPicture(int picture);
    void ShowCard(int index, const qz::Ref<qz::engine::GameObject>& item);
    void ShowCurveItem();
};

}  // namespace game
