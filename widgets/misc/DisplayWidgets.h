#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Script.h"
#include "engine/ui/graphics/Graphic.h"

namespace qz {

/// One stage of a count-down: the graphic shown from the progress `timeStart` on.
struct countDownData {
    QZ_STRUCT(countDownData, "QZFrame.countDownData")
    static void Describe(TypeBuilder<countDownData>& type);

    float timeStart = 0;
    Ref<engine::MaskableGraphic> graphic;
};

/// A staged count-down graphic: shows the stage of the progress and feeds 1 - progress to its material's
/// "_CurrentTime". Each stage's graphic draws with a copy of its material, made once and destroyed with the component.
class UICountDown : public engine::Script {
    QZ_TYPE(UICountDown, engine::Script, "QZFrame.UICountDown")

public:
    static void Describe(TypeBuilder<UICountDown>& type);

    /// Hides every stage, then shows the one of the progress.
    void Init(float initProgress);
    /// Clamped to 0 .. 1.
    void SetProgress(float progress);
    void AddProgress(float add) { SetProgress(currentProgress + add); }

    /// In ascending `timeStart`.
    std::vector<countDownData> progressToGraphics;
    std::vector<std::shared_ptr<engine::Material>> graphicsMaterials;
    int currentIndex = -1;
    std::shared_ptr<engine::Material> currentMaterial;
    float currentProgress = 0;
    bool isInit = false;

protected:
    void Awake() override { CopyMaterials(); }
    void OnDestroy() override;

private:
    void CopyMaterials();
};

/// Shows one of its children and hides the others. A list of a single child never shows it.
class UIList : public engine::Script {
    QZ_TYPE(UIList, engine::Script, "QZFrame.UIList")

public:
    static void Describe(TypeBuilder<UIList>& type);

    /// Shows that child. Throws ArgumentOutOfRangeException, changing nothing, for an index without a child.
    void SetData(int index);
    int CurIndex() const { return curIndex_; }
    /// Child floor(n × v) of n, for v in 0 .. 1.
    void SetValue(float v);
    /// Child 0 for exactly 0; children 1 to n - 1 share the rest of the range.
    void SetValueZero(float v);

protected:
    void Awake() override;

private:
    std::vector<Ref<engine::GameObject>> _childs;
    int curIndex_ = -1;
};

/// A spinner that turns its object by `RotateAngle` degrees about its backward axis every `RotateInterval` seconds of
/// game time.
class RotatingAnimation : public engine::Script {
    QZ_TYPE(RotatingAnimation, engine::Script, "QZFrame.RotatingAnimation")

public:
    static void Describe(TypeBuilder<RotatingAnimation>& type);

    float RotateAngle = 7;
    float RotateInterval = 0;
    float nextRotateTime = 0;

protected:
    void Update() override;
};

/// Deactivates its object `Delay` seconds of game time after each enabling; disabling cancels the wait.
class AutoHide : public engine::Script {
    QZ_TYPE(AutoHide, engine::Script, "QZFrame.AutoHide")

public:
    static void Describe(TypeBuilder<AutoHide>& type);

    float Delay = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    Routine HideLater();
};

/// Relays an animation event, whatever its argument, to `OnEvent`.
class AnimationEvent : public engine::Script {
    QZ_TYPE(AnimationEvent, engine::Script, "QZFrame.AnimationEvent")

public:
    static void Describe(TypeBuilder<AnimationEvent>& type);

    void OnEventCallback(int a);

    Action OnEvent;
};

}  // namespace qz
