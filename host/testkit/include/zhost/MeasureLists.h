#pragma once
// Test API of measure lists.
#include <initializer_list>

#include "object/ZORHostExport.h"

class ZORBaseUnknown;

namespace zhost {

// A new measure list ("List", ZORISiList) of the given objects (nulls left
// out); the caller owns the reference.
ZOR_HOST_EXPORT ZORBaseUnknown* NewMeasureList(std::initializer_list<ZORBaseUnknown*> members);

} // namespace zhost
