// The beam analysis of the stand-in's features: a default row serving
// ZORIBeamAnalysis on every feature type, answering the record and the code
// of the object's fixture fact (zhost/BeamAnalysis.h). Without a fact the
// analysis fails with E_FAIL and writes nothing.
#include <map>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "partdesign/ZORIBeamAnalysis.h"
#include "zhost/BeamAnalysis.h"
#include "zhost/Session.h"

namespace {

struct BeamFact {
  ZORBeamSectionRecord record;
  ZORResult code = S_OK;
};

// Facts belong to one session, so what is set under one session is not found under another.
struct BeamFactsState : zhost::SessionState {
  static constexpr const char* kName = "partdesign.beam";
  std::map<const void*, BeamFact> facts; // by identity
};

class ZORBeamAnalysisDefault : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    // The lambda runs once, so callers get the metaclass only after all the types in the list have
    // been added to it.
    static ZORMetaClass* meta = [] {
      const char* types[] = {"Pad",   "ZORSolidImport", "Extrude",  "Trim",      "Wire",
                             "Point", "Line",           "TOVPlane", "AxisSystem"};
      // The first type is passed here already; the loop meets it again and SetExtensionOf ignores
      // the repeat.
      ZORMetaClass* m = fct_RetrieveMetaObject("ZORBeamAnalysisDefault", ZORCodeExtension,
                                               ZORBaseUnknown::MetaObject(), types[0], "ZORHost",
                                               sizeof(ZORBeamAnalysisDefault));
      for (const char* t : types)
        m->SetExtensionOf(t);
      return m;
    }();
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  ZORResult Compute(ZORBeamSectionRecord& record) {
    zhost::Session* session = zhost::Session::Current();
    BeamFactsState* state = session ? session->Find<BeamFactsState>() : nullptr;
    if (!state) return E_FAIL;
    // The key is the identity of the extended object, not the address of this extension.
    // SetBeamAnalysis stores under the same identity, and the two must stay in step.
    auto it = state->facts.find(ZORIdentityOf(this));
    if (it == state->facts.end()) return E_FAIL;
    // The record is copied whatever the code is, so a fact with a failing code still fills the
    // caller's record.
    record = it->second.record;
    return it->second.code;
  }
};

template <class T> class TIE_ZORIBeamAnalysis : public ZORTie<ZORIBeamAnalysis, T> {
public:
  using ZORTie<ZORIBeamAnalysis, T>::ZORTie;
  ZORResult ComputeSectionProperties(ZORBeamSectionRecord& record) override {
    return this->Impl()->Compute(record);
  }
};

// The creator handed to the row below: it binds the tie and the implementation to the object being
// extended.
ZORBaseUnknown* CreateTIEZORIBeamAnalysisZORBeamAnalysisDefault(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIBeamAnalysis<ZORBeamAnalysisDefault>, ZORBeamAnalysisDefault>(
      extended, ZORBeamAnalysisDefault::MetaObject(), ZORIBeamAnalysis::ClassName());
}

// A static object, so the row is set up during static initialisation. MetaObject registers the
// metaclass on first use, which makes it ready for this constructor.
const ZORFillDictionary beamRow(ZORBeamAnalysisDefault::MetaObject(),
                                ZORIBeamAnalysis::MetaObject(),
                                &CreateTIEZORIBeamAnalysisZORBeamAnalysisDefault, nullptr,
                                ZORDefaultRowLevel);

} // namespace

namespace zhost {

// Without a session or an object nothing is recorded. A second call for the same object replaces
// its fact, and the map keeps only the address, not a reference.
void SetBeamAnalysis(ZORBaseUnknown* object, const ZORBeamSectionRecord& record, ZORResult code) {
  Session* session = Session::Current();
  if (!session || !object) return;
  session->State<BeamFactsState>().facts[ZORIdentityOf(object)] = BeamFact{record, code};
}

} // namespace zhost
