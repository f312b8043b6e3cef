#pragma once

namespace qz::engine {

/// The time of the current frame, in seconds. Main thread only.
class Time {
public:
    /// 1 in the first frame.
    static int FrameCount() { return frameCount_; }
    /// Game time at the start of the frame, and since the previous one. They follow `timeScale`.
    static double Scaled() { return scaled_; }
    static float DeltaTime() { return deltaTime_; }
    /// The same without the scale and without the limit.
    static double Unscaled() { return unscaled_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Since the engine started. Unlike the others it advances within a frame, and any thread may ask.
    static double Real();
    /// Game time that the fixed steps have covered so far.
    static double FixedTime() { return fixed_; }

    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    /// A longer frame counts as this long in game time.
    static inline float maximumDeltaTime = 1.f / 3;

private:
    friend class FrameLoop;

    static void BeginFrame();
    /// Whether game time has room for another fixed step, which is then counted.
    static bool TakeFixedStep();

    static inline int frameCount_ = 0;
    static inline double scaled_ = 0;
    static inline double unscaled_ = 0;
    static inline double fixed_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
};

}  // namespace qz::engine
