#pragma once
// Redrawing a measure (or any object) that answers the redraw event.
#include "object/ZORBaseUnknown.h"
#include "visu/ZORIRedrawEvent.h"

// Asks `object` to redraw itself; nothing when it is null or does not answer
// ZORIRedrawEvent.
inline void ZORQelRedraw(ZORBaseUnknown* object) {
  ZORIRedrawEvent_var redraw(object);
  if (!!redraw) redraw->Redraw();
}
