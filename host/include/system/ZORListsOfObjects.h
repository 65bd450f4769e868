#pragma once
// Lists of objects used by several host areas.
#include "object/ZORVar.h"
#include "system/ZORLists.h"

// One reference held per entry.
using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;
