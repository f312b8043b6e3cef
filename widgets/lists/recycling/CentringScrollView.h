#pragma once

#include "engine/ui/controls/RecyclingScrollView.h"

namespace qz {

/// The recycling scroll view with two additions: after a drag it can glide at a constant speed until the item nearest
/// the view's centre sits in the centre, and with that off it tells when a drag ended with the last item in view.
class CentringScrollView : public engine::RecyclingScrollView {
    QZ_TYPE(CentringScrollView, engine::RecyclingScrollView, "QZFrame.CentringScrollView")

public:
    struct ScrollToCenterProperties {
        QZ_STRUCT(ScrollToCenterProperties, "QZFrame.CentringScrollView.ScrollToCenterProperties")
        static void Describe(TypeBuilder<ScrollToCenterProperties>& type);

        /// Glide to the centre after every drag.
        bool enable = false;
        /// Interface units a second; no glide unless above 0.
        float speed = 0;
    };

    static void Describe(TypeBuilder<CentringScrollView>& type);

    ScrollToCenterProperties scrollToCenterProperties;
    /// The item chosen for the centre, as the glide starts.
    Delegate<void(int)> CenterOnChild;
    /// A drag ended with the last item in view, while centring is off.
    Delegate<void()> MoveLastEnd;

    void OnEndDrag(engine::PointerEventData& event) override;
    void ScrollToCenter();
    /// The shown item whose centre lies nearest the view's centre along the scroll axis, the earlier on a tie.
    int FindClosestIndexToCenter() const;

private:
    static Routine GlideToCenter(Ref<CentringScrollView> self);
    /// How far the content moves this frame toward centring `target`, and whether that is the glide's last move.
    std::pair<float, bool> GlideStep(int target, float step) const;
};

}  // namespace qz
