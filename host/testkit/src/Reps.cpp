/*
 * Passes the displayed flag to the element's visual extension, if it has one.
 */
#include "zhost/Reps.h"

#include "visu/ZOR3DGeoVisuExt.h"

namespace zhost {

void SetDisplayed(ZORBaseUnknown* element, bool displayed) {
  if (ZOR3DGeoVisuExt* ext = ZOR3DGeoVisuExt::Of(element)) ext->SetDisplayed(displayed);
}

} // namespace zhost
