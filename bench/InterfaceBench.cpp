/*
 * Measures how a canvas of 1,000 images batches, rebuilds and answers raycasts, and holds the
 * results to upper bars. Each benchmark builds its own Gallery, whose constructor steps two
 * frames, so the first construction work lies outside the timed parts. Timings come from
 * BestSeconds and go out through AtMost, which has a bar, or Note, which only reports. The rest
 * and raycast cases read state left by an earlier step, so the order of their lines matters.
 */
#include "bench/Bars.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Widgets.h"

namespace qz::bench {
namespace {

using namespace engine;

/// A canvas with 1,000 images, whose sprites are 16 parts of one texture.
struct Gallery : test::Sandbox {
    Gallery() {
        const auto atlas = New<Texture2D>(256, 16);
        std::vector<std::shared_ptr<Sprite>> sprites;
        // Sprite i starts at x = 16 * i, so the last one covers 240 to 256 and ends at the
        // texture's edge.
        for (int i = 0; i < 16; ++i) sprites.push_back(Sprite::Create(atlas, {16.f * i, 0, 16, 16}));
        for (int i = 0; i < 1000; ++i) {
            // 40 images to a row, 18 units apart and 16 wide, so none overlap. Image 500 lands in
            // column 20 of row 12, at (360, 216).
            images.push_back(test::AddAt<Image>(canvas, {18.f * (i % 40), 18.f * (i / 40), 16, 16}));
            images.back()->SetSprite(sprites[i % 16]);
        }
        Step(2);
    }

    Ref<Canvas> canvas = GameObject::Create()->AddComponent<Canvas>();
    std::vector<Ref<Image>> images;
};

}  // namespace

QZ_BENCHMARK(InterfaceBatching) {
    const Gallery gallery;
    AtMost("draw calls for 1,000 images of one atlas", gallery.canvas->DrawCallCount(), 2, "calls");
}

QZ_BENCHMARK(InterfaceAtRest) {
    Gallery gallery;
    test::AddAt<Text>(gallery.canvas)->SetText("Loading กำลังโหลด 加载");
    gallery.Step(2);
    // Taken after the new text has had its two frames, so the difference below counts the idle
    // frames alone.
    const auto rebuilds = CanvasUpdate::GraphicRebuildCount();
    AtMost("allocations in 100 frames of an unchanged screen", CountAllocations([&] { gallery.Step(100); }), 0,
           "calls");
    AtMost("meshes rebuilt in those frames", CanvasUpdate::GraphicRebuildCount() - rebuilds, 0, "meshes");
}

QZ_BENCHMARK(InterfaceMoveOne) {
    const Gallery gallery;
    const double full = BestSeconds(50, [&] {
        // Marks all the images dirty inside the timed run, since the update at the end of the
        // previous run has already dealt with the earlier marks.
        for (const Ref<Image>& image : gallery.images) image->SetVerticesDirty();
        Canvas::ForceUpdateCanvases();
    });
    const double one = BestSeconds(50, [&] {
        RectTransform& rect = *gallery.images[500]->GetRectTransform();
        // A step relative to the present position makes every run a real move; a fixed target
        // would change nothing after the first run.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + 1.f);
        Canvas::ForceUpdateCanvases();
    });
    Note("rebuilding the meshes of 1,000 images", full * 1e6, "us");
    Note("moving one of them", one * 1e6, "us");
    // If the full rebuild took 500 us and the single move 20 us, the share would be 4%, under the
    // bar of 10.
    AtMost("moving one, as a share of the full rebuild", 100 * one / full, 10, "%");
}

QZ_BENCHMARK(InterfaceRaycast) {
    const Gallery gallery;
    test::AddBeside<GraphicRaycaster>(gallery.canvas);
    PointerEventData event;
    event.position = {100, 100};
    std::vector<RaycastResult> hits;
    // Captures by reference, so the same event and hit list serve both render modes. The factor
    // 1e3 turns seconds into milliseconds.
    const auto measure = [&] {
        return 1e3 * BestSeconds(50, [&] { EventSystem::Current()->RaycastAll(event, hits); });
    };
    AtMost("a raycast over 1,000 graphics of an overlay canvas", measure(), 1, "ms");
    gallery.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    gallery.canvas->SetWorldCamera(GameObject::Create()->AddComponent<Camera>());
    AtMost("the same through a camera", measure(), 1, "ms");
    // Reports the list as the camera pass left it, since that pass ran last.
    Note("graphics hit", CountOf(hits), "graphics");
}

}  // namespace qz::bench
