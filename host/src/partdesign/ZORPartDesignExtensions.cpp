// Part-design interfaces served on the stand-in's model objects through
// default rows: thickness and slave readings (fixture facts), the
// non-ordered geometrical-set marker, descendants, the part of a feature, the
// view manager of a part and the axis system (its axis and parameters),
// descendants with the removal of a child. The ordered set
// "TOVTool" is declared a kind of "ZORMfTovToolRequest".
#include <map>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "partdesign/ZORIGeometricalSets.h"
#include "partdesign/ZORISlaveGeometry.h"
#include "partdesign/ZORITOVThickness.h"
#include "partdesign/ZORPartDesignFacts.h"
#include "partdesign/ZORShapeDesignObjects.h"
#include "product/ZORModelObjects.h"
#include "zhost/Session.h"

namespace {

// Session-wide store for facts planted through the setters at the end of the file and read back by
// the default extensions. The maps are keyed by object identity, so a fact set through one
// interface pointer is found again from an extension of the same object.
struct PartDesignFactsState : zhost::SessionState {
  static constexpr const char* kName = "partdesign.facts";
  std::map<const void*, ZORThicknessFact> thickness;
  std::map<const void*, const void*> masters;  // slave identity -> master identity
  std::map<const void*, ZORUnicodeString> viewLabels;
};

// Null when no session is current. Readers then answer as if no fact existed and setters do
// nothing, so new callers need the same check.
PartDesignFactsState* Facts() {
  zhost::Session* s = zhost::Session::Current();
  return s ? &s->State<PartDesignFactsState>() : nullptr;
}

// Goes from an extension to the object it extends by way of its identity; null when that object is
// not a model object.
ZORModelObject* ModelOf(ZORBaseUnknown* impl) {
  return dynamic_cast<ZORModelObject*>(ZORIdentityOf(impl));
}

// Creates the metaclass of a code extension on its first late type, then attaches the others one
// by one. The list needs at least one name, because the first is read without a check. Callers
// hold the result in a function-local static, so this runs once per extension class.
template <class Self>
ZORMetaClass* Meta(const char* name, std::initializer_list<const char*> lateTypes) {
  auto it = lateTypes.begin();
  ZORMetaClass* meta = fct_RetrieveMetaObject(name, ZORCodeExtension, ZORBaseUnknown::MetaObject(),
                                              *it, "ZORHost", sizeof(Self));
  for (++it; it != lateTypes.end(); ++it) meta->SetExtensionOf(*it);
  return meta;
}

// Expands to a bare list of names so that it can be spliced into a longer initializer list, as the
// mechanical feature extension does after its three container types. A type added here gains
// thickness, slave and mechanical feature support together.
#define ZOR_FEATURE_TYPES \
  "Pad", "ZORSolidImport", "Extrude", "Trim", "Wire", "Point", "Line", "TOVPlane", "AxisSystem"

// ----------------------------------------------------------------- thickness
class ZORThicknessDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORThicknessDefault>("ZORThicknessDefault", {ZOR_FEATURE_TYPES});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // A which of 1 picks the first thickness and its code; other values pick the second, which is
  // why the tie below can pass 3. The value is zeroed up front and filled only if the stored code
  // is a success: a fact with first 2.5 and a failing firstCode gives that code and 0.0.
  ZORResult Reading(int which, double& value) {
    value = 0.0;
    PartDesignFactsState* f = Facts();
    if (!f) return E_FAIL;
    auto it = f->thickness.find(ZORIdentityOf(this));
    if (it == f->thickness.end()) return E_FAIL;
    const ZORThicknessFact& t = it->second;
    ZORResult rc = which == 1 ? t.firstCode : t.secondCode;
    if (ZOR_SUCCEEDED(rc)) value = which == 1 ? t.first : t.second;
    return rc;
  }
};

template <class T>
class TIE_ZORITOVThickness : public ZORTie<ZORITOVThickness, T> {
 public:
  using ZORTie<ZORITOVThickness, T>::ZORTie;
  ZORResult GetFirstThickness(double& v) override { return this->Impl()->Reading(1, v); }
  ZORResult GetSecondThickness(double& v) override { return this->Impl()->Reading(3, v); }
};

// -------------------------------------------------------------- slave geometry
class ZORSlaveDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORSlaveDefault>("ZORSlaveDefault", {ZOR_FEATURE_TYPES});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // Looks up the master recorded for this object, null if there is none. The cast back from void
  // works because the setter stores the result of ZORIdentityOf. No reference is added here, so
  // the pointer is borrowed.
  ZORBaseUnknown* Master() {
    PartDesignFactsState* f = Facts();
    if (!f) return nullptr;
    auto it = f->masters.find(ZORIdentityOf(this));
    return it == f->masters.end() ? nullptr
                                  : const_cast<ZORBaseUnknown*>(
                                        static_cast<const ZORBaseUnknown*>(it->second));
  }
};

template <class T>
class TIE_ZORISlaveGeometry : public ZORTie<ZORISlaveGeometry, T> {
 public:
  using ZORTie<ZORISlaveGeometry, T>::ZORTie;
  // Being a slave is not stored separately: an object is one exactly while a master is recorded
  // for it.
  int IsSlave() override { return this->Impl()->Master() ? 1 : 0; }
  ZORBaseUnknown* GetMaster() override { return this->Impl()->Master(); }
};

// ---------------------------------------------------------- non-ordered sets
class ZORNonOrderedSetDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORNonOrderedSetDefault>("ZORNonOrderedSetDefault", {"HybridBody"});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
};

// A pure marker: the answer is constant, and what matters is that only HybridBody is given this
// extension, so other types do not get the interface from this row.
template <class T>
class TIE_ZORIMmiNonOrderedGeometricalSet : public ZORTie<ZORIMmiNonOrderedGeometricalSet, T> {
 public:
  using ZORTie<ZORIMmiNonOrderedGeometricalSet, T>::ZORTie;
  int IsNonOrderedSet() override { return 1; }
};

// --------------------------------------------------------------- descendants
class ZORDescendantsDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORDescendantsDefault>(
        "ZORDescendantsDefault", {"MechanicalTool", "HybridBody", "TOVTool", "MechanicalPart"});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // Depth-first walk that lists a child before its own descendants. A child that lacks the
  // interface is skipped but still descended into, so a match below a non-matching body is found.
  // The starting object itself is not tested.
  static void Walk(ZORModelObject* object, const char* iface, ZORListValZORBaseUnknown_var& out) {
    for (ZORModelObject* child : object->Children()) {
      void* p = nullptr;
      ZORBaseUnknown* base = static_cast<ZORBaseUnknown*>(child);
      if (ZOR_SUCCEEDED(base->QueryInterface(iface, &p)) && p) {
        out.Append(ZORBaseUnknown_var(base));
        base->Release();  // the query's reference; the list holds its own
      }
      Walk(child, iface, out);
    }
  }
  // Appends to the list without clearing it, so earlier entries stay. A null interface name or an
  // object that is not a model object leaves it unchanged.
  void GetAllChildren(const char* iface, ZORListValZORBaseUnknown_var& out) {
    ZORModelObject* model = ModelOf(this);
    if (!iface || !model) return;
    Walk(model, iface, out);
  }
  // ModelOf may give null here; ZORRemoveModelChild answers that with E_FAIL.
  ZORResult RemoveChild(ZORBaseUnknown* child) { return ZORRemoveModelChild(ModelOf(this), child); }
};

template <class T>
class TIE_ZORIDescendants : public ZORTie<ZORIDescendants, T> {
 public:
  using ZORTie<ZORIDescendants, T>::ZORTie;
  void GetAllChildren(const char* iface, ZORListValZORBaseUnknown_var& out) override {
    this->Impl()->GetAllChildren(iface, out);
  }
  ZORResult RemoveChild(ZORBaseUnknown* child) override { return this->Impl()->RemoveChild(child); }
};

// ------------------------------------------------------ mechanical features
class ZORMechanicalFeatureDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORMechanicalFeatureDefault>(
        "ZORMechanicalFeatureDefault", {"MechanicalTool", "HybridBody", "TOVTool", ZOR_FEATURE_TYPES});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // The cast goes through ZORIPrtPart to choose which base of the part is returned.
  // ZORPartObject::GetFeatContainer compares against a pointer made by the same route, so both
  // must change together.
  ZORBaseUnknown* Part() {
    ZORModelObject* model = ModelOf(this);
    ZORPartObject* part = model ? model->OwningPart() : nullptr;
    return part ? static_cast<ZORBaseUnknown*>(static_cast<ZORIPrtPart*>(part)) : nullptr;
  }
};

template <class T>
class TIE_ZORIMechanicalFeature : public ZORTie<ZORIMechanicalFeature, T> {
 public:
  using ZORTie<ZORIMechanicalFeature, T>::ZORTie;
  ZORBaseUnknown* GetPart() override { return this->Impl()->Part(); }
};

// -------------------------------------------------------------- view manager
class ZORViewManagerDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORViewManagerDefault>("ZORViewManagerDefault", {"MechanicalPart"});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // Succeeds in every case: without a session or a recorded label the caller gets a single space,
  // not an empty string.
  ZORResult Label(ZORUnicodeString& label) {
    label = ZORUnicodeString(" ");
    PartDesignFactsState* f = Facts();
    if (f) {
      auto it = f->viewLabels.find(ZORIdentityOf(this));
      if (it != f->viewLabels.end()) label = it->second;
    }
    return S_OK;
  }
};

template <class T>
class TIE_ZORIMfViewManager : public ZORTie<ZORIMfViewManager, T> {
 public:
  using ZORTie<ZORIMfViewManager, T>::ZORTie;
  ZORResult GetCurrentViewLabel(ZORUnicodeString& label) override { return this->Impl()->Label(label); }
};

// --------------------------------------------------------------- axis system
class ZORAxisSystemDefault : public ZORBaseUnknown {
 public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = Meta<ZORAxisSystemDefault>("ZORAxisSystemDefault", {"AxisSystem"});
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // Works for any model object whose measurable data has the Axis shape, not just driven features.
  // On failure the caller's axis is left as it was.
  ZORResult Axis(ZORMathAxis& axis) {
    ZORModelObject* model = ModelOf(this);
    if (!model) return E_FAIL;
    ZORMeasurableData d = model->Measurable();
    if (d.shape != ZORMeasurableData::Shape::Axis) return E_FAIL;
    axis = ZORMathAxis(d.origin, d.first, d.second, d.third);
    return S_OK;
  }
  // Only driven features own the twelve parameters. For other objects the handles are cleared
  // before failing, so the caller keeps no stale ones; a null array is accepted.
  ZORResult Parameters(ZORIMoxParm_var* twelve) {
    auto* driven = dynamic_cast<ZORDrivenFeatureObject*>(ModelOf(this));
    if (driven) return driven->Parameters(twelve);
    if (twelve)
      for (int i = 0; i < 12; ++i) twelve[i] = nullptr;
    return E_FAIL;
  }
};

template <class T>
class TIE_ZORIMf3DAxisSystem : public ZORTie<ZORIMf3DAxisSystem, T> {
 public:
  using ZORTie<ZORIMf3DAxisSystem, T>::ZORTie;
  ZORResult GetMathAxis(ZORMathAxis& axis) override { return this->Impl()->Axis(axis); }
  ZORResult GetParameters(ZORIMoxParm_var* twelve) override { return this->Impl()->Parameters(twelve); }
};

// Gives the dictionary one plain function per pairing of implementation and interface, which
// builds the tie on demand for the extended object.
template <class Tie, class Impl, class I>
ZORBaseUnknown* Factory(ZORBaseUnknown* extended) {
  return ZORMakeTie<Tie, Impl>(extended, Impl::MetaObject(), I::ClassName());
}

// The tie name is pasted from the interface name, so a tie class must be called TIE_ followed by
// exactly that name or the row will not compile.
#define ZOR_DEFAULT_ROW(Var, Impl, I)                                                       \
  ZORFillDictionary Var(Impl::MetaObject(), I::MetaObject(), Factory<TIE_##I<Impl>, Impl, I>, \
                        nullptr, ZORDefaultRowLevel)

// These rows are namespace-scope objects: their constructors do the registration during static
// initialization, with no explicit call. An extension without a row here would not be served by
// this table.
ZOR_DEFAULT_ROW(thicknessRow, ZORThicknessDefault, ZORITOVThickness);
ZOR_DEFAULT_ROW(slaveRow, ZORSlaveDefault, ZORISlaveGeometry);
ZOR_DEFAULT_ROW(nonOrderedRow, ZORNonOrderedSetDefault, ZORIMmiNonOrderedGeometricalSet);
ZOR_DEFAULT_ROW(descendantsRow, ZORDescendantsDefault, ZORIDescendants);
ZOR_DEFAULT_ROW(mechanicalRow, ZORMechanicalFeatureDefault, ZORIMechanicalFeature);
ZOR_DEFAULT_ROW(viewManagerRow, ZORViewManagerDefault, ZORIMfViewManager);
ZOR_DEFAULT_ROW(axisRow, ZORAxisSystemDefault, ZORIMf3DAxisSystem);

// Registers by construction like the rows above. The two declarations form a chain, TOVTool under
// ZORMfTovToolRequest under ZORFeature, so a tool also counts as a feature.
struct TovToolKind {
  TovToolKind() {
    ZORDeclareLateType("ZORMfTovToolRequest", "ZORFeature");
    ZORDeclareLateType("TOVTool", "ZORMfTovToolRequest");
  }
} tovToolKind;

}  // namespace

// A second call for the same object replaces its earlier fact. A null object or no current session
// makes the call a no-op.
void ZORSetThicknessFact(ZORBaseUnknown* object, const ZORThicknessFact& fact) {
  if (PartDesignFactsState* f = Facts(); f && object) f->thickness[ZORIdentityOf(object)] = fact;
}

// A null master removes the record, which turns the object back into a non-slave. Both sides are
// stored as identities, and no reference is taken on either.
void ZORSetSlaveFact(ZORBaseUnknown* slave, ZORBaseUnknown* master) {
  PartDesignFactsState* f = Facts();
  if (!f || !slave) return;
  if (master)
    f->masters[ZORIdentityOf(slave)] = ZORIdentityOf(master);
  else
    f->masters.erase(ZORIdentityOf(slave));
}

// Keyed by the part's identity, the same key Label uses when it is asked through the view manager.
void ZORSetViewLabelFact(ZORBaseUnknown* part, const ZORUnicodeString& label) {
  if (PartDesignFactsState* f = Facts(); f && part) f->viewLabels[ZORIdentityOf(part)] = label;
}
