#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/Sandbox.h"

namespace qz::test {

/// Base of every test that runs frames. An error or exception on the console that the test has not claimed with
/// TakeLogs fails it.
class EngineTest : public ::testing::Test, public Sandbox {
protected:
    void TearDown() override {
        ShutDownEngine();
        for (const LogLine& line : logs) {
            const bool isError = line.type != engine::LogType::Log && line.type != engine::LogType::Warning;
            EXPECT_FALSE(isError) << "Unexpected on the console: " << line.text;
        }
    }
};

}  // namespace qz::test
