#pragma once
// The collect mode of the per-item builders (SetCollectMode, GetCollectMode,
// AppendCollectedValue), which the exact-inertia services feed.
#include "ZORMeasureInertiaBuilders.h"
