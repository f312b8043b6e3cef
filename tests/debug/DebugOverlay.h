/*
 * Builds the debug overlay that the debug tests act on and drives it with taps, as a user would.
 * SetUp instantiates the overlay switched off; EnterDebugMode then sets the debug flag and runs a
 * frame, which the derived fixtures do in their own SetUp before they tap anything. The other
 * helpers reach menu entries by their path below the canvas's items container.
 */
#pragma once

#include "client/app/AppClientController.h"
#include "debug/DebugController.h"
#include "debug/DebugModel.h"
#include "debug/menu/DebugCanvas.h"
#include "engine/assets/Resources.h"
#include "frame/core/model/InstanceManager.h"
#include "tests/support/UiTest.h"

namespace qz::test {

/// The sample's overlay on the application object, with the client's debug entries, outside debug mode at first.
class DebugOverlay : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddOverlay();
    }

    void AddOverlay() {
        const Ref<engine::GameObject> overlay = engine::Instantiate(
            engine::Resources::Load<engine::GameObject>("QZFrame/Debug/DebugCanvas"), system->GetTransform());
        overlay->SetName("DebugCanvas");
        overlay->SetActive(false);
        canvas = overlay->GetComponent<DebugCanvas>();
        InstanceManager::GetController<AppDebugController>();
    }

    void EnterDebugMode() {
        // The flag goes first, so that debug mode is already on when the controller is requested
        // and the frame runs.
        model->SetIsDebug(true);
        InstanceManager::GetController<DebugController>();
        Step();
    }

    void TapSwitch() {
        const Ref<engine::GameObject> area = canvas->GetTransform()->Find("Switch")->GetGameObject();
        // The switch takes two taps in a row; one call therefore opens or closes the menu once.
        user.Tap(area);
        user.Tap(area);
    }

    Ref<engine::GameObject> Item(std::string_view path) const {
        const Ref<engine::Transform> item = canvas->itemsContainer->Find(path);
        // A path that leads nowhere gives null rather than a failure, so a test can also check
        // that an entry is absent.
        return item ? item->GetGameObject() : nullptr;
    }

    /// Opens the sub-menu of that name.
    void Expand(std::string_view menu) {
        user.Tap(Item(menu));
        ASSERT_TRUE(Item(std::string(menu) + "/itemsContainer")->ActiveInHierarchy());
    }

    std::vector<std::string> TopItems() const {
        std::vector<std::string> names;
        for (int i = 0; i < canvas->itemsContainer->ChildCount(); ++i) {
            const Ref<engine::Transform> child = canvas->itemsContainer->GetChild(i);
            // Entries that are switched off are left out; the rest keep their order in the
            // container.
            if (child->GetGameObject()->ActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }

    std::shared_ptr<DebugModel> model = InstanceManager::GetModel<DebugModel>();
    Ref<DebugCanvas> canvas;
};

}  // namespace qz::test
