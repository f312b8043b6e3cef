// The slot games' shared frame: what every machine is made of.

#include "engine/scene/GameObject.h"
#include "runtime/reflect/Module.h"

namespace qzslot {

/// A slot machine on the screen: so many reels, each showing so many rows of symbols.
class SlotMachine : public qz::engine::Script {
    QZ_TYPE(SlotMachine, qz::engine::Script, "QZSlot.Frame.SlotMachine")

public:
    static void Describe(qz::TypeBuilder<SlotMachine>& type) {
        type.Field("reels", &SlotMachine::reels);
        type.Field("rows", &SlotMachine::rows);
    }

    int reels = 5;
    int rows = 3;
};

}  // namespace qzslot

QZ_MODULE("QZSlot.Frame")
