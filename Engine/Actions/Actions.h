#pragma once

// Everything game code needs to animate nodes: the actions, their creation helpers and the easings.
#include "Actions/Action.h"
#include "Actions/ActionInterval.h"
#include "Actions/ColorActions.h"
#include "Actions/EaseActions.h"
#include "Actions/InstantActions.h"
#include "Actions/MoveActions.h"
#include "Actions/Repeat.h"
#include "Actions/Sequence.h"
#include "Actions/TransformActions.h"
