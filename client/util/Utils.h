#pragma once

#include "client/lang/LangManager.h"
#include "engine/render/Camera.h"
#include "frame/action/actions/CCAction.h"
#include "frame/action/node/CCNodeRGBA.h"
#include "runtime/text/Format.h"

namespace qz {

/// The general helpers that game code calls by this name.
class Utils {
public:
    using Node = Ref<engine::GameObject>;

    static std::string GetLanguegeStr(const std::string& key, const auto&... args) {
        return Format(LangManager::instance()->getText(key), args...);
    }
    /// The CRC-32 of the body as decimal text. A failure calls nothing.
    static void GetCrcByUrl(std::string url, Delegate<void(const std::string&)> callback);
    /// `max` is excluded.
    static int Random(int min, int max);
    /// -1 when absent.
    static int IndexOfIntArray(std::span<const int> array, int num);

    /// A copy of the template at the parent's origin; none for none.
    static Node CreateNode(const Node& prefab, const Ref<engine::Transform>& trParent, float scale = 1);
    static void ClearAllChild(const Ref<engine::Transform>& tr);
    static void HideAllChild(const Ref<engine::Transform>& tr);

    /// On a new node of the object.
    static std::shared_ptr<CCNode> RunAction(const Node& obj, std::shared_ptr<CCAction> ccAction);
    static std::shared_ptr<CCNodeRGBA> runActionRGBA(const Node& obj, std::shared_ptr<CCAction> ccAction);
    static void shakeScreen(const Node& node);

    /// The display width, as StringUtility counts it, of the first `len` characters.
    static int GetStrLength(std::string_view str, int len);
    /// Of the whole text. Logs each step as an error.
    static int GetStrLength2(std::string_view str);
    /// As much as fits into the width `len`, in which only a Chinese character counts 2. Logs each step as an error.
    static std::string LimitString(std::string_view str, int len);
    /// A text of more than `len` characters is cut to that display width and gets "...".
    static std::string InterceptString(std::string_view str, int len);

    /// By how many pixels the rectangle sticks out of the screen: negative at the left and bottom.
    static engine::Vector2 GetRectTransformOutOfScreen(const Ref<engine::RectTransform>& trans,
                                                       const Ref<engine::Camera>& camera);
    /// The angle is in degrees, clockwise from straight up.
    static engine::Vector3 getLinePointByAngle(engine::Vector3 fmPos, float angle, float distance);
    static float getRadian(float angle) { return glm::radians(90 - angle); }
};

}  // namespace qz
