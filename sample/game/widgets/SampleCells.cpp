/*
 * Holds what the sample screens share: a camera shown inside the interface, picture fitting, click
 * and label helpers, and the cells of two recycled lists. `CameraView` keeps a pooled,
 * screen-sized picture between calls of `Show`, and `Release` hands it back. The cells are
 * refilled by their lists with new data, so what they show and report follows the latest entry. A
 * grid cell finds the lists screen among its parents and passes taps to its `Pick`.
 */
#include "sample/game/widgets/SampleCells.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "runtime/text/Format.h"
#include "sample/game/widgets/ListsSamples.h"
#include "widgets/layout/ui3d/UIProjection.h"
#include "widgets/lists/ListItemBehaviour.h"

namespace game {

using qz::Ref;

void CameraView::Show(const Ref<qz::engine::Camera>& camera, const Ref<qz::engine::RectTransform>& view) {
    using qz::engine::RenderTexture;
    const qz::engine::Screen& screen = qz::engine::Screen::Get();
    if (!camera || !view || screen.Width() <= 0 || screen.Height() <= 0) return;
    // A different camera starts afresh: the old one is detached and its picture returned before a
    // new picture is taken and named.
    if (camera_ != camera) Release();
    camera_ = camera;
    // The picture is kept from call to call and replaced only when the screen's size changes.
    if (!picture_ || picture_->Width() != screen.Width() || picture_->Height() != screen.Height()) {
        if (picture_) RenderTexture::ReleaseTemporary(picture_);
        picture_ = RenderTexture::GetTemporary(screen.Width(), screen.Height());
        picture_->SetName(camera->GetGameObject()->Name() + " view");
    }
    camera->targetTexture = picture_;
    Ref<qz::engine::RawImage> image = view->GetGameObject()->GetComponent<qz::engine::RawImage>();
    if (!image) {
        image = view->GetGameObject()->AddComponent<qz::engine::RawImage>();
        // An image added here lets pointer events through; one already on the rectangle keeps its
        // own setting.
        image->raycastTarget = false;
    }
    if (const Ref<qz::engine::Canvas> canvas = image->GetCanvas()) {
        // A lower depth draws earlier. With the interface at depth 0, a camera at 5 moves to -1
        // and one at -3 stays, so repeated calls change nothing more.
        if (const Ref<qz::engine::Camera> drawing = canvas->RootCanvas()->WorldCamera())
            camera->depth = std::min(camera->depth, drawing->depth - 1);
    }
    // One rectangle serves as both viewport and texture part, which works because the picture has
    // the screen's size. On a screen 1920 wide, x 0.25 and width 0.5 mean pixels 480 to 1440 in
    // both.
    camera->rect = qz::UIRectUtils::RectTransformToViewportSpace(view);
    image->SetTexture(picture_);
    image->SetUvRect(camera->rect);
}

// Detaches the camera before the picture goes back to the pool, and leaves a target that someone
// else has set since. Both members end up null, so a second call, such as the destructor's, does
// nothing.
void CameraView::Release() {
    if (camera_ && camera_->targetTexture == picture_) camera_->targetTexture = nullptr;
    camera_ = nullptr;
    if (picture_) qz::engine::RenderTexture::ReleaseTemporary(std::exchange(picture_, nullptr));
}

void FitPicture(const Ref<qz::engine::RectTransform>& picture, qz::engine::Vector2 box, float aspect) {
    // Written as a negation so that a NaN aspect is turned away too.
    if (!picture || !(aspect > 0) || box.x <= 0 || box.y <= 0) return;
    // A box of 400 by 200 becomes 200 by 200 for aspect 1 and 400 by 100 for aspect 4.
    if (box.x / box.y > aspect)
        box.x = box.y * aspect;
    else
        box.y = box.x / aspect;
    picture->SetSizeDelta(box);
}

void OnClick(const Ref<qz::engine::GameObject>& object, qz::Action action) {
    if (!object) return;
    if (const auto button = object->GetComponent<qz::engine::Button>()) button->onClick += std::move(action);
}

// Needs an object with a text under it; there is no quiet way out as in `OnClick`.
void SetLabel(const Ref<qz::engine::GameObject>& object, std::string text) {
    object->GetComponentInChildren<qz::engine::Text>(true)->SetText(std::move(text));
}

const std::string& LabelOf(const Ref<qz::engine::GameObject>& object) {
    return object->GetComponentInChildren<qz::engine::Text>(true)->GetText();
}

void SampleCell::UpdateItem(int /*index*/, const Ref<qz::engine::GameObject>& cell, const qz::Value& data,
                            const Ref<qz::engine::ScrollRect>& list) {
    entry = data.As<int>();
    RefreshItemUI();
    // Drags on a cell scroll the grid; a tap names the entry that the cell shows at that moment.
    const Ref<qz::ListItemBehaviour> item = cell->GetComponent<qz::ListItemBehaviour>();
    if (!item) return;
    item->ScrollRect = list;
    const Ref<ListsSamples> screen = GetComponentInParent<ListsSamples>();
    // Assigned rather than added, so a reused cell keeps one handler. It reads `entry` when
    // tapped, not when set.
    item->OnItemPointerClick = {this, [this, screen](qz::engine::PointerEventData&) {
                                    if (screen) screen->Pick(qz::Format("Grid entry {0}", entry));
                                }};
}

void SampleCell::RefreshItemUI() {
    SetLabel(GetGameObject(), qz::ToText(entry));
}

void SampleRow::Init(int index, const qz::Value& itemData, const Ref<qz::UnlimitedList>& list) {
    UnlimitedItem::Init(index, itemData, list);
    // Index 1 with height 90 reads "Row 2, 90 high".
    SetLabel(GetGameObject(), qz::Format("Row {0}, {1} high", index + 1, itemData.As<int>()));
}

}  // namespace game
