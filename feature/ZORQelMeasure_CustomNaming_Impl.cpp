/*
 * Finds the object a measure is named from by going from the measure to its document, then to that
 * document's root element. Either link missing ends the walk with a null root.
 */
#include "ZORQelMeasure_CustomNaming_Impl.h"

#include "ZORMeasureDocumentUtils.h"
#include "feature/ZORILinkableObject.h"
#include "product/ZORDocument.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_CustomNaming_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE")
ZOR_QEL_EXTENSION_OF(ZORQelMeasure_CustomNaming_Impl, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORIVemCustomNaming, ZORQelMeasure_CustomNaming_Impl)

ZORBaseUnknown_var ZORQelMeasure_CustomNaming_Impl::GetNamingRoot() {
  ZORBaseUnknown_var root;
  ZORILinkableObject_var linkable(GetImpl(0));
  if (!linkable) return root;
  ZORDocument* document = linkable->GetDocument();
  if (!document) return root;
  ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(document, root);
  return root;
}
