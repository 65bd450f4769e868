/*
 * Turns a start-up reference string into a feature inside a document. A ZOROsmSUHandler parses the
 * reference, RetrieveSU hands out a ZORStartUp for a supported name, and Instanciate builds the
 * feature, defines the attributes that belong to its name and version, and adds it to a container.
 * Naming comes after that, because the number in an alias is counted from the members of the
 * feature's container. Faults injected through zhost can make retrieval or instantiation fail.
 */
#include "feature/ZOROsmSUHandler.h"

#include <cstring>
#include <set>

#include "feature/ZORSpecFeatureObject.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZORMetaClass.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

using T = ZORSpecAttrType;
constexpr const char* kCatalog = "ZORSiMuStUpDocument.feat";

// The attributes added to the inertia measure after its first version.
const std::set<std::string>& LaterInertiaAttributes() {
  // Each name must match its entry in InertiaDefinitions exactly; one that matches nothing is
  // ignored silently, and the attribute then stays in the legacy list.
  static const std::set<std::string> names = {
      "_CoFG",       "_InertiaMat",   "_InertiaMatO",   "_InertiaMatAS",
      "_ASystemCoord", "_BoundBoxO",  "_BoundBoxL",     "_InertiaAxis",
      "_InertiaMoment", "_Customization", "_ASystemPathElem", "_ASystemSpecObj"};
  return names;
}

const std::vector<ZORSpecAttrDefinition>& InertiaDefinitions() {
  // The third value tells whether the attribute is a list; Instanciate passes it on to Define.
  static const std::vector<ZORSpecAttrDefinition> defs = {
      {"_Father", T::SpecObject, false},        {"_ProductName", T::String, false},
      {"_LeafName", T::String, false},          {"_Selection", T::Link, true},
      {"IndexExternalForMultiSel", T::Integer, true}, {"_NbEquiv", T::Integer, false},
      {"_ItemType", T::Integer, false},         {"_Area", T::Real, false},
      {"_Volume", T::Real, false},              {"_Density", T::Real, false},
      {"_Mass", T::Real, false},                {"_CoFG", T::Real, true},
      {"_InertiaMat", T::Real, true},           {"_InertiaMatO", T::Real, true},
      {"_InertiaMatAS", T::Real, true},         {"_ASystemCoord", T::Real, true},
      {"_BoundBoxO", T::Real, true},            {"_BoundBoxL", T::Real, true},
      {"_InertiaAxis", T::Real, true},          {"_InertiaMoment", T::Real, true},
      {"_Customization", T::Integer, true},     {"_ASystemPathElem", T::Link, true},
      {"_Granularity", T::Integer, false},      {"_UpDateStamp", T::Integer, true},
      {"_SpecObject", T::SpecObject, true},     {"_ASystemSpecObj", T::SpecObject, false},
      {"_ASystemUpdateStamp", T::Integer, false}, {"_MeasShownElems", T::Integer, false},
  };
  return defs;
}

const std::vector<ZORSpecAttrDefinition>& LegacyInertiaDefinitions() {
  // Derived by filtering, so an attribute added to InertiaDefinitions also appears here unless
  // LaterInertiaAttributes names it. Of the 28 full definitions 12 are dropped, which leaves 16 in
  // their original order.
  static const std::vector<ZORSpecAttrDefinition> defs = [] {
    std::vector<ZORSpecAttrDefinition> out;
    for (const ZORSpecAttrDefinition& d : InertiaDefinitions())
      if (!LaterInertiaAttributes().count(d.name)) out.push_back(d);
    return out;
  }();
  return defs;
}

const std::vector<ZORSpecAttrDefinition>& MeasureDefinitions() {
  static const std::vector<ZORSpecAttrDefinition> defs = {
      {"Selection1", T::Link, true},          {"Selection2", T::Link, true},
      {"IndexExternalForMultiSel", T::Integer, true}, {"SpecObjList1", T::SpecObject, true},
      {"SpecObjList2", T::SpecObject, true},  {"SpecObject1", T::SpecObject, false},
      {"SpecObject2", T::SpecObject, false},  {"UpdateStampList1", T::Integer, true},
      {"UpdateStampList2", T::Integer, true}, {"UpDateInt1", T::Integer, false},
      {"UpDateInt2", T::Integer, false},      {"AxisSystem", T::SpecObject, false},
      {"AxisSystemUpdateStamp", T::Integer, false}, {"_MeasShownElems", T::Integer, false},
      {"NewCustomization", T::Integer, false}, {"ContextCreation", T::Integer, false},
      {"ListOfCenterOfGravity", T::Real, true}, {"ExternalMOXAttribut", T::Link, true},
      {"ExternalMOXAttributSign", T::Integer, true},
  };
  return defs;
}

std::string Strip(const std::string& s) {
  // The size check keeps a lone backquote from counting as both the opening and the closing one.
  // Text quoted on one side only is returned unchanged.
  if (s.size() >= 2 && s.front() == '`' && s.back() == '`') return s.substr(1, s.size() - 2);
  return s;
}

// Counts the members whose alias is the base, a dot and at least one more character. For base
// "Inertia", "Inertia.2" counts, while "Inertia." and "Inertia2.1" do not. What follows the dot
// need not be a number.
int CountWithBase(ZORContainerObject* container, const std::string& base) {
  int n = 0;
  if (!container) return 0;
  for (ZORBaseUnknown* m : container->Members()) {
    auto* f = dynamic_cast<ZORSpecFeatureObject*>(m);
    if (!f) continue;
    const std::string& alias = f->AliasText();
    if (alias.size() > base.size() + 1 && alias.compare(0, base.size(), base) == 0 &&
        alias[base.size()] == '.')
      ++n;
  }
  return n;
}

}  // namespace

ZORStartUp::ZORStartUp(std::string name, std::string catalog, int version)
    : ZORImplements("ZORStartUp"), name_(std::move(name)), catalog_(std::move(catalog)),
      version_(version) {
  DeclareClassKind("ZORStartUp");
}

ZORStartUp::~ZORStartUp() = default;

void* ZORStartUp::BuiltInInterface(const char* ifaceName) {
  if (std::strcmp(ifaceName, "ZORStartUp") == 0) return this;
  return ZORImplements::BuiltInInterface(ifaceName);
}

const std::vector<ZORSpecAttrDefinition>& ZORStartUp::Definitions() const {
  if (name_ == "MEASURE") return MeasureDefinitions();
  // Version 0 selects the legacy list. RetrieveSU creates version 1, so version 0 arises only
  // where a ZORStartUp is constructed directly. The version has no influence on the MEASURE list.
  return version_ == 0 ? LegacyInertiaDefinitions() : InertiaDefinitions();
}

// Every refusal comes before the feature is created, so an E_FAIL leaves out null and the
// container unchanged.
ZORResult ZORStartUp::Instanciate(ZORISpecObject*& out, ZORBaseUnknown* container, const char*) {
  out = nullptr;
  zhost::Fault f = zhost::detail::Injected("startup.instantiate", this);
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  // A measure container, or the root container of an open document (where
  // the results of other analyses keep their features).
  auto* cont = dynamic_cast<ZORContainerObject*>(ZORIdentityOf(container));
  // Stays null unless the container qualifies. A measure container is accepted without a check
  // that its document is open; any other must be the root container of an open one.
  ZORDocument* document = nullptr;
  if (auto* measures = dynamic_cast<ZORMeasureContainerObject*>(cont))
    document = measures->GetDocument();
  else if (cont && cont->Document() && cont->Document()->IsOpen() &&
           cont->Document()->RootContainer() == cont)
    document = cont->Document();
  if (!document) return E_FAIL;
  ZORDeclareLateType(name_.c_str(), "ZORFeature");
  ZORSpecFeatureObject* feature = nullptr;
  if (name_ == "MEASURE")
    feature = new ZORGenericMeasureObject(document, version_);
  else
    feature = new ZORSpecFeatureObject(name_.c_str(), document, name_, version_);
  // The attributes are defined before the feature joins the container, so code that finds it among
  // the members sees the full set.
  for (const ZORSpecAttrDefinition& d : Definitions())
    feature->Attributes().Define(d.name, d.type, d.list);
  // Both directions are needed for naming: ZOROsmSetInstantiationName goes from the feature to its
  // container and counts that container's members.
  feature->SetContainer(cont);
  cont->AddMember(feature);
  zhost::detail::AppendLog("feature", "Instanciate", feature, name_);
  out = feature;  // the creator's reference passes to the caller
  // An injected Code fault does not stop the creation: the caller gets the injected result
  // together with a finished feature in out.
  return f.kind == zhost::Fault::Kind::Code ? f.code : S_OK;
}

ZOROsmSUHandler::ZOROsmSUHandler(const char* startupRef, const char*) {
  if (!startupRef) return;
  std::string ref = startupRef;
  size_t hash = ref.find('#'), at = ref.find('@');
  // Needs a '#' with an '@' somewhere after it. Otherwise name and catalog stay unassigned, and
  // the failure shows up only in RetrieveSU.
  if (hash == std::string::npos || at == std::string::npos || at < hash) return;
  // The name is what precedes the first '#' and the catalog what follows the first '@'; the text
  // between them is dropped. "`MEASURE`#x@`ZORSiMuStUpDocument.feat`" gives MEASURE and
  // ZORSiMuStUpDocument.feat.
  name_ = Strip(ref.substr(0, hash));
  catalog_ = Strip(ref.substr(at + 1));
  wellFormed_ = !name_.empty();
}

ZORResult ZOROsmSUHandler::RetrieveSU(ZORStartUp*& out) {
  out = nullptr;
  zhost::Fault f = zhost::detail::Injected("startup.retrieve", name_);
  // Only Fail and Null act here; a Code fault, which Instanciate would return, has no effect.
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) return E_FAIL;
  if (!wellFormed_ || catalog_ != kCatalog) return E_FAIL;
  if (name_ != "MEASURE_INERTIA" && name_ != "MEASURE") return E_FAIL;
  // Each successful call creates a new start-up object and passes it to the caller.
  out = new ZORStartUp(name_, catalog_, 1);
  return S_OK;
}

ZORResult ZOROsmSetInstantiationName(ZORISpecObject* feature, const char* base) {
  auto* f = dynamic_cast<ZORSpecFeatureObject*>(ZORIdentityOf(feature));
  if (!f) return E_FAIL;
  std::string b = (base && *base) ? base : f->StartUpName();
  // Clears the feature's own alias first, so that it is not counted. A feature alone in its
  // container and already called "Inertia.1" gets "Inertia.1" again, not "Inertia.2".
  f->SetAliasText("");
  // One more than the matching siblings: with two of them the new alias ends in ".3". Without a
  // container the count is 0 and the alias ends in ".1".
  int k = CountWithBase(f->Container(), b) + 1;
  f->SetAliasText(b + "." + std::to_string(k));
  return S_OK;
}

ZORResult ZORSpecLogStartUpNameModificationForInstance(ZORISpecObject* feature,
                                                       const char* startUpName,
                                                       const char* displayName) {
  auto* f = feature ? dynamic_cast<ZORSpecFeatureObject*>(ZORIdentityOf(feature)) : nullptr;
  // The given name must equal the feature's start-up name exactly, or nothing is logged.
  if (!f || !startUpName || f->StartUpName() != startUpName) return E_FAIL;
  // The log entry is the only effect; the feature and its alias stay as they are. A null display
  // name leaves the part after the bar empty, as in "MEASURE|".
  zhost::detail::AppendLog("feature", "StartUpNameModification", feature,
                           std::string(startUpName) + "|" + (displayName ? displayName : ""));
  return S_OK;
}
