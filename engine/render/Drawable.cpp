/*
 * Keeps the list of drawables being shown, where each one knows its own index, so leaving needs no
 * search. Using either the list or the event joins the pipeline to the frame loop.
 */
#include "engine/render/Drawable.h"

#include "engine/render/pipeline/RenderPipeline.h"
#include "runtime/Immortal.h"

namespace qz::engine {

Event<>& Drawable::BeforeDrawing() {
    static Immortal<Event<>> event;
    RenderPipeline::JoinFrameLoop();
    return *event;
}

std::vector<Drawable*>& Drawable::Shown() {
    static Immortal<std::vector<Drawable*>> shown;
    return *shown;
}

void Drawable::SetShown(bool shown) {
    if (shown == (shownPlace_ >= 0)) return;
    std::vector<Drawable*>& all = Shown();
    if (shown) {
        static std::int64_t showings = 0;
        shownAt_ = ++showings;
        shownPlace_ = CountOf(all);
        all.push_back(this);
        return RenderPipeline::JoinFrameLoop();
    }
    // The last entry fills the gap: A, B, C without A becomes C, B. `shownPlace_` is reset at the
    // end, because a drawable that is itself last gets its old place written back here.
    all[shownPlace_] = all.back();
    all.back()->shownPlace_ = shownPlace_;
    all.pop_back();
    shownPlace_ = -1;
}

}  // namespace qz::engine
