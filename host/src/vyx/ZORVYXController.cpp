// The mock-up controller of documents: a data extension of "ZORDocument"
// served through a default row, so one controller per document lives as long
// as the document; zhost::HideInterface(doc, "ZORIVYXController") makes a
// document without controller.
#include <sstream>
#include <vector>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "product/ZORDocument.h"
#include "vyx/ZORIVYXController.h"
#include "vyx/ZORIVYXMoveController.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Vyx.h"

namespace {

class ZORVYXControllerDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    // The local static creates the metaclass on the first call, so the dictionary rows below can
    // use it while they are being constructed at start-up.
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORVYXControllerDefault", ZORDataExtension,
                               ZORBaseUnknown::MetaObject(), "ZORDocument", "ZORHost",
                               sizeof(ZORVYXControllerDefault));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // Registers interest of a listener in one product. The mask is passed by pointer but only read
  // here, and the last argument is ignored.
  ZORResult DeclareListener(ZORBaseUnknown* listener, ZORBaseUnknown* product, int* mask, int) {
    if (!listener || !product || !mask) return E_FAIL;
    // Identities are compared, not the pointers received: one object may be passed through
    // different interface pointers and must still match its entry.
    ZORBaseUnknown* l = ZORIdentityOf(listener);
    ZORBaseUnknown* p = ZORIdentityOf(product);
    std::ostringstream detail;
    detail << zhost::SessionId(p) << " 0x" << std::hex << *mask;
    zhost::detail::AppendLog("vyx", "DeclareListener", l, detail.str());
    for (zhost::VyxEntry& e : entries)
      if (e.listener == l && e.product == p) {
        // A repeated declaration widens the existing entry, which keeps one entry per listener and
        // product. Declaring 0x1 and then 0x4 leaves a single entry with mask 0x5.
        e.mask |= *mask;
        return S_OK;
      }
    entries.push_back({l, p, *mask});
    return S_OK;
  }

  // Withdraws the given mask bits of a listener; a null product means its entries for every
  // product. Finding nothing to withdraw still gives S_OK.
  ZORResult RemoveListener(ZORBaseUnknown* listener, ZORBaseUnknown* product, int mask) {
    if (!listener) return E_FAIL;
    ZORBaseUnknown* l = ZORIdentityOf(listener);
    ZORBaseUnknown* p = product ? ZORIdentityOf(product) : nullptr;
    std::ostringstream detail;
    detail << (p ? zhost::SessionId(p) : std::string("-")) << " 0x" << std::hex << mask;
    zhost::detail::AppendLog("vyx", "RemoveListener", l, detail.str());
    std::vector<zhost::VyxEntry> kept;
    // The loop works on a copy of each entry, and the surviving copies form the new list.
    for (zhost::VyxEntry e : entries) {
      // Only the named bits go. From mask 0x5, removing 0x1 keeps the entry with 0x4; removing 0x4
      // as well leaves 0 and the entry is dropped.
      if (e.listener == l && (!p || e.product == p)) e.mask &= ~mask;
      if (e.mask != 0) kept.push_back(e);
    }
    entries.swap(kept);
    return S_OK;
  }

  // Drops the listener's entries whatever their product or mask; entries of other listeners keep
  // their order.
  ZORResult RemoveListenerFromAll(ZORBaseUnknown* listener) {
    if (!listener) return E_FAIL;
    ZORBaseUnknown* l = ZORIdentityOf(listener);
    zhost::detail::AppendLog("vyx", "RemoveAllOfListener", l);
    std::vector<zhost::VyxEntry> kept;
    for (const zhost::VyxEntry& e : entries)
      if (e.listener != l) kept.push_back(e);
    entries.swap(kept);
    return S_OK;
  }

  // Public because Entries, outside this class, reads it directly.
  std::vector<zhost::VyxEntry> entries;

 protected:
  // Protected, so outside code cannot delete a controller directly; it has to go through the
  // reference count.
  ~ZORVYXControllerDefault() override = default;
};

// Forwards the interface calls to the controller implementation; the tie holds no listener data of
// its own.
template <class T>
class TIE_ZORIVYXController : public ZORTie<ZORIVYXController, T> {
 public:
  using ZORTie<ZORIVYXController, T>::ZORTie;
  ZORResult DeclareListener(ZORBaseUnknown* l, ZORBaseUnknown* p, int* m, int u) override {
    return this->Impl()->DeclareListener(l, p, m, u);
  }
  ZORResult RemoveListener(ZORBaseUnknown* l, ZORBaseUnknown* p, int m) override {
    return this->Impl()->RemoveListener(l, p, m);
  }
};

// Served by the same implementation class as the tie above, so removal through this interface acts
// on the entries declared through the other one.
template <class T>
class TIE_ZORIVYXMoveController : public ZORTie<ZORIVYXMoveController, T> {
 public:
  using ZORTie<ZORIVYXMoveController, T>::ZORTie;
  ZORResult RemoveListenerFromAll(ZORBaseUnknown* l) override {
    return this->Impl()->RemoveListenerFromAll(l);
  }
};

ZORBaseUnknown* CreateMoveControllerTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIVYXMoveController<ZORVYXControllerDefault>, ZORVYXControllerDefault>(
      extended, ZORVYXControllerDefault::MetaObject(), ZORIVYXMoveController::ClassName());
}
// Constructing this object enters the row that links the implementation, the interface and the
// function creating the tie. Without it the interface query would not find this controller.
ZORFillDictionary moveControllerRow(ZORVYXControllerDefault::MetaObject(),
                                    ZORIVYXMoveController::MetaObject(), CreateMoveControllerTie,
                                    nullptr, ZORDefaultRowLevel);

ZORBaseUnknown* CreateControllerTie(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIVYXController<ZORVYXControllerDefault>, ZORVYXControllerDefault>(
      extended, ZORVYXControllerDefault::MetaObject(), ZORIVYXController::ClassName());
}
ZORFillDictionary controllerRow(ZORVYXControllerDefault::MetaObject(),
                                ZORIVYXController::MetaObject(), CreateControllerTie, nullptr,
                                ZORDefaultRowLevel);

}  // namespace

// Returns a copy of the entries, so later declarations do not alter a list already taken. No
// document, or a document that answers no controller interface, gives an empty list.
std::vector<zhost::VyxEntry> zhost::VyxController::Entries() const {
  if (!document_) return {};
  ZORIVYXController_var controller(static_cast<ZORBaseUnknown*>(document_));
  if (!controller) return {};
  // GetImpl goes through the tie to the object behind it. The cast gives null for a controller of
  // another class, which also yields an empty list.
  auto* impl = dynamic_cast<ZORVYXControllerDefault*>(controller->GetImpl(0));
  return impl ? impl->entries : std::vector<zhost::VyxEntry>{};
}
