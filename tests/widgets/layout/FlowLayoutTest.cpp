/*
 * Lays out children on a canvas and compares their places and sizes with figures worked out by
 * hand. Layout elements supply the wanted sizes, a step runs the layout, and the results are read
 * back from rect transforms or the layout utility. The group that wraps children into rows is
 * tested with a table of cases, inside a content size fitter, and from an authored template that
 * is also drawn. The fitter with bounds has its own table, and in both tables a case destroys its
 * object before the next begins.
 */
#include <cstdlib>

#include "engine/ui/layout/LayoutElement.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/TestContent.h"
#include "widgets/layout/ContentSizeFitterWithMax.h"
#include "widgets/layout/FlowLayoutGroup.h"

namespace qz::test {
namespace {

using namespace engine;
using FlowLayout = CanvasFixture;

/// Left, top, width and height, from the group's upper left corner.
Vector4 PlaceOf(const Ref<GameObject>& child) {
    // Offsets count from the anchors, so this holds for children anchored to the group's upper
    // left corner. The y axis points up, hence the negated top edge.
    const RectTransform& rect = *child->GetTransform()->AsRect();
    return {rect.OffsetMin().x, -rect.OffsetMax().y, rect.GetRect().Size()};
}

// An empty `{}` in the tables below is a child of 100 by 30 that does not stretch.
struct Child {
    float width = 100;
    float height = 30;
    float flexible = 0;
};

/// A group of 310 by 200 with padding 5 left and right, 7 at the top and 3 at the bottom, so that rows are 300 wide.
Ref<FlowLayoutGroup> MakeGroup(const Ref<Canvas>& canvas, TextAnchor alignment, const std::vector<Child>& children) {
    const auto group = AddAt<FlowLayoutGroup>(canvas, {0, 0, 310, 200});
    group->SetPadding({.left = 5, .right = 5, .top = 7, .bottom = 3});
    group->SetChildAlignment(alignment);
    // One value serves as the gap between children and as the gap between rows.
    group->Spacing = 10;
    for (const Child& child : children) {
        const auto element = AddAt<LayoutElement>(group);
        element->SetPreferredWidth(child.width);
        element->SetPreferredHeight(child.height);
        element->SetFlexibleWidth(child.flexible);
    }
    return group;
}

TEST_F(FlowLayout, PlacesChildrenInRowsAsWorkedOutByHand) {
    // `places` follows the order of the children, even where rows fill from the bottom. `height`
    // is what the group should ask for, padding included, and not its actual 200.
    struct Case {
        const char* what;
        TextAnchor alignment;
        std::vector<Child> children;
        std::vector<Vector4> places;
        float height;
        bool expandWidth = false;
        bool expandHeight = false;
    };
    // Two children take 100 + 10 + 100 = 210 of the 300; a third would need 320, so it wraps to 7
    // + 30 + 10 = 47. The spare 90 is what right alignment shifts by, centring halves and a
    // flexible child gains. The lowest row ends at 200 - 3 = 197 and so starts at 167. In the
    // middle case rows of 50 + 10 + 30 = 90 stand in an inner height of 190, so they start at 7 +
    // 50 = 57.
    const std::vector<Case> cases = {
        {"a third child wraps",
         TextAnchor::UpperLeft,
         {{}, {}, {}},
         {{5, 7, 100, 30}, {115, 7, 100, 30}, {5, 47, 100, 30}},
         80},
        {"right alignment moves the row by 90",
         TextAnchor::UpperRight,
         {{}, {}},
         {{95, 7, 100, 30}, {205, 7, 100, 30}},
         40},
        {"centre alignment moves it by 45",
         TextAnchor::UpperCenter,
         {{}, {}},
         {{50, 7, 100, 30}, {160, 7, 100, 30}},
         40},
        {"the flexible child fills the row",
         TextAnchor::UpperRight,
         {{}, {100, 30, 1}},
         {{5, 7, 100, 30}, {115, 7, 190, 30}},
         40,
         true},
        {"lower rows fill from the last child",
         TextAnchor::LowerLeft,
         {{}, {}, {}, {}, {}},
         {{5, 87, 100, 30}, {5, 127, 100, 30}, {115, 127, 100, 30}, {5, 167, 100, 30}, {115, 167, 100, 30}},
         120},
        {"middle rows are centred as a block",
         TextAnchor::MiddleLeft,
         {{}, {100, 50}, {}},
         {{5, 67, 100, 30}, {115, 57, 100, 50}, {5, 117, 100, 30}},
         100},
        {"lower alignment puts short children on the row's floor",
         TextAnchor::LowerRight,
         {{}, {100, 50}},
         {{95, 167, 100, 30}, {205, 147, 100, 50}},
         60},
        {"a wide child stands alone, shrunk",
         TextAnchor::UpperLeft,
         {{}, {400, 20}, {}},
         {{5, 7, 100, 30}, {5, 47, 300, 20}, {5, 77, 100, 30}},
         110},
        {"expanded heights take the row's",
         TextAnchor::UpperLeft,
         {{}, {100, 50}, {}},
         {{5, 7, 100, 50}, {115, 7, 100, 50}, {5, 67, 100, 30}},
         100,
         false,
         true},
        {"no children", TextAnchor::UpperLeft, {}, {}, 10},
        {"no children, lower", TextAnchor::LowerCenter, {}, {}, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto group = MakeGroup(canvas, test.alignment, test.children);
        group->ChildForceExpandWidth = test.expandWidth;
        group->ChildForceExpandHeight = test.expandHeight;
        Step();
        const auto& rect = *group->GetRectTransform();
        // Has to stop the test on failure, since the loop indexes `places` by child.
        ASSERT_EQ(rect.ChildCount(), CountOf(test.places));
        for (int i = 0; i < rect.ChildCount(); ++i) {
            EXPECT_THAT(PlaceOf(rect.GetChild(i)->GetGameObject()), IsNear(test.places[i])) << "child " << i;
        }
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), test.height);
        // The minimum equals the preferred height, so a parent layout is not told that the rows
        // can be squeezed.
        EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(rect), test.height);
        DestroyImmediate(group->GetGameObject());
    }
}

TEST_F(FlowLayout, ReportsTheWidestMinimumAndSizesAFitter) {
    const auto group = MakeGroup(canvas, TextAnchor::UpperLeft, {{}, {}, {}});
    AddBeside<ContentSizeFitter>(group)->SetVerticalFit(FitMode::PreferredSize);
    group->GetRectTransform()->GetChild(1)->GetGameObject()->GetComponent<LayoutElement>()->SetMinWidth(60);
    Step();
    // The widest minimum among the children, 60, plus 5 of padding on either side.
    EXPECT_EQ(LayoutUtility::GetMinWidth(*group->GetRectTransform()), 70);
    EXPECT_EQ(group->GetRectTransform()->GetRect().height, 80);

    // Narrower, each child takes a row of its own.
    group->GetRectTransform()->SetSizeWithCurrentAnchors(0, 150);
    Step();
    // A width of 150 leaves 140 inside the padding, too little for the 210 that two children need.
    // The rows start at 7, 47 and 87.
    EXPECT_EQ(group->GetRectTransform()->GetRect().height, 7 + 3 * 30 + 2 * 10 + 3);
    EXPECT_THAT(PlaceOf(group->GetRectTransform()->GetChild(2)->GetGameObject()), IsNear(Vector4(5, 87, 100, 30)));

    // A hidden child takes its row and its gap with it.
    group->GetRectTransform()->GetChild(0)->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(group->GetRectTransform()->GetRect().height, 7 + 2 * 30 + 10 + 3);
}

TEST_F(FlowLayout, IsAuthoredInATemplateAndDrawn) {
    // C would bring the first row to 80 + 20 + 60 + 20 + 120 = 300, so it wraps. The row's spare
    // 190 - 160 = 30 goes to B alone, as A has no flexible width.
    const auto made = MakeObject(R"({"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "anchoredPosition": [0, 0], "sizeDelta": [200, 200]},
        "FlowLayoutGroup": {"padding": {"left": 10, "top": 10}, "Spacing": 20, "ChildForceExpandWidth": true},
        "children": {
            "A": {"RectTransform": {}, "Image": {"color": "red"}, "LayoutElement": {"preferredWidth": 80, "preferredHeight": 50}},
            "B": {"RectTransform": {}, "Image": {"color": "lime"}, "LayoutElement": {"preferredWidth": 60, "preferredHeight": 50, "flexibleWidth": 1}},
            "C": {"RectTransform": {}, "Image": {"color": "blue"}, "LayoutElement": {"preferredWidth": 120, "preferredHeight": 40}}}})",
                                 canvas->GetTransform());
    const auto group = made->GetComponent<FlowLayoutGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Spacing, 20);
    EXPECT_TRUE(group->ChildForceExpandWidth);
    Step();
    // Rows 190 wide: A at 10..90, B stretched over 110..200; C below at y 80.
    EXPECT_THAT(PlaceOf(made->GetTransform()->Find("B")->GetGameObject()), IsNear(Vector4(110, 10, 90, 50)));
    EXPECT_THAT(PlaceOf(made->GetTransform()->Find("C")->GetGameObject()), IsNear(Vector4(10, 80, 120, 40)));

    // The value is joined to the file name with a slash, so it has to name a directory.
    const char* shots = std::getenv("QZ_SHOTS");
    const auto picture = Screenshot(shots ? std::string(shots) + "/flow-layout.png" : std::string());
    // Pixel rows count from the bottom of the 200-pixel screen.
    EXPECT_THAT(picture->GetPixel(50, 200 - 35), IsColor("red"));
    EXPECT_THAT(picture->GetPixel(150, 200 - 35), IsColor("lime"));
    // In the gap between A and B; the last check below is past C's right edge at 130. Both show
    // that the group paints nothing itself.
    EXPECT_THAT(picture->GetPixel(100, 200 - 35), IsColor("black"));
    EXPECT_THAT(picture->GetPixel(70, 200 - 100), IsColor("blue"));
    EXPECT_THAT(picture->GetPixel(150, 200 - 100), IsColor("black"));
}

TEST_F(FlowLayout, BoundedFitterClampsTheFittedSize) {
    struct Case {
        float preferred;
        float min;
        float max;
        FitMode mode;
        float fitted;
    };
    // The minimum is applied first and settles the matter: 150 becomes 200 despite the maximum of
    // 100, while 250 passes the minimum and is cut to 100. Both -1 and 0 act as no bound. In
    // `MinSize` mode the element's minimum of 40 is the starting value, raised to 180 or cut to
    // 20.
    const Case cases[] = {
        {150, 200, 100, FitMode::PreferredSize, 200},  // a minimum above the maximum is not reconciled
        {250, 200, 100, FitMode::PreferredSize, 100}, {150, -1, -1, FitMode::PreferredSize, 150},
        {150, -1, 120, FitMode::PreferredSize, 120},  {150, 0, 0, FitMode::PreferredSize, 150},
        {150, 180, -1, FitMode::MinSize, 180},        {150, -1, 20, FitMode::MinSize, 20},
        {150, 200, 100, FitMode::Unconstrained, 33},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.preferred << " between " << test.min << " and " << test.max);
        // The starting size of 33 by 44 differs from what the fitting cases expect, so an axis
        // that was left alone can be told apart.
        const auto fitter = AddAt<ContentSizeFitterWithMax>(canvas, {0, 0, 33, 44});
        const auto element = AddBeside<LayoutElement>(fitter);
        element->SetMinWidth(40);
        element->SetPreferredWidth(test.preferred);
        element->SetMinHeight(40);
        element->SetPreferredHeight(test.preferred);
        fitter->SetHorizontalFit(test.mode);
        fitter->SetVerticalFit(test.mode);
        fitter->SetMinWidth(test.min);
        fitter->SetMaxWidth(test.max);
        fitter->SetMinHeight(test.min);
        fitter->SetMaxHeight(test.max);
        Step();
        const Vector2 size = fitter->GetRectTransform()->GetRect().Size();
        EXPECT_EQ(size.x, test.fitted);
        EXPECT_EQ(size.y, test.mode == FitMode::Unconstrained ? 44 : test.fitted);
        EXPECT_EQ(fitter->rectTransform(), fitter->GetRectTransform());
        DestroyImmediate(fitter->GetGameObject());
    }
}

TEST_F(FlowLayout, BoundedFitterIsAuthored) {
    // Bounds are authored under their `m_` names. Those left out stay at -1, and the preferred
    // width of 300 is cut to the maximum of 90.
    const auto made = MakeObject(R"({"RectTransform": {}, "ContentSizeFitterWithMax": {"horizontalFit": "PreferredSize",
        "m_MaxWidth": 90, "m_MinHeight": 12}, "LayoutElement": {"preferredWidth": 300}})",
                                 canvas->GetTransform());
    const auto fitter = made->GetComponent<ContentSizeFitterWithMax>();
    EXPECT_EQ(fitter->maxWidth(), 90);
    EXPECT_EQ(fitter->minHeight(), 12);
    EXPECT_EQ(fitter->minWidth(), -1);
    EXPECT_EQ(fitter->maxHeight(), -1);
    Step();
    EXPECT_EQ(made->GetTransform()->AsRect()->GetRect().width, 90);
}

}  // namespace
}  // namespace qz::test
