// Puts the skeletal animations of the slot games on scene objects.

#include "engine/scene/GameObject.h"
#include "runtime/reflect/Module.h"

namespace qzslot {

/// Plays a skeleton's animation on its object, from its data file.
class SkeletonAnimation : public qz::engine::Script {
    QZ_TYPE(SkeletonAnimation, qz::engine::Script, "QZSlot.Skeleton.Binding.SkeletonAnimation")

public:
    static void Describe(qz::TypeBuilder<SkeletonAnimation>& type) {
        type.Field("dataFile", &SkeletonAnimation::dataFile);
        type.Field("loop", &SkeletonAnimation::loop);
    }

    std::string dataFile;
    bool loop = true;
};

}  // namespace qzslot

QZ_MODULE("QZSlot.Skeleton.Binding")
