#pragma once
#include "system/ZORLists.h"

class ZORPathElement;

// 1-based list of paths; owns nothing (entries keep their own references).
using ZORListPtrZORPathElement = ZORListPtr<ZORPathElement>;
