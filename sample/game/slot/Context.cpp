// What a slot game knows of the player's session.

#include "frame/core/model/QZModel.h"
#include "runtime/reflect/Module.h"

namespace qzslot {

/// The stake of the next spin and what the last one won, in coins.
class SlotContext : public qz::QZModel {
    QZ_TYPE(SlotContext, qz::QZModel, "QZSlot.Context.SlotContext")

public:
    static void Describe(qz::TypeBuilder<SlotContext>& type) {
        type.Field("bet", &SlotContext::bet);
        type.Field("lastWin", &SlotContext::lastWin);
    }

    std::int64_t bet = 100;
    std::int64_t lastWin = 0;
};

}  // namespace qzslot

QZ_MODULE("QZSlot.Context")
