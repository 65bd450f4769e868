#pragma once
#include "system/ZORLists.h"
#include "system/ZORUnicodeString.h"

// A list of texts (copies), numbered from 1.
using ZORListValZORUnicodeString = ZORListVal<ZORUnicodeString>;
