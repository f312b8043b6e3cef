#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Marks a component through which a template refers to bundle assets, as "bundle path|asset name".
class IPrebuildComponent {
    QZ_INTERFACE(IPrebuildComponent, "QZFrame.IPrebuildComponent")
};

}  // namespace qz
