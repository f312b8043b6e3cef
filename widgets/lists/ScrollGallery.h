#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace qz {

class CCNode;

/// Turns a horizontal scroll view of pictures into a paged gallery: after a drag it glides in 0.3 s so that a whole
/// picture ends the page, a flick goes one picture further, and in automatic mode it advances every 5 s, wrapping
/// round. Each arrival reports the number of the picture that ends the page.
class ScrollGallery : public engine::Script, public engine::IEndDragHandler {
    QZ_TYPE(ScrollGallery, engine::Script, "QZFrame.ScrollGallery", engine::IEndDragHandler)

public:
    static void Describe(TypeBuilder<ScrollGallery>& type);

    static constexpr float kGlideSeconds = 0.3f;
    static constexpr float kAutoScrollSeconds = 5;

    /// Taken from the same object when none is set.
    Ref<engine::ScrollRect> scrollRect;
    // Declared for the editor; nothing reads them.
    float runningTime = 0;
    float velocityThreshold = 0;
    float distanceThreshold = 0;

    bool isRunning = false;
    int imgNum = 0;
    /// The picture that ends the visible page.
    int currentImg = 0;
    float destPos = 0;
    /// In normalised units a second.
    float currentVelocity = 0;
    int imgNumPerPage = 1;
    bool isAutoScroll = false;

    /// Raised with the picture that ends the page, at each arrival.
    Event<int>& ScrollFinishCallBack() { return _scrollFinishCallBack; }
    Delegate<void(int)> AddScrollFinishCallBack(Delegate<void(int)> listener);

    void initGallery(int numPerPage, bool autoScroll);
    /// Glides to the page that ends with that picture, clamped to the pictures there are.
    void moveToImgByIndex(int index);
    void goToNextImg();
    void goToPrevImg();
    bool canGoToNextImg() const { return currentImg < imgNum - 1; }
    bool canGoToPrevImg() const { return currentImg > imgNumPerPage - 1; }
    void OnWaitingForNextScrollTimeOut(float dt);
    void OnEndDrag(engine::PointerEventData& event) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool CanScroll() const { return imgNumPerPage < imgNum; }
    float Position() const { return scrollRect->HorizontalNormalizedPosition(); }
    void CancelTimer();
    void ScheduleTimer();

    std::shared_ptr<CCNode> ccnode;
    Event<int> _scrollFinishCallBack;
};

}  // namespace qz
