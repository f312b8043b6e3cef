#pragma once

#include "engine/ui/graphics/Image.h"

namespace qz {

/// Shows a list of sprites in turn in the image of its object, one every `stepInterval` seconds, round and round.
class SequenceFrameAnim : public engine::Behaviour {
    QZ_TYPE(SequenceFrameAnim, engine::Behaviour, "QZFrame.SequenceFrameAnim")

public:
    static void Describe(TypeBuilder<SequenceFrameAnim>& type);

    std::vector<std::shared_ptr<engine::Sprite>> spritesList;
    float stepInterval = 0.5f;
    Ref<engine::Image> target;
    int curFrame = 0;
    float fDelta = 0;

    /// A frame outside the list is frame 0. With an empty list nothing is shown.
    void Play(int frame);
    void Reset();

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void Update() override;
};

}  // namespace qz
