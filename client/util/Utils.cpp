/*
 * Independent helpers for numbers, scene objects, actions, text widths and screen geometry. The
 * text helpers walk UTF-16 units and add up widths, and both cutting functions share one loop that
 * differs only in its width rule. Actions run on a fresh node bound to the object, which the shake
 * uses as well.
 */
#include "client/util/Utils.h"

#include "client/util/TextTool.h"
#include "engine/platform/Screen.h"
#include "frame/action/composite/CCSequence.h"
#include "frame/action/interval/MoveActions.h"
#include "frame/action/math/CCRandom.h"
#include "frame/core/log/Log.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {

using namespace engine;

namespace {

template <class NodeType>
std::shared_ptr<NodeType> RunOnNewNode(const Ref<GameObject>& object, std::shared_ptr<CCAction> action) {
    const auto node = New<NodeType>();
    // Bound before the action starts, so that the action has an object to work on.
    node->CombineGameObject(object);
    node->RunAction(std::move(action));
    return node;
}

/// The whole characters before the first unit for which `widthOf` takes the running width past `limit`.
std::string TakeWidth(std::string_view text, int limit, auto&& widthOf) {
    int units = 0;
    for (int width = 0; char16_t unit : ToUtf16(text)) {
        // `widthOf` sees the width before this unit. With limit 3 and widths 1, 1, 2 the sum
        // reaches 4 at the third unit, so two are kept.
        if ((width += widthOf(unit, width)) > limit) break;
        ++units;
    }
    return Utf16Substring(text, 0, units);
}

}  // namespace

void Utils::GetCrcByUrl(std::string url, Delegate<void(const std::string&)> callback) {
    HttpRequestService::HttpGetRequestBytes(std::move(url),
                                            [callback](const Bytes& body) { callback(std::to_string(Crc32(body))); });
}

int Utils::Random(int min, int max) {
    // One generator serves all calls, so each call continues the sequence instead of restarting
    // it.
    static CCFastRandom generator;
    return generator.Next(min, max);
}

int Utils::IndexOfIntArray(std::span<const int> array, int num) {
    const auto found = std::ranges::find(array, num);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

Utils::Node Utils::CreateNode(const Node& prefab, const Ref<Transform>& trParent, float scale) {
    if (!prefab) return nullptr;
    const Node node = Instantiate(prefab, trParent);
    node->GetTransform()->SetLocalPosition({});
    node->GetTransform()->SetLocalScale(Vector3(scale));
    return node;
}

void Utils::ClearAllChild(const Ref<Transform>& tr) {
    for (const Ref<Transform>& child : tr->Children()) Destroy(child->GetGameObject());
}

void Utils::HideAllChild(const Ref<Transform>& tr) {
    // Hiding a child can run code that changes the list, so the loop walks a copy and skips
    // children that have gone in the meantime.
    for (const Ref<Transform>& child : std::vector(tr->Children())) {
        if (child) child->GetGameObject()->SetActive(false);
    }
}

std::shared_ptr<CCNode> Utils::RunAction(const Node& obj, std::shared_ptr<CCAction> ccAction) {
    return RunOnNewNode<CCNode>(obj, std::move(ccAction));
}

std::shared_ptr<CCNodeRGBA> Utils::runActionRGBA(const Node& obj, std::shared_ptr<CCAction> ccAction) {
    return RunOnNewNode<CCNodeRGBA>(obj, std::move(ccAction));
}

void Utils::shakeScreen(const Node& node) {
    if (!node) return;
    std::vector<FiniteAction> moves;
    for (const CCPoint swing : {CCPoint(15, 0), {0, 15}, {15, 0}, {0, 15}}) {
        // Each swing goes out by 15, back by 30 and out by 15 again, which adds up to zero. Twelve
        // moves of 0.04 s and the final 0.03 s make 0.51 s.
        for (const float factor : {1, -2, 1}) moves.push_back(New<CCMoveBy>(0.04f, swing * factor));
    }
    const Vector3 rest = node->GetTransform()->LocalPosition();
    // Ends exactly at the position read before the shake, whatever rounding the relative moves
    // have gathered.
    moves.push_back(New<CCMoveTo>(0.03f, CCPoint(rest.x, rest.y)));
    RunAction(node, New<CCSequence>(moves));
}

int Utils::GetStrLength(std::string_view str, int len) {
    return StringUtility::GetStringLength(Utf16Substring(str, 0, len));
}

int Utils::GetStrLength2(std::string_view str) {
    int width = 0;
    for (char16_t unit : ToUtf16(str)) {
        width += StringUtility::GetStringLength(unit);
        Log::Error("length: {0} -- isChinese: {1}", width, unit > 127);
    }
    return width;
}

std::string Utils::LimitString(std::string_view str, int len) {
    if (len < 0) return {};
    static const Regex chinese("^[一-龥]$");
    return TakeWidth(str, len, [](char16_t unit, int widthSoFar) {
        // Half of a surrogate pair is no character by itself and cannot be converted alone. Each
        // half counts 1, so the pair counts 2.
        const bool isWhole = unit < 0xD800 || unit > 0xDFFF;
        const int width = isWhole && chinese.IsMatch(FromUtf16(std::u16string(1, unit))) ? 2 : 1;
        Log::Error("length: {0}", widthSoFar + width);
        return width;
    });
}

std::string Utils::InterceptString(std::string_view str, int len) {
    // The test counts UTF-16 units, while the cut counts display width. With `len` 2, "中文" is
    // returned whole, but "中文字" becomes "中...". The dots come on top of the width.
    if (str.empty() || Utf16Length(str) <= len) return std::string(str);
    return TakeWidth(str, len, [](char16_t unit, int) { return StringUtility::GetStringLength(unit); }) + "...";
}

Vector2 Utils::GetRectTransformOutOfScreen(const Ref<RectTransform>& trans, const Ref<Camera>& camera) {
    const Vector2 screen = Screen::Get().Size();
    // Scales the rectangle from a 720 × 1280 layout to screen pixels.
    const Vector2 size = trans->GetRect().Size() * screen / Vector2(720, 1280);
    const Vector2 min = Vector2(camera->WorldToViewportPoint(trans->Position())) * screen - trans->Pivot() * size;
    const Vector2 max = min + size;
    const auto excess = [](float limit, float first, float second) {
        // The first edge is used if it is outside, otherwise the second, and clamping leaves only
        // the part beyond the screen. On a width of 1080, edges 1000 and 1100 give 20, edges -30
        // and 70 give -30, and two inner edges give 0.
        const float edge = first < 0 || first > limit ? first : second;
        return edge - Clamp(edge, 0, limit);
    };
    // Vertically the top edge is tested first, so it wins when both are outside.
    return {excess(screen.x, min.x, max.x), excess(screen.y, max.y, min.y)};
}

Vector3 Utils::getLinePointByAngle(Vector3 fmPos, float angle, float distance) {
    // Angle 0 becomes 90 degrees and points along +y; angle 90 becomes 0 and points along +x. The
    // z of the start is kept.
    return fmPos + Vector3(std::cos(getRadian(angle)), std::sin(getRadian(angle)), 0) * distance;
}

}  // namespace qz
