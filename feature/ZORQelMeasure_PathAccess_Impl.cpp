/*
 * Builds the path that locates a measure in its document. GetPath gathers the elements from the
 * measure up to the compound container, skips those it cannot find, and reverses the path once at
 * the end.
 */
#include "ZORQelMeasure_PathAccess_Impl.h"

#include "ZORQelPathUtilsIn.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_PathAccess_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_PathAccess_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIPathAccess, ZORQelMeasure_PathAccess_Impl)

ZORPathElement* ZORQelMeasure_PathAccess_Impl::GetPath() {
  auto* path = new ZORPathElement();
  ZORBaseUnknown* measure = GetImpl(0);
  // Without an extended object the caller gets an empty path, not null, and still has to release
  // it.
  if (!measure) return path;
  // Built from the measure upward, then turned round.
  path->AddChildElement(measure->GetImpl(0));
  ZORISpecObject_var feature(measure);
  if (!!feature)
    if (ZORBaseUnknown* container = feature->GetFeatContainer())
      path->AddChildElement(container->GetImpl(0));
  ZORBaseUnknown* part = nullptr;
  if (IsPartUIActivated(&part) && part) path->AddChildElement(part);
  ZORILinkableObject_var linkable(measure);
  ZORDocument* document = !linkable ? nullptr : linkable->GetDocument();
  if (ZORBaseUnknown* compound = document ? document->GetCompoundContainer() : nullptr)
    path->AddChildElement(compound->GetImpl(0));
  // Measure, container, part, compound container becomes compound container, part, container,
  // measure.
  path->Reverse();
  return path;
}
