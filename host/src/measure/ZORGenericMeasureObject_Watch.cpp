// The generic measure's type object and its subscriptions to the update
// stamps of the features it measures: a stamp event marks the first stored
// stamp of selection 1 with -1, so that the measure reads not up to date.
#include <string>

#include "feature/ZORISpecObject.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZORSpecNewEvents.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZOREventSubscriber.h"
#include "object/ZORNativeObject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

class ZORSiMeasureTypeObjectImpl : public ZORImplements<ZORNativeObject, ZORISiMeasureTypeObject> {
 public:
  explicit ZORSiMeasureTypeObjectImpl(int code) : ZORImplements("ZORSiMeasureTypeObject"), code_(code) {}
  int GetTypeCode() override { return code_; }

 protected:
  ~ZORSiMeasureTypeObjectImpl() override = default;

 private:
  int code_;
};

ZORSpecAttrKey_var Key(ZORSpecModelObject* measure, const std::string& name) {
  ZORSpecAttrKey_var key = ZORKeySetZORSiMuStUpDocument::GetKey(measure, name.c_str());
  if (!!key) key->Release();
  return key;
}

}  // namespace

// The subscriber of one generic measure (the measure holds it; it points
// back to the measure without a reference).
class ZORGenericMeasureWatcher : public ZORNativeObject, public ZOREventSubscriber {
 public:
  explicit ZORGenericMeasureWatcher(ZORGenericMeasureObject* measure)
      : ZORNativeObject("ZORGenericMeasureWatcher"), measure_(measure) {}
  void StampChanged(const char*, ZORBaseUnknown* publisher, ZORBaseUnknown*, void*, ZORCallback) {
    zhost::detail::AppendLog("measure", "SpecUpdateCallback", measure_,
                             publisher ? zhost::SessionId(publisher) : std::string("-"));
    ZORSpecAttrKey_var stamps = Key(measure_, "UpdateStampList1");
    if (!stamps) return;
    // An empty list gets the mark as its first element.
    int first = 0;
    if (measure_->GetListSize(stamps) == 0 ||
        (ZOR_SUCCEEDED(measure_->GetInteger(stamps, first, 1)) && first != -1))
      measure_->SetInteger(stamps, -1, 1);
  }

 protected:
  ~ZORGenericMeasureWatcher() override = default;

 private:
  ZORGenericMeasureObject* measure_;
};

ZORResult ZORGenericMeasureObject::GetTypeObject(ZORISiMeasureTypeObject_var& type, int) {
  type = nullptr;
  if (typeCode < 0) return E_FAIL;
  auto* made = new ZORSiMeasureTypeObjectImpl(typeCode);
  type = ZORISiMeasureTypeObject_var(static_cast<ZORISiMeasureTypeObject*>(made));
  made->Release();
  return S_OK;
}

ZORResult ZORGenericMeasureObject::RebuildSpecObjListAndSubscribe() {
  zhost::detail::AppendLog("measure", "RebuildSpecObjListAndSubscribe", this);
  if (!watcher_) watcher_ = new ZORGenericMeasureWatcher(this);
  auto* watcher = dynamic_cast<ZORGenericMeasureWatcher*>(watcher_);
  if (!watcher) return E_FAIL;
  bool subscribed = false;
  for (int i = 1; i <= 2; ++i) {
    ZORSpecAttrKey_var list = Key(this, "SpecObjList" + std::to_string(i));
    if (!list) continue;
    if (GetListSize(list) == 0) {
      // The first feature from the leaf of the selection upward.
      ZORPathElement_var path(new ZORPathElement());
      path->Release();
      if (ZOR_SUCCEEDED(GetSelection(i, path))) {
        path->InitToLeafElement();
        while (ZORBaseUnknown* e = path->NextFatherElement()) {
          ZORISpecObject_var feature(e);
          if (!feature) continue;
          SetSpecObject(list, feature, 0);
          break;
        }
      }
    }
    for (int k = 1; k <= GetListSize(list); ++k) {
      ZORISpecObject* feature = nullptr;
      if (ZOR_FAILED(GetSpecObject(list, feature, k)) || !feature) continue;
      watcher->AddCallback(feature->GetImpl(0), ZORSpecNewEvents::UpdateStampEvent(),
                           &ZORGenericMeasureWatcher::StampChanged);
      feature->Release();
      subscribed = true;
    }
  }
  return subscribed ? S_OK : E_FAIL;
}

ZORResult ZORGenericMeasureObject::UnsubscribeSpecObjects() {
  zhost::detail::AppendLog("measure", "UnsubscribeSpecObjects", this);
  if (!watcher_) return S_OK;
  watcher_->Release();  // its destructor removes its callbacks
  watcher_ = nullptr;
  return S_OK;
}
