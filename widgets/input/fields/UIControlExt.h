#pragma once

#include "engine/ui/controls/Dropdown.h"

namespace qz {

/// Helpers for engine controls.
class UIControlExt {
public:
    /// One option for each element: its text when it is a text, else empty.
    static void AddDropDownStringOptions(const Ref<engine::Dropdown>& dropdown, const std::vector<Value>& list);
};

}  // namespace qz
