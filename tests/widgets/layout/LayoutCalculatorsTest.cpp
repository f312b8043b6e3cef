#include <cmath>

#include "engine/ui/layout/LayoutElement.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/TestContent.h"
#include "widgets/layout/FlowLayoutGroup.h"
#include "widgets/layout/LayoutCalculators.h"

namespace qz::test {
namespace {

using namespace engine;
using Layouts = CanvasFixture;

const float kSin12 = 100 * std::sin(glm::radians(12.f));
const float kCos12 = 100 * std::cos(glm::radians(12.f));
const float kSin30 = 50;
const float kCos30 = 100 * std::cos(glm::radians(30.f));

/// One layout and the places of its nodes, worked out by hand.
struct Row {
    std::string name;
    Delegate<std::vector<Vector3>()> layOut;
    std::vector<Vector3> expected;
};

TEST_F(Layouts, PlaceTheirNodesWhereWorkedOutByHand) {
    // Five children of 100 by 30 in a flow group 300 wide and 200 tall, 10 apart: two to a row. Each place is the
    // child's left and top edge, from the group's upper left corner.
    const auto flow = [&](TextAnchor alignment) {
        return [this, alignment] {
            const auto group = AddAt<FlowLayoutGroup>(canvas, {0, 0, 300, 200});
            group->Spacing = 10;
            group->SetChildAlignment(alignment);
            std::vector<Ref<RectTransform>> children;
            for (int i = 0; i < 5; ++i) {
                const auto element = AddAt<LayoutElement>(group);
                element->SetPreferredWidth(100);
                element->SetPreferredHeight(30);
                children.push_back(element->GetRectTransform());
            }
            Step();
            std::vector<Vector3> places;
            for (const auto& child : children) places.emplace_back(child->OffsetMin().x, -child->OffsetMax().y, 0);
            Destroy(group->GetGameObject());
            return places;
        };
    };
    // Nodes of the calculators, in the world; the component sits at (10, 20, 0) with scale 2 where said.
    const auto line = [&](int count, LinearAlignType alignment, bool moved, bool reversed) {
        return [=] {
            const auto calculator =
                MakeObject(R"({"LinearLayoutCalculator": {}})")->GetComponent<LinearLayoutCalculator>();
            if (moved) {
                calculator->GetTransform()->SetLocalPosition({10, 20, 0});
                calculator->GetTransform()->SetLocalScale(Vector3(2));
            }
            calculator->SetOrderReverse(reversed);
            calculator->SetAndReCalc(count, 100, alignment);
            return calculator->PositionList();
        };
    };
    const auto fan = [&](SectorAlignType alignment) {
        return [=] {
            const auto calculator =
                MakeObject(R"({"SectorLayoutCalculator": {}})")->GetComponent<SectorLayoutCalculator>();
            calculator->SetAndReCalc(3, 100, 12, alignment);
            // Each node is turned so that its up axis points away from the centre.
            for (std::size_t i = 0; i < calculator->PositionList().size(); ++i) {
                EXPECT_THAT(calculator->RotationList()[i] * kUp, IsNear(Normalized(calculator->PositionList()[i])));
            }
            return calculator->PositionList();
        };
    };
    // Local places of three children of a circle group of radius 100, 30 degrees apart.
    const auto circle = [&](std::string_view settings) {
        return [this, settings = std::string(settings)] {
            const auto group =
                MakeObject(R"({"CircleLayoutGroup": )" + settings + R"(, "children": {"A": {}, "B": {}, "C": {}}})",
                           canvas->GetTransform());
            Step();
            std::vector<Vector3> places;
            for (const char* child : {"A", "B", "C"})
                places.push_back(group->GetTransform()->Find(child)->LocalPosition());
            return places;
        };
    };

    const Row rows[] = {
        {"flow, upper left",
         flow(TextAnchor::UpperLeft),
         {{0, 0, 0}, {110, 0, 0}, {0, 40, 0}, {110, 40, 0}, {0, 80, 0}}},
        // The rows of 210 move right by the 90 left over, the single one by 200.
        {"flow, upper right",
         flow(TextAnchor::UpperRight),
         {{90, 0, 0}, {200, 0, 0}, {90, 40, 0}, {200, 40, 0}, {200, 80, 0}}},
        {"flow, upper centre",
         flow(TextAnchor::UpperCenter),
         {{45, 0, 0}, {155, 0, 0}, {45, 40, 0}, {155, 40, 0}, {100, 80, 0}}},
        // The last children fill the bottom row; rows keep child order from left to right.
        {"flow, lower left",
         flow(TextAnchor::LowerLeft),
         {{0, 90, 0}, {0, 130, 0}, {110, 130, 0}, {0, 170, 0}, {110, 170, 0}}},
        {"line of 3, left", line(3, LinearAlignType::AlignLeft, false, false), {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}},
        {"line of 3, centred",
         line(3, LinearAlignType::AlignCenter, false, false),
         {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}}},
        {"line of 3, right",
         line(3, LinearAlignType::AlignRight, false, false),
         {{-200, 0, 0}, {-100, 0, 0}, {0, 0, 0}}},
        {"line of 4, centred, moved and scaled",
         line(4, LinearAlignType::AlignCenter, true, false),
         {{-290, 20, 0}, {-90, 20, 0}, {110, 20, 0}, {310, 20, 0}}},
        {"line of 3, left, reversed",
         line(3, LinearAlignType::AlignLeft, false, true),
         {{200, 0, 0}, {100, 0, 0}, {0, 0, 0}}},
        {"line of 0", line(0, LinearAlignType::AlignCenter, false, false), {}},
        // Index 0 of a centred fan at the highest angle, running clockwise.
        {"fan of 3, centred",
         fan(SectorAlignType::AlignCenter),
         {{kCos12, kSin12, 0}, {100, 0, 0}, {kCos12, -kSin12, 0}}},
        {"fan of 3, left",
         fan(SectorAlignType::AlignLeft),
         {{100, 0, 0},
          {kCos12, -kSin12, 0},
          {100 * std::cos(glm::radians(24.f)), -100 * std::sin(glm::radians(24.f)), 0}}},
        {"circle, heads up",
         circle(R"({"Radius": 100, "IntervalAngle": 30})"),
         {{-kSin30, kCos30, 0}, {0, 100, 0}, {kSin30, kCos30, 0}}},
        {"circle, lifted 10 per index",
         circle(R"({"Radius": 100, "IntervalAngle": 30, "HeightOffset": 10})"),
         {{-kSin30, kCos30, 0}, {0, 110, 0}, {kSin30, kCos30 + 20, 0}}},
        // Heads right and the middle 90 degrees clockwise from it: the fan hangs below the centre.
        {"circle, heads right from 90",
         circle(R"({"Radius": 100, "IntervalAngle": 30, "FromAngle": 90,
                                                  "childHeadDirection": "Right"})"),
         {{kSin30, -kCos30, 0}, {0, -100, 0}, {-kSin30, -kCos30, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Vector3> places = row.layOut();
        ASSERT_EQ(places.size(), row.expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) EXPECT_THAT(places[i], IsNear(row.expected[i])) << i;
    }
}

TEST_F(Layouts, CalculatorAccessorsAnswerOnlyBelowTheNodeCount) {
    const auto calculator =
        MakeObject(R"({"LinearLayoutCalculator": {"count": 3, "gap": 50}})")->GetComponent<LinearLayoutCalculator>();
    Step();
    ASSERT_EQ(calculator->PositionList().size(), 3u);
    // The node count is left at 0: every call logs and answers the neutral value.
    EXPECT_EQ(calculator->GetPosition(1), Vector3(0));
    EXPECT_EQ(calculator->GetRotation(1), Quaternion());
    EXPECT_EQ(TakeLogs("GetPosition 参数index越界 1"), 1);
    EXPECT_EQ(TakeLogs("GetRotation 参数index越界 1"), 1);

    calculator->SetNodeCount(-4);
    EXPECT_EQ(calculator->NodeCount(), 0);
    calculator->SetNodeCount(5);
    EXPECT_EQ(calculator->GetPosition(1), Vector3(50, 0, 0));
    // Within the node count but past the computed entries.
    EXPECT_EQ(calculator->GetPosition(4), Vector3(0));
    EXPECT_EQ(calculator->GetPosition(-1), Vector3(0));
    EXPECT_EQ(TakeLogs("GetPosition 参数index越界"), 2);

    // Both counts and the order authored: a centred pair 90 degrees apart, the lower one first.
    const auto authored = MakeObject(R"({"SectorLayoutCalculator":
        {"_node_count": 2, "_orderReverse": true, "count": 2, "radius": 10, "angleGap": 90}})")
                              ->GetComponent<SectorLayoutCalculator>();
    Step();
    EXPECT_EQ(authored->NodeCount(), 2);
    EXPECT_TRUE(authored->OrderReverse());
    const float leg = 10 * std::sqrt(0.5f);
    EXPECT_THAT(authored->GetPosition(0), IsNear(Vector3(leg, -leg, 0)));
    EXPECT_THAT(authored->GetPosition(1), IsNear(Vector3(leg, leg, 0)));
}

TEST_F(Layouts, ACircleGroupLaysOutAgainOnlyWhenItsChildCountChanges) {
    const auto group = MakeObject(R"({"CircleLayoutGroup": {"Radius": 100, "IntervalAngle": 30},
        "children": {"A": {}, "B": {}, "C": {}}})");
    Step();
    const Ref<Transform> a = group->GetTransform()->Find("A");
    const Vector3 before = a->LocalPosition();
    group->GetTransform()->Find("B")->GetGameObject()->SetActive(false);
    Step(3);
    EXPECT_THAT(a->LocalPosition(), IsNear(before));
    // Of two active children, A is now the left one of a pair 30 degrees apart.
    const Vector3 pair{-100 * std::sin(glm::radians(15.f)), 100 * std::cos(glm::radians(15.f)), 0};
    group->GetComponent<CircleLayoutGroup>()->Refresh();
    EXPECT_THAT(a->LocalPosition(), IsNear(pair));
    EXPECT_THAT(a->LocalEulerAngles(), IsNear(Vector3(0, 0, 15)));

    a->SetLocalPosition({});
    MakeObject(R"({"active": false})", group->GetTransform());
    Step();
    EXPECT_THAT(a->LocalPosition(), IsNear(pair));
    EXPECT_EQ(group->GetComponent<CircleLayoutGroup>()->curChildCount, 4);
}

TEST_F(Layouts, PresetPositionsAreTakenAndGivenBack) {
    const auto object = MakeObject(R"({"Transform": {"localPosition": [1, 2, 3]},
        "UIPositions": {"Positons": [[10, 0, 0], [0, 20, 0]]}})");
    const auto positions = object->GetComponent<UIPositions>();
    positions->SetPosition(1);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(0, 20, 0));
    EXPECT_THROW(positions->SetPosition(2), ArgumentOutOfRangeException);
    positions->ResetPosition();
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace qz::test
