#pragma once

#include "tests/support/SampleRelease.h"

namespace qz::test {

/// The background of the second build's login stage.
inline constexpr const char* kSecondBackground = "#0F766E";

/// A test that plays releases of the sample game.
class PlayedRelease : public testing::Test, public SampleRelease {
protected:
    void SetUp() override { Start(); }
};

/// The first two versions of the sample packed, and the second released to the players of the first.
class ReleasedUpdate : public PlayedRelease {
protected:
    void SetUp() override {
        PlayedRelease::SetUp();
        v1 = Pack("v1", "1.0.0");
        v2 = Pack("v2", "1.0.1");
        Release({v1, v2});
        honestRecord = Record();
    }

    std::string v1;
    std::string v2;
    /// The record as the release tool wrote it.
    Json honestRecord;
};

}  // namespace qz::test
