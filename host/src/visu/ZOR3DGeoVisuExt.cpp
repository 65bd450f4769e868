/*
 * Gives an element a representation made on demand by the maker registered for its type. Of
 * reaches the extension through the element's interface; Existing and Build then rely on Make,
 * which finds the maker and keeps the result in rep_. The extension holds one reference to rep_
 * and gives it up in Detach, which also marks the representation absent. While it is absent,
 * Existing makes nothing, until SetDisplayed(true) or a Build lifts the mark.
 */
#include "ZOR3DGeoVisuExt.h"

#include <map>
#include <string>
#include <string_view>

#include "object/ZORFillDictionary.h"
#include "visu/ZOR3DBagRep.h"
#include "visu/ZORI3DGeoVisu.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Reps.h"

namespace {

// Process lifetime, like the dictionary rows.
std::map<std::string, zhost::detail::RepMaker, std::less<>>& Makers() {
  static auto* makers = new std::map<std::string, zhost::detail::RepMaker, std::less<>>;
  return *makers;
}

ZORBaseUnknown* CreateTIEZORI3DGeoVisuZOR3DGeoVisuExt(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORI3DGeoVisu<ZOR3DGeoVisuExt>, ZOR3DGeoVisuExt>(
      extended, ZOR3DGeoVisuExt::MetaObject(), ZORI3DGeoVisu::ClassName());
}

// The one row, added with the first maker.
void EnsureRow() {
  static auto* row =
      new ZORFillDictionary(ZOR3DGeoVisuExt::MetaObject(), ZORI3DGeoVisu::MetaObject(),
                            &CreateTIEZORI3DGeoVisuZOR3DGeoVisuExt, nullptr, ZORDefaultRowLevel);
  (void)row;
}

// Measures offer an empty bag.
ZORRep* MakeEmptyBag(ZORBaseUnknown*) { return new ZOR3DBagRep(); }

// Runs at load time. Makers() builds its map on first use, so registration does not depend on the
// initialization order of other files.
const bool kMeasureMaker = [] {
  zhost::detail::RegisterRepMaker("MEASURE", &MakeEmptyBag);
  return true;
}();

} // namespace

namespace zhost::detail {

void RegisterRepMaker(const char* lateType, RepMaker maker) {
  if (!lateType || !*lateType) return;
  // A later registration for the same type replaces the earlier maker.
  Makers()[lateType] = maker;
  ZOR3DGeoVisuExt::MetaObject()->SetExtensionOf(lateType);
  EnsureRow();
}

ZORRep* ElementRep(ZORBaseUnknown* element) {
  ZOR3DGeoVisuExt* ext = ZOR3DGeoVisuExt::Of(element);
  return ext ? ext->Existing() : nullptr;
}

} // namespace zhost::detail

ZORMetaClass* ZOR3DGeoVisuExt::MetaObject() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZOR3DGeoVisuExt", ZORDataExtension, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZOR3DGeoVisuExt));
  return meta;
}

ZOR3DGeoVisuExt* ZOR3DGeoVisuExt::Of(ZORBaseUnknown* element) {
  if (!element) return nullptr;
  void* out = nullptr;
  if (element->QueryInterface(ZORI3DGeoVisu::ClassName(), &out) != S_OK || !out) return nullptr;
  auto* iface = static_cast<ZORI3DGeoVisu*>(out);
  auto* ext = dynamic_cast<ZOR3DGeoVisuExt*>(iface->GetImpl(0));
  iface->Release(); // the element keeps its extension for its whole life
  return ext;
}

ZOR3DGeoVisuExt::~ZOR3DGeoVisuExt() {
  if (rep_) Detach(rep_);
}

ZORRep* ZOR3DGeoVisuExt::Make() {
  ZORBaseUnknown* element = GetImpl(0);
  if (!element || building_) return nullptr;
  zhost::detail::RepMaker maker = nullptr;
  // Along the kind chain of its late type (walked in place, as IsAKindOf
  // walks it), the first type with a maker.
  const char* type = element->IsA();
  // The type itself is tried before its parents, so the most specific maker wins. The step limit
  // ends the walk even if the parent kinds formed a cycle.
  for (int step = 0; type && *type && step < 64; ++step, type = ZORParentKind(type)) {
    auto it = Makers().find(std::string_view(type));
    if (it != Makers().end()) {
      maker = it->second;
      break;
    }
  }
  if (!maker) return nullptr;
  building_ = true;
  ZORRep* rep = nullptr;
  try {
    rep = maker(element);
  } catch (...) {
    // Without this reset a maker that throws once would block each later attempt for this element.
    building_ = false;
    throw;
  }
  building_ = false;
  if (rep) {
    // The maker's reference passes to rep_ without an AddRef; Detach releases it.
    rep->AttachOwner(element, this);
    rep_ = rep;
  }
  return rep;
}

ZORRep* ZOR3DGeoVisuExt::Existing() {
  if (rep_) return rep_;
  return absent_ ? nullptr : Make();
}

ZORRep* ZOR3DGeoVisuExt::Build(const char* operation) {
  ZORBaseUnknown* element = GetImpl(0);
  const zhost::Fault fault = zhost::detail::Injected("geovisu.build", element);
  // These faults return before the log entry and before anything is made. A Code fault does not
  // stop the build.
  if (fault.kind == zhost::Fault::Kind::Fail || fault.kind == zhost::Fault::Kind::Null)
    return nullptr;
  zhost::detail::AppendLog("visu", operation, element);
  if (!rep_) {
    // Cleared even if Make then gives null, so a later Existing tries again.
    absent_ = false;
    Make();
  }
  return rep_;
}

ZORRep* ZOR3DGeoVisuExt::BuildRep() { return Build("op1"); }
ZORRep* ZOR3DGeoVisuExt::BuildViewRep() { return Build("op9"); }
ZORRep* ZOR3DGeoVisuExt::GiveRep() { return Existing(); }

void ZOR3DGeoVisuExt::SetDisplayed(bool displayed) {
  if (displayed) {
    absent_ = false;
    return;
  }
  if (rep_) Detach(rep_);
  // Detach sets this only when there was a representation; an element without one needs it here.
  absent_ = true;
}

void ZOR3DGeoVisuExt::Detach(ZORRep* rep) {
  if (!rep || rep != rep_) return;
  // rep_ is cleared and the owner link cut before the release, which may destroy the
  // representation. A nested Detach for it then stops at the check above instead of releasing
  // twice.
  rep_ = nullptr;
  absent_ = true;
  rep->ClearOwner();
  rep->Release();
}
