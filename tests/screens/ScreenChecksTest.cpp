#include "tests/screens/ScreenChecks.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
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

/// How many of the faults name the text and say the words.
long FaultsSaying(std::string_view text, std::string_view words) {
    const std::vector<std::string> faults = FaultsOnScreen(std::nullopt);
    return std::ranges::count_if(
        faults, [&](const std::string& fault) { return Contains(fault, text) && Contains(fault, words); });
}

TEST_F(ScreenChecks, ReadsTheTextThatShowsThroughASeeThroughPlateBehindALabel) {
    // A dark caption on a light plate that lies over a light text on a dark page: even nine tenths of the plate let
    // enough of the text under it through to muddle the caption.
    const Ref<GameObject> page = AddToStage(R"({
      "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "Image": {"color": "#151A30"},
      "children": {
        "Under": {
          "RectTransform": {"sizeDelta": [400, 100]},
          "Text": {"text": "Title of the page under it", "fontSize": 30, "alignment": "MiddleCenter", "color": "#AEB8E8"}
        },
        "Plate": {
          "RectTransform": {"sizeDelta": [400, 100]},
          "Image": {"color": "#CCCCCCE0"},
          "children": {
            "Label": {
              "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "Text": {"text": "Caption", "fontSize": 40, "alignment": "MiddleCenter", "color": "#000000"}
            }
          }
        }
      }
    })");
    Step(2);
    EXPECT_EQ(FaultsSaying("Caption", "shows through"), 1);
    page->GetTransform()->Find("Plate")->GetGameObject()->GetComponent<Image>()->SetColor(Color(0.8f, 0.8f, 0.8f, 1));
    Step(2);
    EXPECT_EQ(FaultsSaying("Caption", "shows through"), 0);
}

TEST_F(ScreenChecks, FindsAPictureThatAOneWayScrollViewCutsAcrossItsAxis) {
    // A strip that scrolls sideways, 100 high, holding a card as high as it is and one that is taller.
    const Ref<GameObject> page = AddToStage(R"({
      "RectTransform": {"sizeDelta": [400, 100]},
      "Image": {"color": "#151A30"}, "RectMask2D": {},
      "ScrollRect": {"content": "Content", "vertical": false},
      "children": {
        "Content": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 0]},
          "children": {
            "Fits": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [60, -50], "sizeDelta": [100, 100]}, "Image": {}},
            "Tall": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [200, -50], "sizeDelta": [100, 140]}, "Image": {}},
            "Long": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [500, -50], "sizeDelta": [300, 100]}, "Image": {}}
          }
        }
      }
    })");
    Step(2);
    // What lies beyond the strip's ends is scrolled to.
    EXPECT_EQ(FaultsSaying("Content/Tall", "cut off across"), 1);
    EXPECT_EQ(FaultsSaying("Content/Fits", "cut off across"), 0);
    EXPECT_EQ(FaultsSaying("Content/Long", "cut off across"), 0);
    page->GetTransform()->Find("Content/Tall")->AsRect()->SetSizeDelta({100, 100});
    Step(2);
    EXPECT_EQ(FaultsSaying("Content/Tall", "cut off across"), 0);
}

TEST_F(ScreenChecks, AControlThatShowsOnlyAPictureIsNamedByATextInsideOrBesideIt) {
    // A box of 80 by 50 that answers a tap, and a caption as far below it as each case says: beside it within half
    // its height.
    for (const auto& [below, named] : {std::pair{-1.f, false}, {10.f, true}, {120.f, false}}) {
        const Ref<GameObject> page = AddToStage(R"({
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "Image": {"color": "#20242E"},
          "children": {
            "Box": {"RectTransform": {"anchoredPosition": [0, 100], "sizeDelta": [80, 50]}, "Image": {"color": "#FB8500"},
                    "Button": {}},
            "Caption": {"RectTransform": {"sizeDelta": [200, 30]},
                        "Text": {"text": "Wider hit area", "fontSize": 20, "alignment": "MiddleCenter", "color": "#F2F4FF"}}
          }
        })");
        const Ref<GameObject> caption = page->GetTransform()->Find("Caption")->GetGameObject();
        caption->SetActive(below >= 0);
        caption->GetTransform()->AsRect()->SetAnchoredPosition({0, 100 - 25 - below - 15});
        Step(2);
        const std::vector<std::string> faults = FaultsOnScreen(std::nullopt);
        EXPECT_EQ(std::ranges::count_if(faults,
                                        [](const std::string& fault) {
                                            return Contains(fault, "/Box shows a picture and nothing says what it is");
                                        }),
                  named ? 0 : 1)
            << "caption " << below << " below";
        DestroyImmediate(page);
    }
}

}  // namespace
}  // namespace qz::test
