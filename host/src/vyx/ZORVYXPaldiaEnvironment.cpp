// The mock-up review environment of a document: a data extension of
// "ZORDocument" served through a default row, but only for the documents a
// fixture switched on with zhost::OfferPaldiaEnvironment; other documents
// answer no such interface. Operation 1 is logged.
#include <set>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "product/ZORDocument.h"
#include "vyx/ZORIVYXPaldiaEnvironment.h"
#include "zhost/Log.h"
#include "zhost/Session.h"
#include "zhost/Vyx.h"

namespace {

// The documents (identities, not held) that offer the environment.
struct PaldiaState : zhost::SessionState {
  static constexpr const char* kName = "paldiaEnvironment";
  std::set<ZORBaseUnknown*> offered;
};

class ZORVYXPaldiaEnvironmentDefault : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = fct_RetrieveMetaObject(
        "ZORVYXPaldiaEnvironmentDefault", ZORDataExtension, ZORBaseUnknown::MetaObject(),
        "ZORDocument", "ZORHost", sizeof(ZORVYXPaldiaEnvironmentDefault));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

protected:
  ~ZORVYXPaldiaEnvironmentDefault() override = default;
};

template <class T> class TIE_ZORIVYXPaldiaEnvironment : public ZORTie<ZORIVYXPaldiaEnvironment, T> {
public:
  using ZORTie<ZORIVYXPaldiaEnvironment, T>::ZORTie;
  ZORResult SetEnvironment(bool on) override {
    zhost::detail::AppendLog("vyx", "PaldiaEnvironment1",
                             static_cast<ZORIVYXPaldiaEnvironment*>(this), on ? "1" : "0");
    return S_OK;
  }
};

// No tie for a document that was not switched on: it answers no interface.
ZORBaseUnknown* CreatePaldiaTie(ZORBaseUnknown* extended) {
  zhost::Session* session = zhost::Session::Current();
  PaldiaState* state = session ? session->Find<PaldiaState>() : nullptr;
  if (!state || state->offered.count(ZORIdentityOf(extended)) == 0) return nullptr;
  return ZORMakeTie<TIE_ZORIVYXPaldiaEnvironment<ZORVYXPaldiaEnvironmentDefault>,
                    ZORVYXPaldiaEnvironmentDefault>(extended,
                                                    ZORVYXPaldiaEnvironmentDefault::MetaObject(),
                                                    ZORIVYXPaldiaEnvironment::ClassName());
}
ZORFillDictionary paldiaRow(ZORVYXPaldiaEnvironmentDefault::MetaObject(),
                            ZORIVYXPaldiaEnvironment::MetaObject(), CreatePaldiaTie, nullptr,
                            ZORDefaultRowLevel);

} // namespace

void zhost::OfferPaldiaEnvironment(ZORDocument* document) {
  ZORBaseUnknown* identity = ZORIdentityOf(static_cast<ZORBaseUnknown*>(document));
  if (identity) Session::Require().State<PaldiaState>().offered.insert(identity);
}
