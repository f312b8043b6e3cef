#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "widgets/lists/InfiniteList.h"
#include "widgets/lists/UnlimitedList.h"

namespace game {

/// A cell of the sample's recycled grid: shows its entry, a number, and reports taps on it to the screen.
class SampleCell : public qz::engine::Script, public qz::IInfiniteListItem {
    QZ_TYPE(SampleCell, qz::engine::Script, "Game.Hotfix.SampleCell", qz::IInfiniteListItem)

public:
    void UpdateItem(int index, const qz::Ref<qz::engine::GameObject>& cell, const qz::Value& data,
                    const qz::Ref<qz::engine::ScrollRect>& list) override;
    void RefreshItemUI() override;

    /// The entry shown; -1 before the first.
    int entry = -1;
};

/// A row of the sample's list of rows: its entry is its height, and it says so.
class SampleRow : public qz::UnlimitedItem {
    QZ_TYPE(SampleRow, qz::UnlimitedItem, "Game.Hotfix.SampleRow")

public:
    void Init(int index, const qz::Value& itemData, const qz::Ref<qz::UnlimitedList>& list) override;
};

/// A 3D view in the interface. Its camera draws into a picture of the screen's size, in the part that the rectangle
/// of the layout covers, and a raw image on that rectangle shows that part pixel for pixel. So the interface's camera
/// draws the view in its place among the widgets: pop-ups, tips and tools opened over the screen lie over it, and the
/// blurred and frozen pictures of the interface hold it. The camera draws before the interface's, so that the view
/// shows the same frame as the widgets around it.
class CameraView {
public:
    CameraView() = default;
    CameraView(const CameraView&) = delete;
    CameraView& operator=(const CameraView&) = delete;
    ~CameraView() { Release(); }

    /// Each frame, after the layout: follows the rectangle and the size of the screen. Nothing without both.
    void Show(const qz::Ref<qz::engine::Camera>& camera, const qz::Ref<qz::engine::RectTransform>& view);
    /// Gives the camera back the screen and the picture back to the pool.
    void Release();

private:
    qz::Ref<qz::engine::Camera> camera_;
    std::shared_ptr<qz::engine::RenderTexture> picture_;
};

/// Sizes the picture to the largest rectangle of that shape (width over height) that fits the box, about the
/// picture's own centre, so that what it shows is neither squashed nor stretched.
void FitPicture(const qz::Ref<qz::engine::RectTransform>& picture, qz::engine::Vector2 box, float aspect);

/// Adds the action to the clicks of the object's button, if it has an object and a button.
void OnClick(const qz::Ref<qz::engine::GameObject>& object, qz::Action action);

/// The text of the first label under the object, hidden ones included.
void SetLabel(const qz::Ref<qz::engine::GameObject>& object, std::string text);
const std::string& LabelOf(const qz::Ref<qz::engine::GameObject>& object);

}  // namespace game
