#include "tests/screens/ScreenChecks.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "runtime/text/Text.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;

using ScreenChecks = UiTest;

TEST_F(ScreenChecks, ReadsAPlateFadedByItsGroupAsTheSeeThroughPlateItIs) {
    // White letters on a dark plate, on a light page; the plate's group fades both.
    const Ref<GameObject> page = AddToStage(R"({
      "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "Image": {"color": "#F0F0F0"},
      "children": {
        "Plate": {
          "RectTransform": {"sizeDelta": [400, 100]},
          "CanvasGroup": {"alpha": 0.2},
          "Image": {"color": "#202020"},
          "children": {
            "Label": {
              "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "Text": {"text": "Faded label", "fontSize": 40, "alignment": "MiddleCenter", "color": "#FFFFFF"}
            }
          }
        }
      }
    })");
    const auto hardToRead = [] {
        const std::vector<std::string> faults = FaultsOnScreen(std::nullopt);
        return std::ranges::count_if(faults, [](const std::string& fault) {
            return Contains(fault, "Faded label") && Contains(fault, "hard to read");
        });
    };
    Step(2);
    EXPECT_EQ(hardToRead(), 1);
    page->GetTransform()->Find("Plate")->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(1);
    Step(2);
    EXPECT_EQ(hardToRead(), 0);
}

}  // namespace
}  // namespace qz::test
