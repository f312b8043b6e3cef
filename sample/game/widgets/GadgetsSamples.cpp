/*
 * Runs a group of small widgets and reports on them through one line of text. Start puts them in
 * their first state, lays out the chips, attaches the button handlers and notes the authored size
 * of the shot, which each later shot is fitted into. Update drives the count-down from the time
 * that has passed. The tips dialog and the shot are made only when their buttons ask for them, and
 * the dialog is filled in later, by a callback, once it has loaded.
 */
#include "sample/game/widgets/GadgetsSamples.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/ui/popup/PopLayout.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/misc/DeviceComponents.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void GadgetsSamples::Describe(qz::TypeBuilder<GadgetsSamples>& type) {
    type.Field("countDown", &GadgetsSamples::countDown);
    type.Field("list", &GadgetsSamples::list);
    type.Field("listButton", &GadgetsSamples::listButton);
    type.Field("line", &GadgetsSamples::line);
    type.Field("fan", &GadgetsSamples::fan);
    type.Field("tipsButton", &GadgetsSamples::tipsButton);
    type.Field("shakeButton", &GadgetsSamples::shakeButton);
    type.Field("shaker", &GadgetsSamples::shaker);
    type.Field("jolter", &GadgetsSamples::jolter);
    type.Field("shotButton", &GadgetsSamples::shotButton);
    type.Field("shot", &GadgetsSamples::shot);
    type.Field("shotHint", &GadgetsSamples::shotHint);
    type.Field("said", &GadgetsSamples::said);
}

void GadgetsSamples::Say(std::string what) {
    if (said) said->SetText(std::move(what));
}

void GadgetsSamples::Start() {
    QZBehaviour::Start();
    if (countDown) countDown->Init(0);
    if (list) list->SetData(0);
    OnClick(listButton, {this, [this] {
                             if (!list) return;
                             // Steps to the next child and wraps round at the end: with 3
                             // children, index 2 leads to (2 + 1) % 3 = 0.
                             list->SetData((list->CurIndex() + 1) % list->GetTransform()->ChildCount());
                             Say("List shows " + std::to_string(list->CurIndex() + 1));
                         }});
    // The casts give both calculators one type, which the braced list needs to be looped over; one
    // that is not set comes through as null and is skipped.
    for (const qz::LayoutCalcBase* calculator :
         {static_cast<qz::LayoutCalcBase*>(line.Get()), static_cast<qz::LayoutCalcBase*>(fan.Get())}) {
        if (calculator) Lay(*calculator);
    }
    OnClick(tipsButton, {this, [this] { OpenTips(); }});
    OnClick(shakeButton, {this, [this] {
                              if (shaker) shaker->SetShakeTime(kShakeTime);
                              if (jolter) jolter->SetShake(kShakeTime);
                              Say("Shaking");
                          }});
    // Measured before any shot is taken, because fitting a picture resizes this same rectangle;
    // measured later, each shot would be fitted into the one before.
    if (shot) shotBox = shot->GetRectTransform()->SizeDelta();
    OnClick(shotButton, {this, [this] { TakeShot(); }});
}

void GadgetsSamples::Update() {
    if (!countDown) return;
    elapsed += qz::engine::Time::DeltaTime();
    // The remainder keeps the progress from 0 up to but not including 1 and starts it again every
    // 4 seconds: after 9 seconds it is 1 / 4 = 0.25.
    countDown->SetProgress(std::fmod(elapsed, kCountDownTime) / kCountDownTime);
}

void GadgetsSamples::Lay(const qz::LayoutCalcBase& calculator) {
    const Ref<qz::engine::Transform> holder = calculator.GetTransform();
    // The smaller count bounds the loop, so neither side is read past its end: 5 nodes and 3
    // children place 3, and children beyond the nodes stay where they are.
    const int count = std::min(calculator.NodeCount(), holder->ChildCount());
    for (int i = 0; i < count; ++i) {
        const Ref<qz::engine::Transform> child = holder->GetChild(i);
        child->SetPosition(calculator.GetPosition(i));
        child->SetRotation(calculator.GetRotation(i));
    }
}

void GadgetsSamples::OpenTips() {
    const auto [bundle, name] = qz::ResourceUtil::GetAssetBundleName(kTipsPath);
    const auto pop = qz::New<qz::PopLayout>(bundle, name, "", true);
    // Added before show is called, so that a load which ends at once is still noticed.
    pop->AddNotifyLoadedCB(
        {this, [this](const std::shared_ptr<qz::PopLayout>& loaded) {
             tips = loaded->prefab_GameObject->GetComponent<qz::TipsDialog>();
             if (!tips) return;
             tips->init("Tips", R"(A dialog from the pop-up service.\nConfirm or cancel.)", "OK", "Cancel", 2,
                        {this, [this](bool confirmed) { Say(confirmed ? "Tips: confirmed" : "Tips: cancelled"); }});
         }});
    pop->show();
    // Said when the dialog is asked for, which may be before it has loaded.
    Say("Tips open");
}

void GadgetsSamples::TakeShot() {
    const Ref<qz::engine::Canvas> canvas = GetComponentInParent<qz::engine::Canvas>();
    // The shot is taken through the camera of the canvas that holds this screen; without one, the
    // picture shown so far is left alone.
    const Ref<qz::engine::Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    if (!camera || !shot) {
        Say("No camera to take a shot with");
        return;
    }
    const auto picture = qz::ScreenShotTexture::ScreenShot(
        camera, {0, 0, float(qz::engine::Screen::Get().Width()), float(qz::engine::Screen::Get().Height())});
    shot->SetTexture(picture);
    if (picture) {
        // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers would
        // give 1.
        FitPicture(shot->GetRectTransform(), shotBox, float(picture->Width()) / float(picture->Height()));
        shot->GetGameObject()->SetActive(true);
        if (shotHint) shotHint->GetGameObject()->SetActive(false);
    }
    Say(picture ? "Shot taken" : "The shot failed");
}

}  // namespace game
