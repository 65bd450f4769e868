#include "ZORQelNavigateProvider.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelNavigateProvider, ZORBaseUnknown, ZORImplementation, "ZORNull")
ZOR_QEL_TIE(ZORINavigateProvider, ZORQelNavigateProvider)

// The document's navigation children come with the container's
// initialisation; until then it adds none.
ZORResult ZORQelNavigateProvider::GetChildren(ZORBaseUnknown*, ZORListPtrZORBaseUnknown**) {
  return E_NOTIMPL;
}
