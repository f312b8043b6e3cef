#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Image.h"

namespace qz {

class EnhanceScrollView;

/// One item of the curve carousel: placed, scaled and ordered by it, grey unless in the middle.
class EnhanceItem : public engine::Script, public engine::IPointerClickHandler {
    QZ_TYPE(EnhanceItem, engine::Script, "QZFrame.EnhanceItem", engine::IPointerClickHandler)

public:
    static void Describe(TypeBuilder<EnhanceItem>& type);

    bool _isCenter = false;
    /// The first image below it.
    Ref<engine::Image> image;
    /// Its place in the carousel's list.
    int curveOffSetIndex = 0;
    /// Its rank by x.
    int curRealIndex = 0;
    /// Its fixed offset on the track.
    float dCurveCenterOffset = 0;
    Ref<engine::Transform> mTrs;

    /// The image of the item highlighted last, process-wide.
    static Ref<engine::Image> GetCurrentImage() { return currentImage_; }

    virtual void OnClickEnhanceItem();
    virtual void OnStart() {}
    virtual void OnAwake() {}
    /// Draws the item as the `depth` share of the item count counts from the back.
    virtual void SetItemDepth(float depth, int itemCount);
    virtual void SetSelectState(bool isCenter) { CenterFocus(isCenter); }
    virtual void CenterFocus(bool isCenter);

    void UpdateScrollViewItems(float x, float y, float depth, int itemCount, float scale);
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void Start() override { OnStart(); }

private:
    static inline Ref<engine::Image> currentImage_;
};

}  // namespace qz
