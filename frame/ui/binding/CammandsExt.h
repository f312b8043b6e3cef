#pragma once

#include "frame/core/object/CmdAttribute.h"

namespace qz {

using Cammand = Action;

/// Finds the commands of a provider by name.
class CammandsExt {
public:
    /// The first public method marked with exactly that name, holding the provider weakly; none when there is none.
    /// Throws ArgumentException when that method takes or returns something.
    static Cammand GetCammand(const Ref<ICammandProvider>& cmdProvider, std::string_view cmd);
};

}  // namespace qz
