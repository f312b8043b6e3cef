#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// A visual check: every canvas renderer at and below its object loses a hundredth of its alpha per frame.
class TestAlpha : public QZBehaviour {
    QZ_TYPE(TestAlpha, QZBehaviour, "QZAction.TestAlpha")

protected:
    void Update() override;
};

}  // namespace qz
