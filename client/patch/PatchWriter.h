#pragma once

#include "runtime/io/Bytes.h"

namespace qz::patch {

/// The whole patch file that turns `oldData` into `newData`. Throws ArgumentException for 2 GiB or more.
Bytes MakePatch(ByteView oldData, ByteView newData);

}  // namespace qz::patch
