#pragma once

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/User.h"

namespace qz::test {

/// A canvas that takes pointer events, a user, and a record of what happened.
class PointerFixture : public CanvasFixture {
protected:
    PointerFixture() { AddBeside<engine::GraphicRaycaster>(canvas); }

    /// The words noted since the last call.
    std::string Heard() { return std::exchange(heard_, {}); }
    void Note(const std::string& word) { heard_ += (heard_.empty() ? "" : " ") + word; }

    User user{*this};

private:
    std::string heard_;
};

}  // namespace qz::test
