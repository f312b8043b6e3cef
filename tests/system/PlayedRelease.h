#pragma once

#include "tests/support/SampleRelease.h"

namespace qz::test {

/// A test that plays releases of the sample game.
class PlayedRelease : public testing::Test, public SampleRelease {
protected:
    void SetUp() override { Start(); }
};

}  // namespace qz::test
