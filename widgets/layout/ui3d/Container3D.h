#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Script.h"

namespace qz {

/// Marks an object whose collider a Container3D measures in `ByContainer3DCollider` mode.
class Container3DCollider : public engine::Script {
    QZ_TYPE(Container3DCollider, engine::Script, "QZFrame.Container3DCollider")

public:
    Ref<engine::Collider> GetCollider() const { return GetComponent<engine::Collider>(); }
};

enum class AlignMode { ByRenderer, ByCollider, ByContainer3DCollider };
QZ_ENUM(AlignMode, "QZFrame.AlignMode", ByRenderer, ByCollider, ByContainer3DCollider)

/// Shows 3D models inside a UI rectangle: the models are held by a child "container", which is scaled so that their
/// box fills the rectangle (width and height independently) and moved so that the box's centre lies on the
/// rectangle's pivot. It fits again after each AddObject and, once started, whenever the rectangle changes size. A
/// fit asked for while the container is scaled to nothing is made once it has a scale again.
class Container3D : public engine::Script {
    QZ_TYPE(Container3D, engine::Script, "QZFrame.Container3D")

public:
    static void Describe(TypeBuilder<Container3D>& type);

    static constexpr float ModelEpsilon = 1e-5f;
    static constexpr float UIEpsilon = 0.001f;

    /// The layers whose objects are measured.
    int layerMask = -1;
    AlignMode alignMode = AlignMode::ByRenderer;
    /// The box's depth times this pushes the models back.
    float ZOffsetRatio = 0;
    /// The depth scale, from the width's (0) to the height's (1).
    float ZMatch = 0.5f;
    float ZOffsetValue = 0;
    std::vector<Ref<engine::GameObject>> contents;

    /// Puts the object into the container at its origin with scale one, and fits.
    void AddObject(const Ref<engine::GameObject>& obj);
    /// Destroys the added objects that are still in the container.
    void ClearObjects();
    /// The cached holder, else the child named "container", else a new one.
    Ref<engine::Transform> container();
    bool checkMask(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1); }
    /// Scales and moves the container so that its models fill the rectangle.
    void Fit();

protected:
    void Start() override { _running = true; }
    void OnRectTransformDimensionsChange() override;
    void LateUpdate() override;

private:
    /// Measures into `_boundsCache` the box around the measured parts of the active objects in the container; none
    /// when there are none.
    const std::optional<engine::Bounds>& GatherBounds();

    bool _running = false;
    std::optional<engine::Bounds> _boundsCache;
    engine::Vector2 fittedSize_{-1};
    /// A fit was skipped because the world scale was zero.
    bool fitOwed_ = false;
    Ref<engine::Transform> _container;
};

}  // namespace qz
