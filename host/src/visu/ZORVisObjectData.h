#pragma once
#include "object/ZORBaseUnknown.h"

namespace zorhost {

// Display data the visualisation keeps about one object, made on first need
// and destroyed with the object (an extension implementation of the host).
class VisObjectData : public virtual ZORBaseUnknown {
public:
  int displayedShow = -1; // -1: follows the stored attribute
  int redraws = 0;
};

// The data of `object` (by identity); made when `make` is true, else null
// when there is none. Null object: null.
VisObjectData* VisData(ZORBaseUnknown* object, bool make);

} // namespace zorhost
