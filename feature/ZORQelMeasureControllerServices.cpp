/*
 * Subscribes a measure at the controller of its document for the products around its selection
 * paths, and cancels the subscription again. Declaring reads the paths first, then looks for the
 * controller by way of the measure's document, then runs three passes over the same paths with
 * different masks. Each pass starts from the product nearest to the leaf of a path and takes
 * children or fathers from the product tree, not from the path. The paths that were read are
 * disposed of before the method returns.
 */
#include "ZORQelMeasureControllerServices.h"

#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORILinkableObject.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "product/ZORDocument.h"
#include "product/ZORIProduct.h"
#include "product/ZORPrdServices.h"
#include "system/ZORGetEnv.h"
#include "vyx/ZORIVYXController.h"

namespace {

constexpr int kFirstPassMask = 0x4000;
constexpr int kFirstPassMaskOptimized = 0x40000;
constexpr int kSecondPassMask = 0x80;
constexpr int kNearestMask = 0x10071;
constexpr int kFatherMask = 0x10021;
constexpr int kRemovalMask = 0x5fffd;

// The first element from the leaf upward that is a product (borrowed), or null.
ZORIProduct_var NearestProduct(ZORPathElement* path) {
  ZORIProduct_var product;
  if (!path) return product;
  // The walk runs from the leaf upward: in Root/PartA/Face the face is no product, so PartA is
  // returned and Root is not looked at. A path without product, like a null path, gives an empty
  // handle.
  path->InitToLeafElement();
  for (ZORBaseUnknown* e = path->NextFatherElement(); e; e = path->NextFatherElement()) {
    product = ZORIProduct_var(e);
    if (!!product) break;
  }
  path->InitToLeafElement();
  return product;
}

ZORBaseUnknown* ImplOf(ZORBaseUnknown* object) { return object ? object->GetImpl(0) : nullptr; }

void DeclareChildren(ZORIVYXController_var& controller, ZORBaseUnknown* listener,
                     ZORIProduct_var& product, int* mask) {
  // Only direct children are declared. The list comes to this function to delete; null means there
  // are none.
  ZORListValZORBaseUnknown_var* children = product->GetChildren("ZORIProduct");
  if (!children) return;
  for (int i = 1; i <= children->Size(); ++i) {
    ZORBaseUnknown_var child = (*children)[i];
    if (!!child) controller->DeclareListener(listener, ImplOf(child), mask, 0);
  }
  delete children;
}

ZORIVYXController_var ControllerOf(ZORBaseUnknown* measure) {
  ZORIVYXController_var controller;
  ZORILinkableObject_var linkable(measure);
  if (!linkable) return controller;
  ZORDocument* document = linkable->GetDocument();
  if (!document) return controller;
  // The document itself is asked for the controller interface. A document that does not offer it
  // gives an empty handle, the same answer as for a measure without document.
  controller = ZORIVYXController_var(static_cast<ZORBaseUnknown*>(document));
  return controller;
}

}  // namespace

ZORResult ZORQelMeasureControllerServices::DeclareMeasureToVYXController(ZORBaseUnknown* measure) {
  ZORResult result = E_FAIL;
  if (!measure) return result;

  ZORListPtrZORPathElement paths;
  ZORResult firstStatus = E_FAIL;
  ZORResult secondStatus = E_FAIL;
  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);
  if (!!generic) {
    ZORResult rc = ZORQelMeasFeatServices::GetSelections(generic, paths);
    if (ZOR_SUCCEEDED(rc) && paths.Size() > 0) {
      firstStatus = rc;
      // The two statuses speak of paths 1 and 2 and decide in pass 3 whether these are declared. A
      // single path leaves the second at E_FAIL.
      secondStatus = paths.Size() > 1 ? S_OK : E_FAIL;
    } else {
      // The two selections one by one, after whatever was read above.
      auto* first = new ZORPathElement();
      auto* second = new ZORPathElement();
      if (first) firstStatus = generic->GetSelection(1, first);
      if (second) secondStatus = generic->GetSelection(2, second);
      if (first) paths.Append(first);
      if (second) paths.Append(second);
    }
  } else if (!!inertia) {
    firstStatus = inertia->GetSelectionList(paths);
    secondStatus = paths.Size() > 1 ? S_OK : E_FAIL;
  } else {
    return E_FAIL;
  }

  ZORIVYXController_var controller = ControllerOf(measure);
  if (!controller) {
    ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
    return E_FAIL;
  }
  ZORBaseUnknown* listener = ImplOf(measure);

  // Pass 1: the nearest product of each path and its children.
  for (int i = 1; i <= paths.Size(); ++i) {
    ZORIProduct_var product = NearestProduct(paths[i]);
    if (!product) continue;
    // The environment variable changes the mask of this pass only. Nothing here touches `result`,
    // so declarations made in this pass alone still end in E_FAIL.
    int mask = ZORGetEnv("MEAS_EDIT_MODE_PERFO_OPTIMIZATION") ? kFirstPassMaskOptimized
                                                              : kFirstPassMask;
    DeclareChildren(controller, listener, product, &mask);
    controller->DeclareListener(listener, ImplOf(static_cast<ZORIProduct*>(product)), &mask, 0);
  }
  // Pass 2: paths through a product, the nearest product and its fathers.
  for (int i = 1; i <= paths.Size(); ++i) {
    ZORPathElement* path = paths[i];
    if (!path || !ZOR_SUCCEEDED(ZORQelPathUtilsIn::IsProductInPathElement(path))) continue;
    int mask = kSecondPassMask;
    ZORIProduct_var product = NearestProduct(path);
    if (!product) continue;
    controller->DeclareListener(listener, ImplOf(static_cast<ZORIProduct*>(product)), &mask, 0);
    result = S_OK;
    // Fathers are followed up to and including the root, even above the top of the path. For A
    // under B under Root, all three are declared with this mask.
    for (ZORIProduct* f = product->GetFatherProduct(); f; f = f->GetFatherProduct())
      controller->DeclareListener(listener, ImplOf(f), &mask, 0);
  }
  // Pass 3: the nearest product, its children and its fathers below the root.
  int maskA = kNearestMask;
  for (int i = 1; i <= paths.Size(); ++i) {
    // Paths 1 and 2 need a status of exactly S_OK; paths from the third on are not tied to a
    // status.
    if (i == 1 && firstStatus != S_OK) continue;
    if (i == 2 && secondStatus != S_OK) continue;
    ZORPathElement* path = paths[i];
    if (!path) continue;
    ZORIProduct_var product = NearestProduct(path);
    if (!product) continue;
    DeclareChildren(controller, listener, product, &maskA);
    controller->DeclareListener(listener, ImplOf(static_cast<ZORIProduct*>(product)), &maskA, 0);
    result = S_OK;
    for (ZORIProduct* f = product->GetFatherProduct(); f; f = f->GetFatherProduct()) {
      // The root gets no declaration as a father in this pass. For A under B under Root, A and its
      // children take maskA, B takes maskB and Root is passed over.
      if (ZORPrdIsItARootProduct(f)) continue;
      int maskB = kFatherMask;
      controller->DeclareListener(listener, ImplOf(f), &maskB, 0);
    }
  }
  ZORQelPathUtilsIn::DeleteptrListPathElem(paths);
  return result;
}

ZORResult ZORQelMeasureControllerServices::RemoveMeasureFromVYXController(ZORBaseUnknown* measure) {
  ZORISiMeasure_var generic(measure);
  ZORISiMeasureInertia_var inertia(measure);
  if (!generic && !inertia) return E_FAIL;
  ZORIVYXController_var controller = ControllerOf(measure);
  // The null in place of a product means that the removal is not limited to one of them, so the
  // products need not be found again from paths that may have changed since.
  if (!!controller) controller->RemoveListener(ImplOf(measure), nullptr, kRemovalMask);
  return S_OK;
}
