#include "tests/screens/ScreenChecks.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "runtime/text/Text.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;

using ScreenChecks = UiTest;

/// How many of the faults name the text and say the words.
long FaultsSaying(std::string_view text, std::string_view words) {
    const std::vector<std::string> faults = FaultsOnScreen(std::nullopt);
    return std::ranges::count_if(
        faults, [&](const std::string& fault) { return Contains(fault, text) && Contains(fault, words); });
}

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
    Step(2);
    EXPECT_EQ(FaultsSaying("Faded label", "hard to read"), 1);
    page->GetTransform()->Find("Plate")->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(1);
    Step(2);
    EXPECT_EQ(FaultsSaying("Faded label", "hard to read"), 0);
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
    // A box of 80 by 50 at (200, 100) that answers a tap, and a caption of 200 by 30 where each case puts it: beside
    // the box within half its height, or on its row to the left with nothing between. A button on the box's row, to
    // the left, says nothing of the box.
    struct Case {
        std::optional<Vector2> caption;
        bool named;
    };
    for (const auto& [at, named] :
         {Case{std::nullopt, false}, Case{Vector2(200, 50), true}, Case{Vector2(200, -60), false},
          Case{Vector2(-180, 100), false}, Case{Vector2(400, 300), false}}) {
        const Ref<GameObject> page = AddToStage(R"({
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "Image": {"color": "#20242E"},
          "children": {
            "Other": {"RectTransform": {"anchoredPosition": [20, 100], "sizeDelta": [160, 100]}, "Image": {"color": "#2A9D8F"},
                      "Button": {}, "children": {"Label": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "Text": {"text": "Unlocked", "fontSize": 24, "alignment": "MiddleCenter", "color": "#F2F4FF"}}}},
            "Box": {"RectTransform": {"anchoredPosition": [200, 100], "sizeDelta": [80, 50]}, "Image": {"color": "#FB8500"},
                    "Button": {}},
            "Caption": {"RectTransform": {"sizeDelta": [200, 30]},
                        "Text": {"text": "Wider hit area", "fontSize": 20, "alignment": "MiddleCenter", "color": "#F2F4FF"}}
          }
        })");
        const Ref<GameObject> caption = page->GetTransform()->Find("Caption")->GetGameObject();
        caption->SetActive(at.has_value());
        if (at) caption->GetTransform()->AsRect()->SetAnchoredPosition(*at);
        Step(2);
        EXPECT_EQ(FaultsSaying("/Box ", "nothing says what it is"), named ? 0 : 1)
            << "caption at " << (at ? at->x : 0) << ", " << (at ? at->y : 0);
        DestroyImmediate(page);
    }
    // A field's label on its row, to its left, names it; the button between them when it is moved there does not.
    const Ref<GameObject> page = AddToStage(R"({
      "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "Image": {"color": "#20242E"},
      "children": {
        "Label": {"RectTransform": {"anchoredPosition": [-250, 0], "sizeDelta": [200, 30]},
                  "Text": {"text": "Takes no emoji", "fontSize": 20, "color": "#F2F4FF"}},
        "Field": {"RectTransform": {"anchoredPosition": [150, 0], "sizeDelta": [300, 50]}, "Image": {"color": "#FFFFFF"},
                  "Button": {}},
        "Between": {"RectTransform": {"anchoredPosition": [-80, 300], "sizeDelta": [60, 40]}, "Image": {"color": "#2A9D8F"},
                    "Button": {}, "children": {"Label": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "Text": {"text": "Go", "fontSize": 20, "alignment": "MiddleCenter", "color": "#F2F4FF"}}}}
      }
    })");
    Step(2);
    EXPECT_EQ(FaultsSaying("/Field ", "nothing says what it is"), 0);
    page->GetTransform()->Find("Between")->AsRect()->SetAnchoredPosition({-80, 0});
    Step(2);
    EXPECT_EQ(FaultsSaying("/Field ", "nothing says what it is"), 1);
}

}  // namespace
}  // namespace qz::test
