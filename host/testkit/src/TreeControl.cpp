#include <string>

#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateProvider.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "visu/ZORI3DVisuProvider.h"
#include "zhost/Tree.h"

namespace zhost {

namespace {

bool IsRootObject(ZORDocument* document, ZORBaseUnknown* object) {
  ZORBaseUnknown* root = document->Part();
  if (!root) root = document->RootProduct();
  return root && ZORIsSameObject(root, object);
}

// The children the providers of `iface` add for `object`: each provider
// appends to one list (created by the first that adds); the list holds one
// reference per entry, given back here.
template <class Provider>
void ProvidedChildren(ZORDocument* document, ZORBaseUnknown* object,
                      std::vector<ZORBaseUnknown_var>& out) {
  // A copy: a provider may register others while it runs.
  const std::vector<ZORBaseUnknown*> providers = document->ListProviders(Provider::ClassName());
  std::vector<ZORBaseUnknown_var> held(providers.begin(), providers.end());
  ZORListPtrZORBaseUnknown* list = nullptr;
  for (ZORBaseUnknown_var& p : held) {
    ZORVar<Provider> provider(p);
    if (!!provider) provider->GetChildren(object, &list);
  }
  for (int i = 1; list && i <= list->Size(); ++i) {
    ZORBaseUnknown* child = (*list)[i];
    if (!child) continue;
    out.emplace_back(ZORIdentityOf(child));
    child->Release();
  }
  delete list;
}

}  // namespace

std::vector<ZORBaseUnknown_var> TreeChildren(ZORDocument* document, ZORBaseUnknown* object) {
  std::vector<ZORBaseUnknown_var> out;
  if (!document || !object || !document->IsOpen()) return out;
  ZORINavigateObject_var navigate(object);
  if (!!navigate) {
    ZORListValZORBaseUnknown_var* own = navigate->GetChildren();
    for (int i = 1; own && i <= own->Size(); ++i) out.emplace_back(ZORIdentityOf((*own)[i]));
    delete own;
  }
  if (IsRootObject(document, object))
    ProvidedChildren<ZORINavigateProvider>(document, object, out);
  return out;
}

std::vector<ZORBaseUnknown_var> SceneChildren(ZORDocument* document, ZORBaseUnknown* object) {
  std::vector<ZORBaseUnknown_var> out;
  if (!document || !object || !document->IsOpen()) return out;
  if (IsRootObject(document, object)) ProvidedChildren<ZORI3DVisuProvider>(document, object, out);
  return out;
}

}  // namespace zhost
