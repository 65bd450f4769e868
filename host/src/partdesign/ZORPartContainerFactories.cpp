// The factories that the feature container of a part (the root container of
// a part document) offers: geometrical sets, points and lines, axis systems,
// knowledge parameters and relations; and the part's feature management.
#include <string>
#include <vector>

#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORMoxImportedParm.h"
#include "knowledge/ZORMoxParmServices.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "object/ZORError.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "partdesign/ZORIMechanicalRootFactory.h"
#include "partdesign/ZORIMf3DAxisSystemFactory.h"
#include "partdesign/ZORIPrtManagement.h"
#include "partdesign/ZORShapeDesignObjects.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// Fail/Null answer true; Throw raises.
bool Refused(const char* point, ZORBaseUnknown* target) {
  // Asks whether a fault is set for this point and target. Each caller turns true into its own
  // kind of failure, E_FAIL or a null handle, and asks before it makes an object, so a refused
  // call leaves nothing behind.
  const zhost::Fault f = zhost::detail::Injected(point, target);
  return f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null;
}

// Goes through the identity, because the pointer received may be an interface of the object.
// Anything that is not a parameter object, null included in the result, must be tested for by the
// caller.
ZORMoxParmObject* ParmOf(ZORBaseUnknown* object) {
  return dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(object));
}

// One implementation behind five interfaces: each tie class below forwards its calls here, and
// each has its own row. The methods work on the container being extended and on the part it
// belongs to.
class ZORPartContainerFactories : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    // Registered once for the late type "ZORRootCont", so the root container offers these
    // factories, not the part.
    static ZORMetaClass* meta = fct_RetrieveMetaObject(
        "ZORPartContainerFactories", ZORCodeExtension, ZORBaseUnknown::MetaObject(), "ZORRootCont",
        "ZORHost", sizeof(ZORPartContainerFactories));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // The identity of an extension is the object it extends, here the container.
  ZORBaseUnknown* Container() { return ZORIdentityOf(this); }
  // Null when the container is of another class or has no part; the methods below either test for
  // this or pass it on to the feature makers.
  ZORPartObject* Part() {
    auto* c = dynamic_cast<ZORContainerObject*>(Container());
    return c ? dynamic_cast<ZORPartObject*>(ZORIdentityOf(c->GetPart())) : nullptr;
  }

  // ------------------------------------------------------------ geometrical sets
  ZORResult CreateGeometricalSet(const ZORUnicodeString& name, ZORBaseUnknown* father,
                                 ZORBaseUnknown_var& set, int position) {
    // Cleared before the first possible failure, so a failing call never leaves an old set in the
    // caller's handle.
    set = nullptr;
    if (Refused("factory.ZORIMechanicalRootFactory", Container())) return E_FAIL;
    ZORPartObject* part = Part();
    auto* host = dynamic_cast<ZORModelObject*>(ZORIdentityOf(father));
    // The father must be this container's own part or a body inside it; a body of another part is
    // refused.
    const bool ofPart = host && part && (host == part || (dynamic_cast<ZORBodyObject*>(host) &&
                                                          host->OwningPart() == part));
    if (!ofPart) return E_FAIL;
    // Declared before the object is made, so that its kind chain already reaches ZORFeature.
    // Repeating it at each call is harmless, as the same parent is accepted silently.
    ZORDeclareLateType("HybridBody", "ZORFeature");
    auto* made = new ZORBodyObject("HybridBody", part->GetDocument());
    std::string alias = name.ConvertToChar();
    // The number is asked for even when a name is given, but only an empty name uses it: 3 gives
    // "Geometrical Set.3".
    const int k = part->NextNumber("Geometrical Set");
    made->SetAliasText(alias.empty() ? "Geometrical Set." + std::to_string(k) : alias);
    host->AdoptChild(made);  // the creator's reference passes to the father
    if (ZORContainerObject* root = part->GetDocument()->RootContainer()) root->AddMember(made);
    std::string id = made->AliasText();
    // Runs after AdoptChild because it climbs through the fathers. A set directly under a part
    // named "Part1" gets the id "Part1/Geometrical Set.1".
    for (ZORModelObject* f = made->Father(); f; f = f->Father()) id = f->AliasText() + "/" + id;
    zhost::detail::SetSessionId(made, id);
    // The position is only logged; it does not order the set among its siblings.
    zhost::detail::AppendLog("partdesign", "CreateGeometricalSet", made, std::to_string(position));
    set = static_cast<ZORISpecObject*>(made);
    return S_OK;
  }

  // ------------------------------------------------------------ points and lines
  static ZORITOVPoint_var Point(ZORDrivenFeatureObject* f) {
    // Takes over the reference of a newly made feature: the handle gets its own, then the maker's
    // is released. Without the release the feature would never be freed. Null passes through, so
    // makers can be called without a test.
    if (!f) return nullptr;
    ZORITOVPoint_var held(static_cast<ZORITOVPoint*>(f));
    f->Release();
    return held;
  }
  static ZORITOVLine_var Line(ZORDrivenFeatureObject* f) {
    // The same exchange of references as in Point.
    if (!f) return nullptr;
    ZORITOVLine_var held(static_cast<ZORITOVLine*>(f));
    f->Release();
    return held;
  }
  ZORITOVPoint_var CreatePoint(double x, double y, double z) {
    if (Refused("factory.ZORITOVFactory", Container())) return nullptr;
    return Point(ZORDrivenFeatureObject::NewPoint(Part(), ZORMathPoint(x, y, z)));
  }
  ZORITOVPoint_var CreatePoint(ZORIMoxParm* x, ZORIMoxParm* y, ZORIMoxParm* z) {
    if (Refused("factory.ZORITOVFactory", Container())) return nullptr;
    ZORMoxParmObject* px = ParmOf(x);
    ZORMoxParmObject* py = ParmOf(y);
    ZORMoxParmObject* pz = ParmOf(z);
    // All three must be parameter objects; a single wrong or null one gives a null point.
    if (!px || !py || !pz) return nullptr;
    return Point(ZORDrivenFeatureObject::NewPoint(Part(), ZORMathPoint(), px, py, pz));
  }
  ZORITOVLine_var CreateLine(const double* first, const double* second,
                             const ZORUnicodeString& name) {
    if (Refused("factory.ZORITOVFactory", Container())) return nullptr;
    // Null arrays raise an error, whereas a missing part gives a null line.
    if (!first || !second) throw ZORError("line: null coordinates");
    ZORDrivenFeatureObject* f = ZORDrivenFeatureObject::NewLine(
        Part(), ZORMathPoint(first[0], first[1], first[2]),
        ZORMathPoint(second[0], second[1], second[2]), name.ConvertToChar());
    // With a part at hand, a null from NewLine is reported as coincident points. Without a part it
    // is left to Line, which returns null.
    if (!f && Part()) throw ZORError("line: coincident points");
    return Line(f);
  }
  ZORITOVLine_var CreateLine(ZORBaseUnknown* first, ZORBaseUnknown* second, ZORBaseUnknown*) {
    if (Refused("factory.ZORITOVFactory", Container())) return nullptr;
    ZORPartObject* part = Part();
    auto* a = dynamic_cast<ZORDrivenFeatureObject*>(ZORIdentityOf(first));
    auto* b = dynamic_cast<ZORDrivenFeatureObject*>(ZORIdentityOf(second));
    // Both ends must be point features of this very part; otherwise the result is null and no
    // error is raised. The third argument is not used.
    if (!part || !a || !b || !a->IsPointFeature() || !b->IsPointFeature() || a->PartIfOpen() != part ||
        b->PartIfOpen() != part)
      return nullptr;
    // Only a distance of exactly zero raises; points a tiny distance apart go on to NewLine.
    if (a->PointValue().DistanceTo(b->PointValue()) <= 0.0) throw ZORError("line: coincident points");
    return Line(ZORDrivenFeatureObject::NewLine(part, a, b));
  }

  // ------------------------------------------------------------ axis systems
  ZORResult CreateAxisSystem(const ZORMathAxis& axis, ZORIMf3DAxisSystem_var& out) {
    out = nullptr;
    if (Refused("factory.ZORIMf3DAxisSystemFactory", Container())) return E_FAIL;
    ZORDrivenFeatureObject* f = ZORDrivenFeatureObject::NewAxisSystem(Part(), axis, Container());
    if (!f) return E_FAIL;
    // A failed insertion leaves out null, and the release below then drops the reference held
    // here.
    ZORResult rc = f->InsertUnderCurrentFeature();
    // The handle must take its reference before the release, or the feature could be destroyed in
    // between.
    if (ZOR_SUCCEEDED(rc)) out = ZORIMf3DAxisSystem_var(static_cast<ZORISpecObject*>(f));
    f->Release();
    // Success needs both the insertion and a handle that really got the axis system interface.
    return ZOR_SUCCEEDED(rc) && !!out ? S_OK : E_FAIL;
  }

  // ------------------------------------------------------------ knowledge
  ZORIMoxParm_var Owned(ZORMoxParmObject* p) {
    // Every parameter created here gets the container as its owner before it is handed out. The
    // release then gives up the reference from new, leaving the handle's.
    p->SetOwnerContainer(Container());
    ZORIMoxParm_var held(static_cast<ZORIMoxParm*>(p));
    p->Release();
    return held;
  }
  ZORIMoxParm_var CreateDimension(const ZORMoxMagnitude* magnitude, const ZORUnicodeString& name,
                                  double valueSI) {
    // A missing magnitude is refused here, since a parameter without one is what CreateReal makes.
    if (!magnitude || Refused("parm.factory", Container())) return nullptr;
    auto* p = new ZORMoxParmObject(name.ConvertToChar(), magnitude);
    // The value is stored as given, in SI units, with no conversion.
    p->SetStoredValue(valueSI);
    return Owned(p);
  }
  ZORIMoxParm_var CreateReal(const ZORUnicodeString& name, double value) {
    if (Refused("parm.factory", Container())) return nullptr;
    auto* p = new ZORMoxParmObject(name.ConvertToChar(), nullptr);
    p->SetStoredValue(value);
    return Owned(p);
  }
  ZORIMoxParm_var CreateBoolean(const ZORUnicodeString& name, bool value) {
    if (Refused("parm.factory", Container())) return nullptr;
    auto* p = new ZORMoxParmObject(name.ConvertToChar(), ZORParmDictionary::BooleanType());
    // Truth values are stored as numbers, 1.0 or 0.0, in the same field as the others.
    p->SetStoredValue(value ? 1.0 : 0.0);
    return Owned(p);
  }
  ZORResult CreateFormula(const ZORUnicodeString& name, ZORIMoxParm* output,
                          ZORListValZORBaseUnknown_var* inputs, const ZORUnicodeString& body,
                          ZORBaseUnknown* publisher, ZORMox::Boolean active,
                          ZORIMoxRelation_var& formula) {
    formula = nullptr;
    if (Refused("parm.factory", Container())) return E_FAIL;
    std::vector<ZORMoxParmObject*> ins;
    if (inputs) {
      // The list counts from 1, hence the bounds.
      for (int i = 1; i <= inputs->Size(); ++i) {
        ZORMoxParmObject* in = ParmOf((*inputs)[i]);
        // One input that is not a parameter fails the whole call, before any relation has been
        // made.
        if (!in) return E_FAIL;
        ins.push_back(in);
      }
    }
    ZORMoxRelationObject* relation =
        ZORMoxRelationObject::Make(name.ConvertToChar(), ParmOf(output), ins, body.ConvertToChar());
    if (!relation) return E_FAIL;
    // The handle takes its reference first; relation stays usable after the release below because
    // formula holds it.
    formula = static_cast<ZORIMoxRelation*>(relation);
    relation->Release();
    if (publisher) {
      ZORIParmPublisher_var pub(publisher);
      // A publisher that lacks the ZORIParmPublisher interface is passed over, and the formula is
      // still returned with S_OK.
      if (!!pub) pub->Append(relation);
    }
    // Activation comes last, once the relation has been published. Any value other than True
    // leaves the formula without this call.
    if (active == ZORMox::True) formula->Activate(ZORMox::True);
    return S_OK;
  }
  ZORIMoxParm_var Import(ZORIMoxParm* source) {
    if (Refused("parm.factory", Container())) return nullptr;
    ZORIMoxParm_var imported = ZORMoxImportParameter(source);
    // Only a result that is a parameter object gets the container as owner; a null import is
    // returned as it is. No release is needed, since the reference is already in a handle.
    if (ZORMoxParmObject* p = ParmOf(imported)) p->SetOwnerContainer(Container());
    return imported;
  }
  // The tie goes into the part's relation set, which keeps it.
  ZORIMoxRelation_var CreateTie(ZORIMoxParm* target, ZORIMoxParm* source) {
    if (Refused("relation.factory", Container())) return nullptr;
    ZORMoxParmObject* out = ParmOf(target);
    ZORMoxParmObject* in = ParmOf(source);
    ZORPartObject* part = Part();
    // A parameter cannot be tied to itself, and without a part there is no relation set to put the
    // tie in.
    if (!out || !in || out == in || !part) return nullptr;
    ZORMoxRelationObject* relation = ZORMoxRelationObject::Make("Tie", out, {in}, "a1");
    if (!relation) return nullptr;
    ZORIMoxRelation_var held(static_cast<ZORIMoxRelation*>(relation));
    relation->Release();
    ZORMoxParmServices::AddToCurrentRelationSet(held, static_cast<ZORIPrtPart*>(part));
    // The tie is activated only after it has joined the relation set.
    held->Activate(ZORMox::True);
    return held;
  }

 protected:
  // Protected, so outside code cannot delete the extension or put it on the stack; its life is
  // left to reference counting.
  ~ZORPartContainerFactories() override = default;
};

using Factories = ZORPartContainerFactories;

// Like the other ties below, it adds no logic beyond the forwarding, so checks belong in
// Factories.
class TIE_Root : public ZORTie<ZORIMechanicalRootFactory, Factories> {
 public:
  using ZORTie::ZORTie;
  ZORResult CreateGeometricalSet(const ZORUnicodeString& name, ZORBaseUnknown* father,
                                 ZORBaseUnknown_var& set, int position) override {
    return Impl()->CreateGeometricalSet(name, father, set, position);
  }
};

// Overrides both forms of each method; the argument types choose between coordinates and
// parameters, or between coordinates and point features.
class TIE_TOV : public ZORTie<ZORITOVFactory, Factories> {
 public:
  using ZORTie::ZORTie;
  ZORITOVPoint_var CreatePoint(double x, double y, double z) override {
    return Impl()->CreatePoint(x, y, z);
  }
  ZORITOVPoint_var CreatePoint(ZORIMoxParm* x, ZORIMoxParm* y, ZORIMoxParm* z) override {
    return Impl()->CreatePoint(x, y, z);
  }
  ZORITOVLine_var CreateLine(const double* a, const double* b, const ZORUnicodeString& n) override {
    return Impl()->CreateLine(a, b, n);
  }
  ZORITOVLine_var CreateLine(ZORBaseUnknown* a, ZORBaseUnknown* b, ZORBaseUnknown* s) override {
    return Impl()->CreateLine(a, b, s);
  }
};

class TIE_Axis : public ZORTie<ZORIMf3DAxisSystemFactory, Factories> {
 public:
  using ZORTie::ZORTie;
  ZORResult CreateAxisSystem(const ZORMathAxis& axis, ZORIMf3DAxisSystem_var& out) override {
    return Impl()->CreateAxisSystem(axis, out);
  }
};

class TIE_Parm : public ZORTie<ZORIMoxParmFactory, Factories> {
 public:
  using ZORTie::ZORTie;
  ZORIMoxParm_var CreateReal(const ZORUnicodeString& name, double value) override {
    return Impl()->CreateReal(name, value);
  }
  ZORIMoxParm_var CreateDimension(const ZORMoxMagnitude* magnitude, const ZORUnicodeString& name,
                                  double valueSI) override {
    return Impl()->CreateDimension(magnitude, name, valueSI);
  }
  ZORIMoxParm_var CreateBoolean(const ZORUnicodeString& name, bool value) override {
    return Impl()->CreateBoolean(name, value);
  }
  ZORIMoxParm_var CreateCoordinate(const ZORUnicodeString& name, double valueSI) override {
    // A coordinate is a dimension of magnitude LENGTH. If that magnitude is not found,
    // CreateDimension receives null and returns a null handle.
    return Impl()->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), name, valueSI);
  }
  // The two unnamed strings of the interface are dropped here and do not reach the relation.
  ZORResult CreateFormula(const ZORUnicodeString& name, const ZORUnicodeString&,
                          const ZORUnicodeString&, ZORIMoxParm* output,
                          ZORListValZORBaseUnknown_var* inputs, const ZORUnicodeString& body,
                          ZORBaseUnknown* publisher, ZORMox::Boolean active,
                          ZORIMoxRelation_var& formula) override {
    return Impl()->CreateFormula(name, output, inputs, body, publisher, active, formula);
  }
  // The two integers are ignored, so the import does not depend on them.
  ZORIMoxParm_var Import(ZORIMoxParm* source, int, int) override { return Impl()->Import(source); }
};

class TIE_Relation : public ZORTie<ZORIMoxRelationFactory, Factories> {
 public:
  using ZORTie::ZORTie;
  ZORIMoxRelation_var CreateTie(ZORIMoxParm* target, ZORIMoxParm* source) override {
    return Impl()->CreateTie(target, source);
  }
};

template <class Tie, class I>
ZORBaseUnknown* Make(ZORBaseUnknown* extended) {
  return ZORMakeTie<Tie, Factories>(extended, Factories::MetaObject(), I::ClassName());
}

// The five rows share one metaclass and differ in interface and creator. Whichever is built first
// registers the metaclass through MetaObject. An interface added to Factories needs a tie class
// and a row here, otherwise the container does not offer it.
const ZORFillDictionary rootRow(Factories::MetaObject(), ZORIMechanicalRootFactory::MetaObject(),
                                &Make<TIE_Root, ZORIMechanicalRootFactory>, nullptr,
                                ZORDefaultRowLevel);
const ZORFillDictionary tovRow(Factories::MetaObject(), ZORITOVFactory::MetaObject(),
                               &Make<TIE_TOV, ZORITOVFactory>, nullptr, ZORDefaultRowLevel);
const ZORFillDictionary axisRow(Factories::MetaObject(), ZORIMf3DAxisSystemFactory::MetaObject(),
                                &Make<TIE_Axis, ZORIMf3DAxisSystemFactory>, nullptr,
                                ZORDefaultRowLevel);
const ZORFillDictionary parmRow(Factories::MetaObject(), ZORIMoxParmFactory::MetaObject(),
                                &Make<TIE_Parm, ZORIMoxParmFactory>, nullptr, ZORDefaultRowLevel);
const ZORFillDictionary relationRow(Factories::MetaObject(), ZORIMoxRelationFactory::MetaObject(),
                                    &Make<TIE_Relation, ZORIMoxRelationFactory>, nullptr,
                                    ZORDefaultRowLevel);

// ------------------------------------------------------------ part management
class ZORPrtManagementDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    // This extension is attached to "MechanicalPart", the part itself, whereas the factories above
    // sit on its container.
    static ZORMetaClass* meta = fct_RetrieveMetaObject(
        "ZORPrtManagementDefault", ZORCodeExtension, ZORBaseUnknown::MetaObject(), "MechanicalPart",
        "ZORHost", sizeof(ZORPrtManagementDefault));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // Writes one log entry against the part and changes nothing. A feature that is null or not a
  // model object is logged as "null", and the answer is S_OK all the same.
  ZORResult Manage(ZORBaseUnknown* feature) {
    auto* model = dynamic_cast<ZORModelObject*>(ZORIdentityOf(feature));
    zhost::detail::AppendLog("partdesign", "PrtManagement1", ZORIdentityOf(this),
                             model ? model->AliasText() : std::string("null"));
    return S_OK;
  }

 protected:
  ~ZORPrtManagementDefault() override = default;
};

class TIE_Management : public ZORTie<ZORIPrtManagement, ZORPrtManagementDefault> {
 public:
  using ZORTie::ZORTie;
  ZORResult ManageNewFeature(ZORBaseUnknown* feature) override { return Impl()->Manage(feature); }
};

// Written out by hand because Make is bound to Factories as its implementation class.
ZORBaseUnknown* MakeManagement(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_Management, ZORPrtManagementDefault>(
      extended, ZORPrtManagementDefault::MetaObject(), ZORIPrtManagement::ClassName());
}

// At default level like the factory rows, but keyed on the metaclass of the part extension.
const ZORFillDictionary managementRow(ZORPrtManagementDefault::MetaObject(),
                                      ZORIPrtManagement::MetaObject(), &MakeManagement, nullptr,
                                      ZORDefaultRowLevel);

}  // namespace
