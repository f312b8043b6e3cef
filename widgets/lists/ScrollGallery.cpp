/*
 * Slides a scroll view between page positions with a constant-speed glide that moveToImgByIndex
 * starts and Update carries out frame by frame. Drag ends, the timer and the next and previous
 * calls lead there, sharing currentImg, destPos and isRunning. The view is disabled from the start
 * of a glide until its arrival, when Update enables it again, restarts the timer in automatic mode
 * and reports the picture. initGallery must run first, since it counts the pictures and creates
 * the node that runs the timer.
 */
#include "widgets/lists/ScrollGallery.h"

#include "engine/scene/Time.h"
#include "frame/action/node/CCNode.h"

namespace qz {

using namespace engine;

void ScrollGallery::Describe(TypeBuilder<ScrollGallery>& type) {
    type.Field("scrollRect", &ScrollGallery::scrollRect);
    type.Field("runningTime", &ScrollGallery::runningTime);
    type.Field("velocityThreshold", &ScrollGallery::velocityThreshold);
    type.Field("distanceThreshold", &ScrollGallery::distanceThreshold);
    type.Field("imgNumPerPage", &ScrollGallery::imgNumPerPage);
    type.Field("isAutoScroll", &ScrollGallery::isAutoScroll);
    type.Method("initGallery", &ScrollGallery::initGallery);
    type.Method("moveToImgByIndex", &ScrollGallery::moveToImgByIndex);
    type.Method("goToNextImg", &ScrollGallery::goToNextImg);
    type.Method("goToPrevImg", &ScrollGallery::goToPrevImg);
}

Delegate<void(int)> ScrollGallery::AddScrollFinishCallBack(Delegate<void(int)> listener) {
    _scrollFinishCallBack += listener;
    return listener;
}

void ScrollGallery::CancelTimer() {
    if (ccnode) ccnode->Unschedule({this, &ScrollGallery::OnWaitingForNextScrollTimeOut});
}

void ScrollGallery::ScheduleTimer() {
    // Dropping a pending timeout first keeps at most one waiting, so repeated calls cannot stack
    // up advances.
    CancelTimer();
    ccnode->ScheduleOnce({this, &ScrollGallery::OnWaitingForNextScrollTimeOut}, kAutoScrollSeconds);
}

void ScrollGallery::initGallery(int numPerPage, bool autoScroll) {
    imgNumPerPage = numPerPage;
    isAutoScroll = autoScroll;
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    if (!scrollRect) throw InvalidOperationException("ScrollGallery needs a scroll view");
    if (!ccnode) ccnode = New<CCNode>();
    imgNum = scrollRect->content ? scrollRect->content->ChildCount() : 0;
    if (CanScroll()) {
        CancelTimer();
        if (isAutoScroll) ScheduleTimer();
        // A gallery set up again, perhaps in the middle of a glide, must take drags.
        scrollRect->SetEnabled(true);
    } else {
        scrollRect->SetEnabled(false);
    }
    scrollRect->SetHorizontalNormalizedPosition(0);
    isRunning = false;
    // Pages are named by their last picture, so with three a page the first page is picture 2.
    currentImg = imgNumPerPage - 1;
}

void ScrollGallery::OnEndDrag(PointerEventData&) {
    if (isRunning || !CanScroll() || !scrollRect) return;
    const int pages = imgNum - imgNumPerPage;
    const float position = Position();
    int nearest = imgNum - 1;
    for (int j = 0; j < pages; ++j) {
        // Page j rests at j / pages, and the test is against the midpoint to the next page. Five
        // pictures, two a page, give midpoints 1/6, 3/6 and 5/6: position 0.4 fails the first,
        // meets the second and picks picture 2. Beyond 5/6 the last picture stands.
        if (position <= static_cast<float>(2 * j + 1) / static_cast<float>(2 * pages)) {
            nearest = imgNumPerPage - 1 + j;
            break;
        }
    }
    // Speed counts only when the drag has not already reached another page; otherwise one flick
    // could move two.
    if (nearest == currentImg) {
        const float velocity = scrollRect->velocity.x;
        if (velocity < -100) {
            if (currentImg < imgNum - 1) ++currentImg;
        } else if (velocity > 100) {
            if (currentImg > imgNumPerPage - 1) --currentImg;
        }
    } else {
        currentImg = nearest;
    }
    moveToImgByIndex(currentImg);
}

void ScrollGallery::moveToImgByIndex(int index) {
    CancelTimer();
    if (!scrollRect) return;
    scrollRect->StopMovement();
    if (!CanScroll()) return;
    currentImg = std::clamp(index, imgNumPerPage - 1, imgNum - 1);
    destPos = std::clamp(
        static_cast<float>(currentImg - imgNumPerPage + 1) / static_cast<float>(imgNum - imgNumPerPage), 0.f, 1.f);
    // Signed and fixed for the whole glide: from 0 to 0.6 it is 2 a second.
    currentVelocity = (destPos - Position()) / kGlideSeconds;
    isRunning = true;
    scrollRect->SetEnabled(false);
}

void ScrollGallery::goToNextImg() {
    if (!CanScroll()) return;
    moveToImgByIndex(currentImg < imgNum - 1 ? currentImg + 1 : imgNumPerPage - 1);
}

void ScrollGallery::goToPrevImg() {
    if (canGoToPrevImg()) moveToImgByIndex(currentImg - 1);
}

void ScrollGallery::OnWaitingForNextScrollTimeOut(float) {
    goToNextImg();
}

void ScrollGallery::Update() {
    if (!isRunning || !scrollRect) return;
    const float position = Position() + Time::DeltaTime() * currentVelocity;
    // A long frame can step past the target, so passing it in the direction of travel also counts
    // as arrival.
    const bool arrived = std::abs(destPos - position) < 0.00001f || (currentVelocity >= 0 && position >= destPos) ||
                         (currentVelocity <= 0 && position <= destPos);
    if (!arrived) return scrollRect->SetHorizontalNormalizedPosition(position);
    isRunning = false;
    scrollRect->SetEnabled(true);
    if (isAutoScroll) ScheduleTimer();
    _scrollFinishCallBack(currentImg);
    scrollRect->SetHorizontalNormalizedPosition(destPos);
}

void ScrollGallery::OnDestroy() {
    CancelTimer();
}

}  // namespace qz
