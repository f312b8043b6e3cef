// The skeletal animations of the slot games' symbols.

#include "engine/scene/GameObject.h"
#include "runtime/reflect/Module.h"

namespace qzslot {

/// One animated symbol's skeleton, by the name of its data file, and the animation that it plays.
class SkeletonData : public qz::Object {
    QZ_TYPE(SkeletonData, qz::Object, "QZSlot.Skeleton.SkeletonData")

public:
    static void Describe(qz::TypeBuilder<SkeletonData>& type) {
        type.Field("dataFile", &SkeletonData::dataFile);
        type.Field("animation", &SkeletonData::animation);
    }

    std::string dataFile;
    std::string animation = "idle";
};

}  // namespace qzslot

QZ_MODULE("QZSlot.Skeleton")
