// The generic measure's watched features and its subscriptions to their
// update stamps. The subscriber is an extension of the measure (one per
// measure, destroyed with it), reached through a host-internal interface.
#include <cstring>

#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZORSpecNewEvents.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZOREventSubscriber.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "path/ZORPathElement.h"
#include "zhost/Log.h"

using Keys = ZORKeySetZORSiMuStUpDocument;

namespace {

// Host-internal: the subscriber of a generic measure.
class ZORIGenericMeasureWatch : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIGenericMeasureWatch)
 public:
  // Watch adds one feature at a time, and UnwatchAll ends every subscription made so far.
  virtual void Watch(ZORBaseUnknown* feature) = 0;
  virtual void UnwatchAll() = 0;
};
using ZORIGenericMeasureWatch_var = ZORVar<ZORIGenericMeasureWatch>;

// Adapter that carries the interface calls over to the extension object behind it.
template <class T>
class TIE_ZORIGenericMeasureWatch : public ZORTie<ZORIGenericMeasureWatch, T> {
 public:
  using ZORTie<ZORIGenericMeasureWatch, T>::ZORTie;
  void Watch(ZORBaseUnknown* feature) override { this->Impl()->Watch(feature); }
  void UnwatchAll() override { this->Impl()->UnwatchAll(); }
};

// Does the actual subscribing. It remembers each publisher it registered with, because the removal
// call needs them one by one.
class ZORGenericMeasureWatchExt : public ZOREventSubscriber {
 public:
  static ZORMetaClass* MetaObject() {
    // A local static is built on first use, so the dictionary row below can ask for it during
    // static initialisation.
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORGenericMeasureWatchExt", ZORDataExtension,
                               ZOREventSubscriber::MetaObject(), "MEASURE", "ZORHost",
                               sizeof(ZORGenericMeasureWatchExt));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  void Watch(ZORBaseUnknown* feature) {
    if (!feature) return;
    // The identity is used for the callback and for the list alike, so the later removal names the
    // same publisher whichever interface pointer was passed in.
    AddCallback(ZORIdentityOf(feature), ZORSpecNewEvents::UpdateStampEvent(),
                &ZORGenericMeasureWatchExt::OnStamp);
    watched_.push_back(ZORIdentityOf(feature));
  }
  void UnwatchAll() {
    std::vector<ZORBaseUnknown*> watched;
    // The member list is emptied before the callbacks are removed, so a second call finds nothing
    // left to do.
    watched.swap(watched_);
    for (ZORBaseUnknown* f : watched) RemoveSubscriberCallbacks(f);
  }
  // A watched feature changed: the first stamp of selection 1 becomes -1.
  void OnStamp(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback) {
    // Goes from the extension to the measure it belongs to, since the stamps are attributes of the
    // measure. The mark goes to selection 1's list even when the changed feature belongs to
    // selection 2.
    ZORISpecAttrAccess_var access(GetImpl(0));
    if (!access) return;
    ZORSpecAttrKey* key = Keys::GetKeyMEASUREUpdateStampList1(access);
    if (!key) return;
    access->SetInteger(key, -1, 1);
    key->Release();
  }

 private:
  std::vector<ZORBaseUnknown*> watched_;  // identities, not held
};

// Factory that wraps the extension of a given measure in the adapter; the dictionary row below
// hands it out by address.
extern "C" ZORBaseUnknown* CreateTIEZORIGenericMeasureWatchZORGenericMeasureWatchExt(
    ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIGenericMeasureWatch<ZORGenericMeasureWatchExt>,
                    ZORGenericMeasureWatchExt>(extended, ZORGenericMeasureWatchExt::MetaObject(),
                                               ZORIGenericMeasureWatch::ClassName());
}

// Constructing this static object ties the extension and the interface to the factory, which is
// what lets a measure be asked for its watch interface.
const ZORFillDictionary kWatchRow(ZORGenericMeasureWatchExt::MetaObject(),
                                  ZORIGenericMeasureWatch::MetaObject(),
                                  &CreateTIEZORIGenericMeasureWatchZORGenericMeasureWatchExt,
                                  nullptr, ZORDefaultRowLevel);

// The first feature of the path from its leaf upward (a new reference), or null.
ZORISpecObject_var FirstFeature(ZORPathElement* path) {
  path->InitToLeafElement();
  // Elements without the feature interface are passed over: in a path of part, pad and face where
  // only the first two are features, the pad is returned.
  while (ZORBaseUnknown* e = path->NextFatherElement()) {
    ZORISpecObject_var feature(e);
    if (!!feature) return feature;
  }
  return ZORISpecObject_var();
}

}  // namespace

// Fills a selection's feature list only when it is empty, then watches everything listed. Earlier
// subscriptions are not dropped here; UnsubscribeSpecObjects does that. It succeeds when at least
// one feature was watched, so one usable selection is enough.
ZORResult ZORGenericMeasureObject::RebuildSpecObjListAndSubscribe() {
  ZORISiMeasure* self = this;
  ZORIGenericMeasureWatch_var watch(self);
  if (!watch) return E_FAIL;
  bool subscribed = false;
  for (int which = 1; which <= 2; ++which) {
    ZORSpecAttrKey* key = which == 1 ? Keys::GetKeyMEASURESpecObjList1(this)
                                     : Keys::GetKeyMEASURESpecObjList2(this);
    if (!key) continue;
    if (GetListSize(key) == 0) {
      ZORPathElement_var path(new ZORPathElement());
      if (path) {
        path->Release();
        ZORISpecObject_var feature;
        if (ZOR_SUCCEEDED(GetSelection(which, path))) feature = FirstFeature(path);
        // Stored before the loop below, which reads the list size afresh and so also subscribes to
        // this feature.
        if (!!feature) SetSpecObject(key, feature, 0);
      }
    }
    for (int k = 1; k <= GetListSize(key); ++k) {
      ZORISpecObject* feature = nullptr;
      if (ZOR_SUCCEEDED(GetSpecObject(key, feature, k)) && feature) {
        watch->Watch(feature);
        // Gives back the reference from GetSpecObject; the subscriber keeps only the identity.
        feature->Release();
        subscribed = true;
      }
    }
    // The key is a raw pointer with a reference of its own, so it is released at the end of each
    // round.
    key->Release();
  }
  zhost::detail::AppendLog("measure", "RebuildSpecObjListAndSubscribe", this);
  return subscribed ? S_OK : E_FAIL;
}

ZORResult ZORGenericMeasureObject::UnsubscribeSpecObjects() {
  ZORISiMeasure* self = this;
  ZORIGenericMeasureWatch_var watch(self);
  // Having no subscriber counts as success, as there is then nothing to undo.
  if (!!watch) watch->UnwatchAll();
  return S_OK;
}
