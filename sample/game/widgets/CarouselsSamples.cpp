/*
 * Sets up three kinds of gallery and keeps the caption under each in step with what it shows.
 * Start gives each widget its callback before it fills or initialises it; the gallery's and the
 * curve's first captions are then written directly, and later ones come through the callbacks.
 * Update asks the gallery in each frame which of its arrows may be tapped. A gallery that is not
 * set is left out together with its part of the setup.
 */
#include "sample/game/widgets/CarouselsSamples.h"

#include "runtime/text/Format.h"
#include "sample/game/widgets/SampleCells.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void CarouselsSamples::Describe(qz::TypeBuilder<CarouselsSamples>& type) {
    type.Field("gallery", &CarouselsSamples::gallery);
    type.Field("galleryCaption", &CarouselsSamples::galleryCaption);
    type.Field("galleryPrev", &CarouselsSamples::galleryPrev);
    type.Field("galleryNext", &CarouselsSamples::galleryNext);
    type.Field("carousel", &CarouselsSamples::carousel);
    type.Field("card", &CarouselsSamples::card);
    type.Field("carouselCaption", &CarouselsSamples::carouselCaption);
    type.Field("curve", &CarouselsSamples::curve);
    type.Field("curveCaption", &CarouselsSamples::curveCaption);
}

void CarouselsSamples::Start() {
    QZBehaviour::Start();
    if (gallery) {
        gallery->ScrollFinishCallBack() += {this, &CarouselsSamples::ShowPicture};
        // The widget's own values are handed back to it, so this setup changes neither of them.
        gallery->initGallery(gallery->imgNumPerPage, gallery->isAutoScroll);
        ShowPicture(gallery->currentImg);
    }
    if (carousel && card) {
        // Assigned before SetItem, so that a card reported while the items are being placed
        // already reaches the caption.
        carousel->StopMiddleCallBack = {this, &CarouselsSamples::ShowCard};
        std::vector<Ref<GameObject>> cards;
        for (int i = 0; i < kCards; ++i) {
            const Ref<GameObject> each = qz::engine::Instantiate(card, card->GetTransform()->Parent());
            each->SetName(qz::Format("Card {0}", i + 1));
            // Switched on explicitly, so that the cards show even when the template itself is kept
            // inactive.
            each->SetActive(true);
            // ShowCard reads this label back, which keeps the number on the card and the one in
            // the caption the same.
            SetLabel(each, qz::ToText(i + 1));
            cards.push_back(each);
        }
        carousel->SetItem(cards, 0);
    }
    if (curve) {
        std::vector<Ref<GameObject>> items;
        for (const Ref<qz::engine::Transform>& child : curve->GetTransform()->Children()) {
            items.push_back(child->GetGameObject());
        }
        curve->setAction({this, &CarouselsSamples::ShowCurveItem});
        // The items are the curve's children in their order, so a start of 2 puts the third child
        // in the middle.
        curve->initEnhanceScrollViewByScript(items, kCurveStart);
        ShowCurveItem();
    }
}

void CarouselsSamples::Update() {
    // A tap moves the gallery's picture at once, before its glide, so each frame sees where the last tap goes.
    if (!gallery) return;
    if (galleryPrev) galleryPrev->SetInteractable(gallery->canGoToPrevImg());
    if (galleryNext) galleryNext->SetInteractable(gallery->canGoToNextImg());
}

void CarouselsSamples::ShowPicture(int picture) {
    // Pictures count from 0 but are shown from 1: picture 0 of 5 reads "Picture 1 of 5". The
    // gallery needs no check, as this runs only from its setup and its callback.
    if (galleryCaption) galleryCaption->SetText(qz::Format("Picture {0} of {1}", picture + 1, gallery->imgNum));
}

void CarouselsSamples::ShowCard(int /*index*/, const Ref<GameObject>& item) {
    if (carouselCaption && item) carouselCaption->SetText("In the middle: card " + LabelOf(item));
}

void CarouselsSamples::ShowCurveItem() {
    // The curve's action brings no item with it, so the one in the middle is asked for here.
    const Ref<qz::EnhanceItem> middle = curve->getCurCenterItem();
    if (curveCaption && middle) curveCaption->SetText("In the middle: item " + LabelOf(middle->GetGameObject()));
}

}  // namespace game
