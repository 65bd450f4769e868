/*
 * Holds the measures' side of the document: the container that measures are found through, and the
 * measure with its stored selections, kind and results. Callers reach the container through
 * ZORSiMuFindMeasureContainers, which can create it on demand. A measure keeps each selection as a
 * list of links under a named key, so GetSelection rebuilds a path from what SetSelection stored.
 * The measure owns references to its results and gives them back in its destructor.
 */
#include <cstring>

#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "measure/ZORMeasureObjects.h"
#include "measure/ZORSiDimensionObject.h"
#include "measure/ZORVemServices.h"
#include "measure/ZORSiMuFindMeasureContainers.h"
#include "object/ZORMetaClass.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

ZORMeasureContainerObject::ZORMeasureContainerObject(ZORDocument* document)
    : ZORImplements("contmeasure", document), document_(document) {
  DeclareClassKind("ZORMeasureContainerObject");
}

ZORMeasureContainerObject::~ZORMeasureContainerObject() = default;

ZORGenericMeasureObject::ZORGenericMeasureObject(ZORDocument* document, int version)
    : ZORImplements("MEASURE", document, "MEASURE", version) {
  DeclareClassKind("ZORGenericMeasureObject");
}

ZORGenericMeasureObject::~ZORGenericMeasureObject() {
  // What the measure holds of its results and settings.
  for (ZORSiDimensionObject* d : dimensions_) d->Release();
  for (ZORBaseUnknown* item : items_) item->Release();
  // The axis path and the watcher may be null, whereas entries of the two lists above are released
  // unchecked and so must not be null.
  if (axisPath_) axisPath_->Release();
  if (watcher_) watcher_->Release();
  // The session's angle and length parameters may still name this measure as their valuator;
  // clearing that here keeps them from pointing at a destroyed object.
  ZORVemServices::ForgetValuator(this);
}

namespace {
const char* SelectionName(int which) {
  return which == 1 ? "Selection1" : which == 2 ? "Selection2" : nullptr;
}
}  // namespace

ZORResult ZORGenericMeasureObject::GetSelection(int which, ZORPathElement* path) {
  const char* name = SelectionName(which);
  if (!name || !path) return E_FAIL;
  ZORSpecAttrKey_var key = ZORKeySetZORSiMuStUpDocument::GetKey(this, name);
  if (!!key) key->Release();  // the accessor's reference; the _var holds one
  // Links count from 1 to n. An empty list leaves rc at E_FAIL, so "nothing selected" is a
  // failure; a bad link also fails, but the path keeps the elements already added.
  const int n = GetListSize(key);
  ZORResult rc = E_FAIL;
  for (int i = 1; i <= n; ++i) {
    ZORBaseUnknown* element = nullptr;
    if (ZOR_FAILED(GetLink(key, element, i)) || !element) return E_FAIL;
    path->AddChildElement(element);
    element->Release();
    rc = S_OK;
  }
  return rc;
}

ZORResult ZORGenericMeasureObject::SetSelection(int which, ZORPathElement* path) {
  const char* name = SelectionName(which);
  if (!name) return E_FAIL;
  ZORSpecAttrKey_var key = ZORKeySetZORSiMuStUpDocument::GetKey(this, name);
  if (!key) return E_FAIL;
  key->Release();
  zhost::detail::AppendLog("measure", "SetSelection", this, std::to_string(which));
  // Old links go before new ones are appended, so the call replaces the selection. With a null
  // path it stops after this clearing and returns S_OK.
  UnsetValues(key);
  // The end positions of a multi-selection belong to selection 1.
  if (which == 1) {
    ZORSpecAttrKey_var index = ZORKeySetZORSiMuStUpDocument::GetKey(this, "IndexExternalForMultiSel");
    if (!!index) {
      index->Release();
      UnsetValues(index);
    }
  }
  if (!path) return S_OK;
  // Rewinds the path's iteration, without which NextChildElement could start part way through.
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement()) {
    void* linkable = nullptr;
    // Elements that are not linkable are skipped, so fewer links than path elements may be stored
    // while the call still returns S_OK.
    if (ZOR_FAILED(e->QueryInterface("ZORILinkableObject", &linkable)) || !linkable) continue;
    e->Release();
    AppendLink(key, e);
  }
  return S_OK;
}

ZORResult ZORGenericMeasureObject::GetMeasureKind(int& kind) {
  // A negative kind means none has been set; the caller's variable is then left as it was.
  if (measureKind < 0) return E_FAIL;
  kind = measureKind;
  return S_OK;
}

ZORResult ZORSiMuFindMeasureContainers(ZORDocument* document, const char* ifaceName,
                                       const char* containerType, int create, void** out) {
  // Cleared before the checks, so a failing call leaves null in the output.
  if (out) *out = nullptr;
  if (!document || !ifaceName || !containerType || !out) return E_FAIL;
  zhost::Fault f = zhost::detail::Injected("measure.findContainers", document);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  if (std::strcmp(containerType, "contmeasure") != 0) return E_FAIL;
  ZORMeasureContainerObject* cont = document->MeasureContainer();
  // Only the exact value 1 creates a missing container; other values just look it up.
  if (!cont && create == 1) cont = document->CreateMeasureContainer();
  if (!cont) return E_FAIL;
  return cont->QueryInterface(ifaceName, out) == S_OK ? S_OK : E_FAIL;
}
