#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Script.h"

namespace qz {

/// Corrects one value of its object for the screen's aspect ratio, once, when it starts. Screens are authored for
/// 16:9; a member holds a preset for 4:3 (Mini), 16:9 (Normal) and 2:1 (Large) and writes the value in between that
/// fits the screen.
class ScreenAdapterBase : public engine::Script {
    QZ_TYPE(ScreenAdapterBase, engine::Script, "QZFrame.ScreenAdapterBase")

public:
    static void Describe(TypeBuilder<ScreenAdapterBase>& type);

    static constexpr float ratio_4_3 = 4.f / 3.f;
    static constexpr float ratio_16_9 = 16.f / 9.f;
    static constexpr float ratio_2_1 = 2.f;

    /// Whether screens wider than 16:9 move toward the Large preset; else every screen is placed between Mini and
    /// Normal.
    bool adapter2_1 = false;
    /// Whether the factor stays within 0..1; else the value is extrapolated past the presets.
    bool clamped = true;
    /// Set once the presets have been seeded from the value while editing.
    bool inited = false;

    virtual void ApplyLargeValue(float t) = 0;
    virtual void ApplyMiniValue(float t) = 0;
    /// Makes the live value all three presets.
    virtual void SetValueByDefault() = 0;

    /// Writes the value for the screen as it is now.
    void ApplyPosition();
    /// (v - valMin) / (valMax - valMin), within 0..1 when `clamped`.
    float floatValueRatio(float valMin, float valMax, float v) const;

protected:
    void Start() override { ApplyPosition(); }

private:
    float Factor(float value) const { return clamped ? engine::Clamp01(value) : value; }
};

/// An adapter of a value of type T. A member names its three presets and reaches its live value.
template <class T>
class TypedScreenAdapter : public ScreenAdapterBase {
    QZ_TYPE(TypedScreenAdapter, ScreenAdapterBase, "QZFrame.TypedScreenAdapter`1[" + TypeOf<T>().FullName() + "]")

public:
    virtual T NormalValue() { return *Presets()[1]; }
    virtual void SetNormalValue(T value) { *Presets()[1] = value; }
    virtual T MiniValue() { return *Presets()[0]; }
    virtual void SetMiniValue(T value) { *Presets()[0] = value; }
    virtual T LargeValue() { return *Presets()[2]; }
    virtual void SetLargeValue(T value) { *Presets()[2] = value; }
    /// The live value on the object.
    virtual T Value() = 0;
    virtual void SetValue(T value) = 0;
    /// Does not clamp `t`.
    virtual T LerpValue(T min, T max, float t) { return min + (max - min) * t; }

    void ApplyMiniValue(float t) override { SetValue(LerpValue(MiniValue(), NormalValue(), t)); }
    void ApplyLargeValue(float t) override { SetValue(LerpValue(NormalValue(), LargeValue(), t)); }
    void SetValueByDefault() override {
        const T value = Value();
        SetMiniValue(value);
        SetLargeValue(value);
        SetNormalValue(value);
    }

protected:
    /// The fields of the Mini, Normal and Large presets. A member that overrides the accessors needs none.
    virtual std::array<T*, 3> Presets() { throw NotSupportedException(GetType().FullName() + " has no preset fields"); }
};

/// Fits the orthographic size of its camera.
class ScreenAdapterCameraSize : public TypedScreenAdapter<float> {
    QZ_TYPE(ScreenAdapterCameraSize, TypedScreenAdapter<float>, "QZFrame.ScreenAdapterCameraSize")

public:
    static void Describe(TypeBuilder<ScreenAdapterCameraSize>& type);

    float size_4_3 = 0;
    float size_16_9 = 0;
    float size_2_1 = 0;

    /// The camera of its own object, looked up again once the one found is gone.
    Ref<engine::Camera> myCamera();

    float Value() override;
    void SetValue(float value) override;

protected:
    std::array<float*, 3> Presets() override { return {&size_4_3, &size_16_9, &size_2_1}; }

private:
    Ref<engine::Camera> _myCamera;
};

/// Fits any vector that code reaches through a getter and a setter. Until they are set it reads zero and writes
/// nothing. Set them before it starts, or call ApplyPosition afterwards.
template <class V>
class ScreenAdapterCustomVec : public TypedScreenAdapter<V> {
    QZ_TYPE(ScreenAdapterCustomVec, TypedScreenAdapter<V>,
            "QZFrame.ScreenAdapterCustomVec" + std::to_string(V::length()))

public:
    static void Describe(TypeBuilder<ScreenAdapterCustomVec>& type) {
        type.Field("value_4_3", &ScreenAdapterCustomVec::value_4_3);
        type.Field("value_16_9", &ScreenAdapterCustomVec::value_16_9);
        type.Field("value_2_1", &ScreenAdapterCustomVec::value_2_1);
    }

    V value_4_3{0};
    V value_16_9{0};
    V value_2_1{0};

    void SetCustomGetter(Delegate<V()> value) { getter = std::move(value); }
    void SetCustomSetter(Delegate<void(V)> value) { setter = std::move(value); }

    V Value() override { return getter ? getter() : V(0); }
    void SetValue(V value) override {
        if (setter) setter(value);
    }

    Delegate<V()> getter;
    Delegate<void(V)> setter;

protected:
    std::array<V*, 3> Presets() override { return {&value_4_3, &value_16_9, &value_2_1}; }
};

using ScreenAdapterCustomVec2 = ScreenAdapterCustomVec<engine::Vector2>;
using ScreenAdapterCustomVec3 = ScreenAdapterCustomVec<engine::Vector3>;
using ScreenAdapterCustomVec4 = ScreenAdapterCustomVec<engine::Vector4>;

/// Fits the local position of its object.
class ScreenAdapterPositionFix : public TypedScreenAdapter<engine::Vector3> {
    QZ_TYPE(ScreenAdapterPositionFix, TypedScreenAdapter<engine::Vector3>, "QZFrame.ScreenAdapterPositionFix")

public:
    static void Describe(TypeBuilder<ScreenAdapterPositionFix>& type);

    engine::Vector3 position_4_3{0};
    engine::Vector3 position_16_9{0};
    engine::Vector3 position_2_1{0};

    engine::Vector3 Value() override { return GetTransform()->LocalPosition(); }
    void SetValue(engine::Vector3 value) override { GetTransform()->SetLocalPosition(value); }

protected:
    std::array<engine::Vector3*, 3> Presets() override { return {&position_4_3, &position_16_9, &position_2_1}; }
};

/// Fits the local rotation of its object, as Euler angles in degrees.
class ScreenAdapterRotationFix : public TypedScreenAdapter<engine::Vector3> {
    QZ_TYPE(ScreenAdapterRotationFix, TypedScreenAdapter<engine::Vector3>, "QZFrame.ScreenAdapterRotationFix")

public:
    static void Describe(TypeBuilder<ScreenAdapterRotationFix>& type);

    engine::Vector3 rotation_4_3{0};
    engine::Vector3 rotation_16_9{0};
    engine::Vector3 rotation_2_1{0};

    engine::Vector3 Value() override { return GetTransform()->LocalEulerAngles(); }
    void SetValue(engine::Vector3 value) override { GetTransform()->SetLocalEulerAngles(value); }
    /// Between the two rotations, each angle in 0..360.
    engine::Vector3 LerpValue(engine::Vector3 min, engine::Vector3 max, float t) override;

protected:
    std::array<engine::Vector3*, 3> Presets() override { return {&rotation_4_3, &rotation_16_9, &rotation_2_1}; }
};

}  // namespace qz
