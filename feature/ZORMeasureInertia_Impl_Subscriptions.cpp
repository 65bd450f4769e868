// Update-stamp subscriptions of an inertia measure: the measure hears the
// update-stamp event of every feature it measures, of the parts of the
// products a selection ends under, and of its reference axis system.
#include <functional>
#include <memory>

#include "ZORMeasureInertia_Impl.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORISpecEvents.h"
#include "feature/ZORSpecNewEvents.h"
#include "partdesign/ZORIPrtPart.h"
#include "product/ZORIProduct.h"
#include "product/ZORIProductInSession.h"
#include "visu/ZORIRedrawEvent.h"

namespace {

// Paths handed out by the feature services, released on every exit.
struct OwnedPaths {
  // The paths belong to this struct, so pointers taken from the list are valid only as long as it
  // lives.
  ZORListPtrZORPathElement list;
  ~OwnedPaths() { ZORQelPathUtilsIn::DeleteptrListPathElem(list); }
};

}  // namespace

// Registers the same callback for the update-stamp event and, where the feature offers
// ZORISpecEvents, for its modify event. A feature without that interface still gives S_OK, as the
// first registration does not need it.
ZORResult ZORMeasureInertia_Impl::SubscribeUpdateStamp(ZORISpecObject_var& feature) {
  if (!feature) return E_FAIL;
  ZORBaseUnknown* publisher = feature->GetImpl(0);
  AddCallback(publisher, ZORSpecNewEvents::UpdateStampEvent(),
              &ZORMeasureInertia_Impl::MeasureSpecUpdateCallback);
  ZORISpecEvents_var events(feature);
  if (!!events)
    AddCallback(publisher, events->GetModifyEventName(),
                &ZORMeasureInertia_Impl::MeasureSpecUpdateCallback);
  return S_OK;
}

// Subscribes the measure in turn to its listed features, to the parts found through its selection
// paths and to its axis system. A stored feature list that is empty is first rebuilt from the
// selection. The steps are independent, so one that finds nothing does not prevent the next, and
// E_FAIL is returned only when none of them registered anything.
ZORResult ZORMeasureInertia_Impl::RebuildSpecObjListAndSubscribe() {
  ZORISiMeasureInertia_var measure(GetImpl(0));
  if (!measure) return E_FAIL;
  bool registered = false;

  ZORListValZORISpecObject_var features;
  // Kept apart from the second read because it alone decides whether the feature loop below runs.
  const ZORResult firstRead = ZORQelMeasFeatServices::GetSpecObjList(measure, features);
  OwnedPaths paths;
  const ZORResult selectionRead = ZORQelMeasFeatServices::GetSelectionList(measure, paths.list);
  if (features.Size() == 0 && ZOR_SUCCEEDED(selectionRead)) {
    // Copies the list, counted from 1, into an array counted from 0; the extra slot keeps the
    // allocation from being empty. The array borrows the paths, which stay owned by the struct
    // above.
    std::unique_ptr<ZORPathElement*[]> array(new ZORPathElement*[paths.list.Size() + 1]);
    for (int i = 1; i <= paths.list.Size(); ++i) array[i - 1] = paths.list[i];
    ZORQelMeasFeatServices::SetSpecObjList(measure, array.get(), paths.list.Size());
    ZORQelMeasFeatServices::GetSpecObjList(measure, features);
  }

  // Subscribes one feature to both events; true when the second was registered.
  auto subscribe = [this](ZORISpecObject* feature) {
    ZORBaseUnknown* publisher = feature->GetImpl(0);
    AddCallback(publisher, ZORSpecNewEvents::UpdateStampEvent(),
                &ZORMeasureInertia_Impl::MeasureSpecUpdateCallback);
    ZORISpecEvents_var events(publisher);
    if (!events) return false;
    return AddCallback(publisher, events->GetModifyEventName(),
                       &ZORMeasureInertia_Impl::MeasureSpecUpdateCallback) != 0;
  };

  // A list rebuilt above is stored but heard only from the next call on.
  if (ZOR_SUCCEEDED(firstRead))
    for (int i = 1; i <= features.Size(); ++i) {
      ZORISpecObject_var feature = features[i];
      if (!!feature && subscribe(feature)) registered = true;
    }

  // The parts of the products a selection ends under.
  auto subscribePart = [this, &registered](ZORBaseUnknown* product) {
    // Listens to the part behind a product instance rather than to the instance, and does nothing
    // for a product whose shape is not a part. Finding the part is what counts as registered.
    ZORIProductInSession_var inSession(product);
    if (!inSession) return;
    ZORBaseUnknown* shape = inSession->GetShapeObject();  // no reference added
    ZORIPrtPart_var part(shape);
    if (!part) return;
    registered = true;
    ZORISpecEvents_var events(part);
    if (!events) return;
    AddCallback(part->GetImpl(0), ZORSpecNewEvents::UpdateStampEvent(),
                &ZORMeasureInertia_Impl::MeasureSpecUpdateCallback);
  };
  // Held in a std::function because the lambda has to call itself by name. The starting node is
  // not subscribed itself, only what lies below it.
  std::function<void(ZORBaseUnknown*)> subscribeProductTree = [&](ZORBaseUnknown* node) {
    ZORIProduct_var product(node);
    if (!product) return;
    std::unique_ptr<ZORListValZORBaseUnknown_var> children(product->GetChildren("ZORIProduct"));
    if (!children) return;
    for (int k = 1; k <= children->Size(); ++k) {
      subscribePart((*children)[k]);
      subscribeProductTree((*children)[k]);
    }
  };
  for (int i = 1; i <= paths.list.Size(); ++i) {
    ZORPathElement* path = paths.list[i];
    if (!path) continue;
    // The walk must be reset to the leaf first: the first call then gives the leaf itself and the
    // second the element directly above it.
    path->InitToLeafElement();
    ZORBaseUnknown* leaf = path->NextFatherElement();
    ZORBaseUnknown* above = path->NextFatherElement();
    if (!above || !above->IsAKindOf("ASMPRODUCT")) {
      // A whole product measured: the parts of every product below it, so
      // that an edit of any of them marks the measure.
      if (leaf && leaf->IsAKindOf("ASMPRODUCT")) subscribeProductTree(leaf);
      continue;
    }
    // A sub-product measured: the parts below it too, at any depth.
    if (leaf && leaf->IsAKindOf("ASMPRODUCT")) subscribeProductTree(leaf);
    ZORIProduct_var product(above);
    if (!product) continue;
    // All children of the product above the leaf are covered, not just the one on the path: with
    // three child products, each is tried for its part. Only when no list comes back is the
    // product itself tried.
    std::unique_ptr<ZORListValZORBaseUnknown_var> children(product->GetChildren("ZORIProduct"));
    if (children) {
      for (int k = 1; k <= children->Size(); ++k) subscribePart((*children)[k]);
    } else {
      subscribePart(product);
    }
  }

  ZORISpecObject_var axisFeature;
  if (ZOR_SUCCEEDED(ZORQelMeasFeatServices::GetSpecObjAxisSystem(measure, axisFeature)) &&
      !!axisFeature && subscribe(axisFeature))
    registered = true;

  ZORPathElement_var axisPath(new ZORPathElement());
  // The smart pointer holds its own reference, so the one from creation is given back and the path
  // is freed when axisPath goes out of scope.
  axisPath->Release();
  if (ZOR_SUCCEEDED(measure->GetASystemPathElem(axisPath))) {
    axisPath->InitToLeafElement();
    // Climbs from the leaf, passing over elements that are not features, and stops at the first
    // one that is.
    while (ZORBaseUnknown* e = axisPath->NextFatherElement()) {
      ZORISpecObject_var feature(e);
      if (!feature) continue;
      registered = true;
      ZORISpecEvents_var events(e);
      if (!!events)
        AddCallback(e, events->GetModifyEventName(),
                    &ZORMeasureInertia_Impl::MeasureSpecUpdateCallback);
      break;
    }
  }
  return registered ? S_OK : E_FAIL;
}

// Removes the callbacks from the features listed at the time of the call, so it has to run before
// the feature list is replaced; features no longer listed are not reached.
ZORResult ZORMeasureInertia_Impl::UnsubscribeSpecObjects() {
  ZORISiMeasureInertia_var measure(GetImpl(0));
  if (!measure) return E_FAIL;
  ZORListValZORISpecObject_var features;
  ZORQelMeasFeatServices::GetSpecObjList(measure, features);
  for (int i = 1; i <= features.Size(); ++i) {
    ZORISpecObject_var feature = features[i];
    if (!!feature) RemoveSubscriberCallbacks(feature->GetImpl(0));
  }
  return S_OK;
}

// Runs on each event subscribed to above. The measure is marked not up to date only when a
// selection path holds a product; in other cases it is just redrawn, and the stamps are what show
// that it is stale.
void ZORMeasureInertia_Impl::MeasureSpecUpdateCallback(const char*, ZORBaseUnknown*,
                                                       ZORBaseUnknown*, void*, ZORCallback) {
  ZORISiMeasureInertia_var measure(GetImpl(0));
  if (!measure) return;
  {
    // The inner block releases the paths before the redraw starts.
    OwnedPaths paths;
    if (ZOR_SUCCEEDED(ZORQelMeasFeatServices::GetSelectionList(measure, paths.list)) &&
        paths.list.Size() > 0) {
      bool underProduct = false;
      // An answer of 0 or more means the path holds a product, and the first such path settles the
      // question.
      for (int i = 1; i <= paths.list.Size() && !underProduct; ++i)
        if (ZORQelPathUtilsIn::IsProductInLeafPathElement(paths.list[i]) >= 0) underProduct = true;
      if (underProduct) {
        ZORISpecObject_var self(measure);
        ZORQelMeasFeatServices::SetMeasureNotUptodate(self);
      }
    }
  }
  ZORIRedrawEvent_var redraw(measure);
  if (!!redraw) redraw->Redraw();
}
