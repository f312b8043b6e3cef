#pragma once

#include "frame/action/actions/CCActionInterval.h"

namespace qz::test {

/// An interval action that records what it is told, and hands each update to a callback.
class ProbeAction : public CCActionInterval {
    QZ_NAMED_ACTION(ProbeAction, CCActionInterval, "Test.ProbeAction")

public:
    explicit ProbeAction(float duration, Action onUpdate = nullptr)
        : CCActionInterval(duration), onUpdate(std::move(onUpdate)) {}

    void Update(float time) override {
        updates.push_back(time);
        if (onUpdate) onUpdate();
    }
    void Stop() override {
        ++stops;
        CCActionInterval::Stop();
    }

    Action onUpdate;
    std::vector<float> updates;
    int stops = 0;
};

}  // namespace qz::test
