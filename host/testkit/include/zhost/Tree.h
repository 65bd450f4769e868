#pragma once
// Test API of the model tree and the 3-D scene: what the host shows under an
// object when it expands its node.
#include <vector>

#include "object/ZORHostExport.h"
#include "object/ZORVar.h"

class ZORBaseUnknown;
class ZORDocument;

namespace zhost {

// The children the model tree shows under `object` of `document`: the
// object's own ZORINavigateObject children, then, when the object is the
// document's root object (the part of a part document, else the root
// product), the children each ZORINavigateProvider registered on the
// document adds for it, in registration order. Identity objects, each held
// by the vector; empty for a null argument or a closed document.
ZOR_HOST_EXPORT std::vector<ZORBaseUnknown_var> TreeChildren(ZORDocument* document,
                                                             ZORBaseUnknown* object);
// The extra children of the 3-D scene under `object`: for the document's
// root object, those each ZORI3DVisuProvider registered on the document adds,
// in registration order (each provider's answer is not combined).
ZOR_HOST_EXPORT std::vector<ZORBaseUnknown_var> SceneChildren(ZORDocument* document,
                                                              ZORBaseUnknown* object);

}  // namespace zhost
