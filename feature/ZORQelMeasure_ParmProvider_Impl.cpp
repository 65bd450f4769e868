/*
 * Gives the knowledge engine the measures found in an object's document. GetChildren goes from the
 * object to its document, looks up the measure container there, and copies what the container's
 * publisher lists into the caller's list. The object passed in decides which document is searched;
 * the extended container is not consulted.
 */
#include "ZORQelMeasure_ParmProvider_Impl.h"

#include <memory>
#include <string>

#include "feature/ZORILinkableObject.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORISiMeasureFactory.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "product/ZORDocument.h"
#include "product/ZORIProduct.h"
#include "product/ZORPrdServices.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasure_ParmProvider_Impl, ZORBaseUnknown, ZORCodeExtension, "contmeasure")
ZOR_QEL_TIE(ZORIParmProvider, ZORQelMeasure_ParmProvider_Impl)

ZORResult ZORQelMeasure_ParmProvider_Impl::GetChildren(const char* ifaceName,
                                                       ZORListValZORBaseUnknown_var* list,
                                                       ZORBaseUnknown* object) {
  if (!list || !object) return E_FAIL;
  ZORILinkableObject_var linkable(object);
  ZORDocument* document = !linkable ? nullptr : linkable->GetDocument();
  // Without a document there is no measure container to look for.
  if (!document) return E_FAIL;
  // Documents of other kinds skip the root test, so there the measures are offered for whatever
  // object is asked about.
  const std::string kind = document->IsA();
  if (kind == "ZORProduct") {
    // Only the root product of a product document; other objects, products
    // or not, get nothing.
    ZORIProduct_var product(object);
    if (!product || !ZORPrdIsItARootProduct(product)) return E_FAIL;
  }

  void* out = nullptr;
  if (ZOR_FAILED(ZORSiMuFindMeasureContainers(document, ZORISiMeasureFactory::ClassName(),
                                              "contmeasure", 0, &out)) ||
      !out)
    return E_FAIL;
  ZORBaseUnknown_var container(static_cast<ZORISiMeasureFactory*>(out));
  // The handle above already holds the container, so the reference obtained from the search can be
  // given back; releasing it first could destroy the container.
  static_cast<ZORISiMeasureFactory*>(out)->Release();
  ZORIParmPublisher_var publisher(static_cast<ZORBaseUnknown*>(container));
  if (!publisher) return E_FAIL;

  ZORListValZORBaseUnknown_var* features = nullptr;
  publisher->GetDirectChildren(ifaceName, features);
  std::unique_ptr<ZORListValZORBaseUnknown_var> owned(features);
  // Success depends on what is appended: an empty list, or one with null entries only, still
  // answers E_FAIL.
  ZORResult result = E_FAIL;
  if (owned)
    for (int i = 1; i <= owned->Size(); ++i) {
      ZORBaseUnknown_var feature = (*owned)[i];
      if (!feature) continue;
      list->Append(feature);
      result = S_OK;
    }
  return result;
}
