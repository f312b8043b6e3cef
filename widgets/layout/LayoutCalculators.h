#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Script.h"

namespace qz {

/// Works out world positions and rotations for a row of nodes, which the game reads to move its own objects there.
/// The accessors answer only for indices below `NodeCount`, which is kept apart from how many entries were worked
/// out.
class LayoutCalcBase : public engine::Script {
    QZ_TYPE(LayoutCalcBase, engine::Script, "QZFrame.LayoutCalcBase")

public:
    static void Describe(TypeBuilder<LayoutCalcBase>& type);

    int NodeCount() const { return _node_count; }
    /// A negative count becomes 0; a change works the entries out again.
    void SetNodeCount(int value);
    bool OrderReverse() const { return _orderReverse; }
    void SetOrderReverse(bool value);
    const std::vector<engine::Vector3>& PositionList() const { return positionList; }
    const std::vector<engine::Quaternion>& RotationList() const { return rotationList; }

    /// Outside 0..NodeCount, or past the entries, logs the index and gives the zero vector.
    engine::Vector3 GetPosition(int index) const;
    /// Likewise, giving the identity.
    engine::Quaternion GetRotation(int index) const;

    /// Empties both lists; a member then fills them.
    virtual void ReCalc();

protected:
    void Start() override { ReCalc(); }
    void OnEnable() override { ReCalc(); }
    void Reverse();

    int _node_count = 0;
    bool _orderReverse = false;
    std::vector<engine::Vector3> positionList;
    std::vector<engine::Quaternion> rotationList;
};

enum class LinearAlignType { AlignLeft, AlignCenter, AlignRight };
QZ_ENUM(LinearAlignType, "QZFrame.LinearAlignType", AlignLeft, AlignCenter, AlignRight)

/// Nodes `gap` apart along its own x axis.
class LinearLayoutCalculator : public LayoutCalcBase {
    QZ_TYPE(LinearLayoutCalculator, LayoutCalcBase, "QZFrame.LinearLayoutCalculator")

public:
    static void Describe(TypeBuilder<LinearLayoutCalculator>& type);

    int count = 0;
    float gap = 100;
    LinearAlignType alignType = LinearAlignType::AlignLeft;

    void SetAndReCalc(int count, float gap, LinearAlignType alignType);
    void ReCalc() override;
};

enum class SectorAlignType { AlignLeft, AlignCenter, AlignRight };
QZ_ENUM(SectorAlignType, "QZFrame.SectorAlignType", AlignLeft, AlignCenter, AlignRight)

/// Nodes on an arc of `radius` about its own position, `angleGap` degrees apart, running clockwise in its plane;
/// each is turned so that its up axis points away from the centre.
class SectorLayoutCalculator : public LayoutCalcBase {
    QZ_TYPE(SectorLayoutCalculator, LayoutCalcBase, "QZFrame.SectorLayoutCalculator")

public:
    static void Describe(TypeBuilder<SectorLayoutCalculator>& type);

    int count = 0;
    float radius = 100;
    float angleGap = 12;
    SectorAlignType alignType = SectorAlignType::AlignCenter;

    void SetAndReCalc(int count, float radius, float angle, SectorAlignType alignType);
    void ReCalc() override;
};

enum class HeadDirection { Right, Up, Left, Down };
QZ_ENUM(HeadDirection, "QZFrame.HeadDirection", Right, Up, Left, Down)

/// Places its active children on a fan about a centre, each turned so that its head points away from it. It lays
/// out again when the number of children changes, not when one is shown or hidden.
class CircleLayoutGroup : public engine::Script {
    QZ_TYPE(CircleLayoutGroup, engine::Script, "QZFrame.CircleLayoutGroup")

public:
    static void Describe(TypeBuilder<CircleLayoutGroup>& type);

    /// Its own transform when none is set.
    Ref<engine::Transform> circleCenter;
    HeadDirection childHeadDirection = HeadDirection::Up;
    float Radius = 100;
    /// Degrees between neighbours.
    float IntervalAngle = 14;
    /// Degrees of the fan's middle, clockwise from the head direction.
    float FromAngle = 0;
    /// Added to y once per index.
    float HeightOffset = 0;
    int curChildCount = 0;

    void Refresh();

protected:
    void Start() override { Refresh(); }
    void Update() override;
};

/// Moves its object among authored local positions.
class UIPositions : public engine::Script {
    QZ_TYPE(UIPositions, engine::Script, "QZFrame.UIPositions")

public:
    static void Describe(TypeBuilder<UIPositions>& type);

    std::vector<engine::Vector3> Positons;
    /// Where it was when created.
    engine::Vector3 origPostion{0};

    /// Throws for an index outside the positions.
    void SetPosition(int posIndex);
    void ResetPosition();

protected:
    void Awake() override;
};

}  // namespace qz
