#include "frame/core/model/QZController.h"

namespace qz {

QZController::QZController() : BindingOwner(*this, {}) {}

void QZController::OnConstructed() {
    bindHelper().BindAllFromAttributes(false, false);
}

void QZController::Dispose() {
    const auto self = Pin(this);
    bindHelper().Dispose();
    isDisposed_ = true;
}

}  // namespace qz
