// The part's management of its model events (ZORIMuiPartModelEventManagement):
// a code extension of parts served by a default row. Its first operation is
// only logged.
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "partdesign/ZORIMuiPartModelEventManagement.h"
#include "zhost/Log.h"

namespace {

// Holds no state of its own: the tie below receives the interface call and passes it here, and
// this class writes the log entry.
class ZORMuiPartModelEventExt : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    // The function-local static registers the metaclass once, at the first call, which the row's
    // construction makes. "MechanicalPart" is the late type whose objects get this extension.
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORMuiPartModelEventExt", ZORCodeExtension,
                               ZORBaseUnknown::MetaObject(), "MechanicalPart", "ZORHost",
                               sizeof(ZORMuiPartModelEventExt));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // The entry names GetImpl(0) as its target. No event is queued or sent from here, so the answer
  // is S_OK in every case.
  ZORResult SendPendingEvents() {
    zhost::detail::AppendLog("partdesign", "PartModelEvents1", GetImpl(0));
    return S_OK;
  }

  ~ZORMuiPartModelEventExt() override = default;
};

class TIE_ZORIMuiPartModelEventManagement
    : public ZORTie<ZORIMuiPartModelEventManagement, ZORMuiPartModelEventExt> {
 public:
  using ZORTie<ZORIMuiPartModelEventManagement, ZORMuiPartModelEventExt>::ZORTie;
  ZORResult SendPendingEvents() override { return this->Impl()->SendPendingEvents(); }
};

// The row stores the address of this function. The interface name passed on must be that of the
// interface the row is declared for.
ZORBaseUnknown* CreateTIEZORIMuiPartModelEventManagementZORMuiPartModelEventExt(
    ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIMuiPartModelEventManagement, ZORMuiPartModelEventExt>(
      extended, ZORMuiPartModelEventExt::MetaObject(),
      ZORIMuiPartModelEventManagement::ClassName());
}

// Process lifetime, like the other rows of the stand-in.
const ZORFillDictionary* const kRow = new ZORFillDictionary(
    ZORMuiPartModelEventExt::MetaObject(), ZORIMuiPartModelEventManagement::MetaObject(),
    &CreateTIEZORIMuiPartModelEventManagementZORMuiPartModelEventExt, nullptr,
    ZORDefaultRowLevel);

}  // namespace
