/*
 * Registers the two object references of the battle world marker and holds its shared instance.
 */
#include "widgets/misc/BattleWorldObject.h"

namespace qz {

Ref<BattleWorldObject> BattleWorldObject::Instance;

void BattleWorldObject::Describe(TypeBuilder<BattleWorldObject>& type) {
    type.Field("WorldRoot", &BattleWorldObject::WorldRoot);
    type.Field("WorldPlane", &BattleWorldObject::WorldPlane);
}

}  // namespace qz
