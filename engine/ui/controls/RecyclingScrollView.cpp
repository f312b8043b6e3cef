/*
 * Keeps one unbroken run of cells over the part of a list near the view, measured along a single
 * coordinate that is 0 at the content's starting edge and grows toward the list's end. UpdateItems
 * does the work after each content move and each LateUpdate, adding or dropping one cell at a time
 * at either end of the run. The indices firstShown_ and endShown_ and the positions headStart_ and
 * nextStart_ bracket the run; with no cells each pair is equal, which marks where filling resumes.
 * Items without cells exist only as an average length, from which ContentBounds estimates the
 * whole list.
 */
#include "engine/ui/controls/RecyclingScrollView.h"

#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "runtime/ScopeExit.h"

namespace qz::engine {
namespace {

/// Cells made or given back in one update at most, so that cells of no size cannot hold up the frame.
constexpr int kMaxSteps = 10000;
/// How far an endless list reaches beyond its cells, as far as the content's bounds tell.
constexpr float kEndlessReach = 1e6f;

}  // namespace

void RecyclingScrollView::Describe(TypeBuilder<RecyclingScrollView>& type) {
    type.Field("direction", &RecyclingScrollView::direction);
    type.Field("totalCount", &RecyclingScrollView::totalCount);
    type.Field("spacing", &RecyclingScrollView::spacing);
    type.Field("threshold", &RecyclingScrollView::threshold);
}

// The offset from firstShown_ also works below 0 in an endless list: with firstShown_ at -3, item
// -1 is cells_[2].
Ref<RectTransform> RecyclingScrollView::CellOf(int index) const {
    if (index < firstShown_ || index >= endShown_) return nullptr;
    return cells_[index - firstShown_];
}

std::optional<Rect> RecyclingScrollView::GetItemBounds(int index) const {
    const Ref<RectTransform> cell = CellOf(index);
    if (!cell) return std::nullopt;
    const Bounds bounds = RectTransformUtility::BoundsIn(*ViewRect(), *cell);
    return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

// Searches from the back because the last cells may lie in the margin past the view. A cell that
// merely touches an edge of the view does not count.
int RecyclingScrollView::GetLastItemInView() const {
    if (!content) return firstShown_ - 1;
    const Span view = ViewSpan();
    for (int i = CountOf(cells_) - 1; i >= 0; --i) {
        const float start = StartOf(*cells_[i]);
        if (start < view.end && start + SizeOf(*cells_[i]) > view.start) return firstShown_ + i;
    }
    return firstShown_ - 1;
}

Vector2 RecyclingScrollView::GetVector(float distance) const {
    return direction == RecyclingScrollDirection::Horizontal ? Vector2(-distance, 0) : Vector2(0, distance);
}

void RecyclingScrollView::RefillCells(int startItem, bool fillViewRect, float contentOffset) {
    ClearCells();
    if (!content) return;
    FollowDirection();
    StopMovement();
    // Keeps the start on an existing item: 12 of 10 items becomes 9, and an empty list gives 0.
    if (!IsEndless()) startItem = std::clamp(startItem, 0, std::max(totalCount - 1, 0));
    Vector2 position = content->AnchoredPosition();
    position[Axis()] = 0;
    content->SetAnchoredPosition(position);
    RecordPosition();
    firstShown_ = endShown_ = startItem;
    // Read only after the content has moved, since the view's span is measured in the content's
    // space and changes with it.
    headStart_ = nextStart_ = ViewSpan().start + contentOffset;
    UpdateItems();
    if (!fillViewRect || IsEndless() || cells_.empty() || endShown_ < totalCount) return;
    // The last item stops short of the view's end: the content moves on until it does not, or until the first item
    // meets the view's start.
    const float lack = ViewSpan().end - (nextStart_ - spacing);
    if (lack <= 0) return;
    ShiftContent(GetVector(lack));
    UpdateItems();
    ShiftContent(CalculateOffset({}));
    UpdateItems();
}

void RecyclingScrollView::RefreshCells() {
    if (!content) return;
    while (!IsEndless() && !cells_.empty() && endShown_ > totalCount) RemoveLast();
    // With the count cut below a run that is now empty, the index drops to the count but
    // headStart_ stays, so earlier items are added backwards from the same place.
    if (!IsEndless() && cells_.empty() && firstShown_ > totalCount) firstShown_ = endShown_ = totalCount;
    // The first cell keeps its start and later ones shift by whatever the sizes before them
    // changed. These new sizes do not enter the average, which MakeCell alone feeds.
    float at = headStart_;
    for (int i = 0; i < CountOf(cells_); ++i) {
        const Ref<RectTransform> cell = cells_[i];
        if (dataSource) dataSource->FillCell(cell, firstShown_ + i);
        LayoutRebuilder::ForceRebuildLayoutImmediate(cell);
        Place(*cell, at);
        at += SizeOf(*cell) + spacing;
    }
    nextStart_ = at;
    UpdateItems();
}

// The measured totals stay, so a refill still has an average length to estimate with.
void RecyclingScrollView::ClearCells() {
    while (!cells_.empty()) RemoveLast();
    firstShown_ = endShown_ = 0;
    headStart_ = nextStart_ = 0;
}

void RecyclingScrollView::OnEnable() {
    FollowDirection();
    ScrollRect::OnEnable();
}

// Runs only on enabling and in RefillCells, while Axis() reads `direction` at once; after changing
// the direction, call RefillCells so that flags and cells agree again.
void RecyclingScrollView::FollowDirection() {
    horizontal = direction == RecyclingScrollDirection::Horizontal;
    vertical = !horizontal;
}

void RecyclingScrollView::LateUpdate() {
    ScrollRect::LateUpdate();
    UpdateItems();
}

// Exact at an end whose outermost item has a cell, estimated elsewhere. With 100 items, cells for
// 10 to 14 and an average step of 110, it adds 1100 before the run and 9350 after it.
Rect RecyclingScrollView::ContentBounds() const {
    const RectTransform& view = *ViewRect();
    const Rect viewRect = view.GetRect();
    if (!content || cells_.empty()) return viewRect;
    const int axis = Axis();
    const float before = IsEndless() ? kEndlessReach : AverageStep() * static_cast<float>(firstShown_);
    const float after = IsEndless() ? kEndlessReach : AverageStep() * static_cast<float>(totalCount - endShown_);
    float start = headStart_ - before;
    float end = nextStart_ - spacing + after;
    // With every item shown, a list shorter than the view counts as long as the view, measured
    // from its first item.
    if (before == 0 && after == 0) end = std::max(end, start + viewRect.Size()[axis]);

    // From the content's space, where the list grows down or right from an edge, into the view's.
    const Rect own = content->GetRect();
    const Matrix4x4 toView = view.WorldToLocal() * content->LocalToWorld();
    const auto inView = [&](float along) {
        Vector2 local = own.Center();
        local[axis] = axis == 1 ? own.Max().y - along : own.Min().x + along;
        return Vector2(MultiplyPoint(toView, Vector3(local, 0)));
    };
    // Across the scroll axis the bounds equal the view's, so they never differ from it there.
    Vector2 min = viewRect.Min();
    Vector2 max = viewRect.Max();
    const float a = inView(start)[axis];
    const float b = inView(end)[axis];
    min[axis] = std::min(a, b);
    max[axis] = std::max(a, b);
    return Rect::FromMinMax(min, max);
}

void RecyclingScrollView::SetContentAnchoredPosition(Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    UpdateItems();
}

// Needs `content`, which callers check first. If the content's top is at y 0 and the view covers y
// -550 to -250 in its space, the span is 250 to 550.
RecyclingScrollView::Span RecyclingScrollView::ViewSpan() const {
    const Bounds view = RectTransformUtility::BoundsIn(*content, *ViewRect());
    const Rect own = content->GetRect();
    if (Axis() == 1) return {own.Max().y - view.Max().y, own.Max().y - view.Min().y};
    return {view.Min().x - own.Min().x, view.Max().x - own.Min().x};
}

float RecyclingScrollView::SizeOf(const RectTransform& cell) const {
    return cell.GetRect().Size()[Axis()];
}

// Valid only for cells that Place has pinned, because it reads the anchored position as a distance
// from the starting edge.
float RecyclingScrollView::StartOf(const RectTransform& cell) const {
    return Axis() == 1 ? -cell.AnchoredPosition().y : cell.AnchoredPosition().x;
}

void RecyclingScrollView::Place(RectTransform& cell, float start) const {
    const int axis = Axis();
    // Pinned along the scroll axis to the content's starting edge; across it, as authored.
    const float edge = axis == 1 ? 1.f : 0.f;
    Vector2 anchorMin = cell.AnchorMin();
    Vector2 anchorMax = cell.AnchorMax();
    Vector2 pivot = cell.Pivot();
    // Taken before the anchors change: a cell stretched along the axis gets its size from them,
    // and would lose it once they meet at the edge.
    const float size = SizeOf(cell);
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = edge;
    cell.SetAnchors(anchorMin, anchorMax);
    cell.SetPivot(pivot);
    cell.SetSizeWithCurrentAnchors(axis, size);
    Vector2 position = cell.AnchoredPosition();
    // The y axis points up while the list grows down, so a start of 110 becomes y -110.
    position[axis] = axis == 1 ? -start : start;
    cell.SetAnchoredPosition(position);
}

// Averages over each cell made so far, counting an item again when its cell is made again. Before
// the first cell it is just the spacing.
float RecyclingScrollView::AverageStep() const {
    const double size = measuredCount_ > 0 ? measuredLength_ / measuredCount_ : 0;
    return static_cast<float>(size) + spacing;
}

// Parenting comes before filling and layout, as the size may depend on the content, and measuring
// comes last. The cell is not yet placed when the data source fills it. A null result changes no
// totals and makes the caller stop adding at that end.
Ref<RectTransform> RecyclingScrollView::MakeCell(int index) {
    const Ref<GameObject> object = objectSource ? objectSource->TakeCell(index) : nullptr;
    const Ref<RectTransform> cell = object ? Cast<RectTransform>(object->GetTransform()) : nullptr;
    if (!cell) return nullptr;
    cell->SetParent(content, false);
    if (dataSource) dataSource->FillCell(cell, index);
    LayoutRebuilder::ForceRebuildLayoutImmediate(cell);
    measuredLength_ += SizeOf(*cell);
    ++measuredCount_;
    return cell;
}

void RecyclingScrollView::GiveBack(const Ref<RectTransform>& cell) {
    if (!cell) return;
    if (objectSource) {
        objectSource->ReturnCell(cell);
    } else {
        Destroy(cell->GetGameObject());
    }
}

bool RecyclingScrollView::AddAtEnd() {
    const Ref<RectTransform> cell = MakeCell(endShown_);
    if (!cell) return false;
    Place(*cell, nextStart_);
    cell->SetAsLastSibling();
    cells_.push_back(cell);
    ++endShown_;
    nextStart_ += SizeOf(*cell) + spacing;
    return true;
}

bool RecyclingScrollView::AddAtStart() {
    const Ref<RectTransform> cell = MakeCell(firstShown_ - 1);
    if (!cell) return false;
    // Taking the front cell's sibling index puts the new cell just before it, so the children stay
    // in item order.
    const int place = cells_.empty() ? -1 : cells_.front()->SiblingIndex();
    headStart_ -= SizeOf(*cell) + spacing;
    Place(*cell, headStart_);
    if (place >= 0) cell->SetSiblingIndex(place);
    cells_.insert(cells_.begin(), cell);
    if (cells_.size() == 1) nextStart_ = headStart_ + SizeOf(*cell) + spacing;
    --firstShown_;
    return true;
}

// Needs at least one cell. The positions and indices are settled before the cell is handed over,
// so the object source finds the view consistent if it asks.
void RecyclingScrollView::RemoveFirst() {
    const Ref<RectTransform> cell = cells_.front();
    cells_.erase(cells_.begin());
    headStart_ = StartOf(*cell) + SizeOf(*cell) + spacing;
    ++firstShown_;
    if (cells_.empty()) nextStart_ = headStart_;
    GiveBack(cell);
}

void RecyclingScrollView::RemoveLast() {
    const Ref<RectTransform> cell = cells_.back();
    cells_.pop_back();
    // The removed cell's own start is where its item would begin again, so adding it back puts it
    // in the same place.
    nextStart_ = StartOf(*cell);
    --endShown_;
    if (cells_.empty()) headStart_ = nextStart_;
    GiveBack(cell);
}

void RecyclingScrollView::UpdateItems() {
    // Moving the content or calling sources from within the loop may lead back here, and the flag
    // turns such calls away. While inactive nothing is made; the starting point set by RefillCells
    // waits for a later update.
    if (updating_ || !content || !IsActive()) return;
    updating_ = true;
    const ScopeExit done([this] { updating_ = false; });
    const Span view = ViewSpan();
    // With a view from 0 to 300, a threshold of 100, cells of 100 and spacing of 10, the limits
    // are -100 and 400: cells start at 0, 110, 220 and 330, and the next, at 440, is not made. A
    // cell exactly on a limit is neither added nor removed, so the loop cannot alternate between
    // the two.
    const float low = view.start - threshold;
    const float high = view.end + threshold;
    for (int step = 0; step < kMaxSteps; ++step) {
        if (!cells_.empty() && StartOf(*cells_.front()) + SizeOf(*cells_.front()) < low) {
            RemoveFirst();
            continue;
        }
        if (!cells_.empty() && StartOf(*cells_.back()) > high) {
            RemoveLast();
            continue;
        }
        if (cells_.empty()) {
            // The view has left every cell behind: items of the average length are passed over without cells.
            const float stride = AverageStep();
            int skip = 0;
            // Rounding toward zero stops short of the margin rather than past it: from 0 to a low
            // of 1000 with a stride of 110, it skips 9 items and resumes at 990.
            if (stride > 0 && headStart_ < low) skip = static_cast<int>((low - headStart_) / stride);
            if (stride > 0 && headStart_ > high) skip = -static_cast<int>((headStart_ - high) / stride);
            // Stays between item 0 and the count; at the count, nothing can be added at the end
            // and filling goes backwards.
            if (!IsEndless()) skip = std::clamp(skip, -firstShown_, std::max(totalCount - firstShown_, 0));
            firstShown_ = endShown_ = firstShown_ + skip;
            headStart_ = nextStart_ = headStart_ + static_cast<float>(skip) * stride;
        }
        if (nextStart_ < high && HasItem(endShown_) && AddAtEnd()) continue;
        if (headStart_ - spacing > low && HasItem(firstShown_ - 1) && AddAtStart()) continue;
        break;
    }
}

}  // namespace qz::engine
