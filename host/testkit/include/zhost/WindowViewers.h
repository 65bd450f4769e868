#pragma once
#include "object/ZORHostExport.h"

class ZORFrmWindow;

namespace zhost {

// Takes the viewer of a window away (GetViewer and a mock-up window's
// GetVYXViewer answer null) or gives it back; the viewer itself stays with
// the window, cursor included. A null window is ignored.
ZOR_HOST_EXPORT void SetWindowViewerPresent(ZORFrmWindow* window, bool present);

} // namespace zhost
