#pragma once

#include "frame/core/model/Observable.h"

namespace qz {

/// Base of the client's and the game's models, which InstanceManager::GetModel makes and keeps.
class QZModel : public Observable {
    QZ_TYPE(QZModel, Observable, "QZFrame.QZModel")
};

}  // namespace qz
