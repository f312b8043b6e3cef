#pragma once

// Every action, for code that composes them.

#include "frame/action/actions/CallActions.h"
#include "frame/action/actions/InstantActions.h"
#include "frame/action/composite/CCFollow.h"
#include "frame/action/composite/CCParallel.h"
#include "frame/action/composite/CCSequence.h"
#include "frame/action/composite/Repeats.h"
#include "frame/action/composite/Wrappers.h"
#include "frame/action/ease/EaseActions.h"
#include "frame/action/interval/CameraActions.h"
#include "frame/action/interval/ColorActions.h"
#include "frame/action/interval/MoveActions.h"
#include "frame/action/interval/SplineActions.h"
#include "frame/action/interval/TransformActions.h"
#include "frame/action/interval/ValueActions.h"
#include "frame/action/node/CCNodeRGBA.h"
