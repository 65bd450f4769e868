// The knowledge factories of feature containers: a code extension of the
// measure container ("contmeasure") served by default rows for
// ZORIMoxParmFactory and ZORIMoxRelationFactory.
#include <string>
#include <vector>

#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxImportedParm.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "zhost/Inject.h"

namespace {

// Asks the fault injection whether the call at this point must fail. Fail and Null both count as a
// refusal; an injected Code does not and lets the call go on.
bool Refused(const char* point) {
  const zhost::Fault f = zhost::detail::Injected(point);
  return f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null;
}

// The handle has to take its reference before the creator's is released, or the count would reach
// zero and the new parameter would be destroyed here.
ZORIMoxParm_var Made(ZORMoxParmObject* parm) {
  ZORIMoxParm_var held(static_cast<ZORIMoxParm*>(parm));
  parm->Release(); // the creator's reference; the handle keeps its own
  return held;
}

// Goes through the identity because the interface pointer may belong to a tie rather than to the
// object itself. Gives null for an object of another class, which callers must check.
ZORMoxParmObject* AsParmObject(ZORBaseUnknown* object) {
  return dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(object));
}

// Makes parameters, formulas and ties for a measure container. The two tie classes below expose it
// as ZORIMoxParmFactory and ZORIMoxRelationFactory, and the dictionary rows at the end connect
// them. It has no data members: what it makes is held by the returned handle and, for a formula,
// also by the publisher it is appended to.
class ZORMoxParmFactoryExt : public ZORBaseUnknown {
public:
  // Made on first use, so the static rows below can call it while they are being initialized.
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("ZORMoxParmFactoryExt", ZORCodeExtension,
                               ZORBaseUnknown::MetaObject(), "contmeasure", "ZORHost",
                               sizeof(ZORMoxParmFactoryExt));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // A real has no type, so its text later shows the bare number with 6 decimals. The value is
  // stored without notifying, as a new parameter has no relations or watchers yet.
  ZORIMoxParm_var CreateReal(const ZORUnicodeString& name, double value) {
    if (Refused("parm.factory")) return nullptr;
    auto* p = new ZORMoxParmObject(name.ConvertToChar(), nullptr);
    p->SetStoredValue(value);
    return Made(p);
  }
  // The value is taken in SI units and stored unconverted; the magnitude matters when the text is
  // made. A null magnitude gives a null handle.
  ZORIMoxParm_var CreateDimension(const ZORMoxMagnitude* magnitude, const ZORUnicodeString& name,
                                  double valueSI) {
    if (!magnitude || Refused("parm.factory")) return nullptr;
    auto* p = new ZORMoxParmObject(name.ConvertToChar(), magnitude);
    p->SetStoredValue(valueSI);
    return Made(p);
  }
  // Stored as 1.0 or 0.0, so formulas can read it like a number. The type pointer is what later
  // makes its text "true" or "false".
  ZORIMoxParm_var CreateBoolean(const ZORUnicodeString& name, bool value) {
    if (Refused("parm.factory")) return nullptr;
    auto* p = new ZORMoxParmObject(name.ConvertToChar(), ZORParmDictionary::BooleanType());
    p->SetStoredValue(value ? 1.0 : 0.0);
    return Made(p);
  }
  // A coordinate is a plain LENGTH dimension. If the dictionary has no such magnitude, the null
  // check in CreateDimension answers with a null handle.
  ZORIMoxParm_var CreateCoordinate(const ZORUnicodeString& name, double valueSI) {
    return CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), name, valueSI);
  }
  // Builds a relation that computes output from inputs, where a1 in the body names the first
  // input, a2 the second. The two unnamed strings are ignored. The handle is cleared first, so it
  // stays null on E_FAIL. A null input list means a formula of constants, such as "2*3".
  ZORResult CreateFormula(const ZORUnicodeString& name, const ZORUnicodeString&,
                          const ZORUnicodeString&, ZORIMoxParm* output,
                          ZORListValZORBaseUnknown_var* inputs, const ZORUnicodeString& body,
                          ZORBaseUnknown* publisher, ZORMox::Boolean active,
                          ZORIMoxRelation_var& formula) {
    formula = nullptr;
    if (Refused("parm.factory")) return E_FAIL;
    ZORMoxParmObject* out = AsParmObject(output);
    std::vector<ZORMoxParmObject*> ins;
    if (inputs) {
      for (int i = 1; i <= inputs->Size(); ++i) {
        ZORMoxParmObject* in = AsParmObject((*inputs)[i]);
        // One input that is not a parameter object refuses the whole formula, since leaving it out
        // would shift the numbers of the inputs after it.
        if (!in) return E_FAIL;
        ins.push_back(in);
      }
    }
    ZORMoxRelationObject* relation =
        ZORMoxRelationObject::Make(name.ConvertToChar(), out, ins, body.ConvertToChar());
    // Make refuses a missing output as well as a body that does not parse.
    if (!relation) return E_FAIL;
    formula = static_cast<ZORIMoxRelation*>(relation);
    relation->Release();
    // Publishing is optional: a publisher without ZORIParmPublisher is passed over and the formula
    // still succeeds.
    if (publisher) {
      ZORIParmPublisher_var pub(publisher);
      if (!!pub) pub->Append(relation);
    }
    // Comes last because activating evaluates at once and writes the output; a ZORError raised
    // there reaches the caller with the relation already published.
    if (active == ZORMox::True) formula->Activate(ZORMox::True);
    return S_OK;
  }

  // Makes target follow source through the formula "a1", and activates it, so target takes the
  // source's value before the handle is returned.
  ZORIMoxRelation_var CreateTie(ZORIMoxParm* target, ZORIMoxParm* source) {
    if (Refused("relation.factory")) return nullptr;
    ZORMoxParmObject* out = AsParmObject(target);
    ZORMoxParmObject* in = AsParmObject(source);
    // A parameter tied to itself would set off its own relation while that is still evaluating,
    // which ends in an "update cycle" error.
    if (!out || !in || out == in) return nullptr;
    ZORMoxRelationObject* relation = ZORMoxRelationObject::Make("Tie", out, {in}, "a1");
    if (!relation) return nullptr;
    ZORIMoxRelation_var held(static_cast<ZORIMoxRelation*>(relation));
    relation->Release();
    held->Activate(ZORMox::True);
    return held;
  }

  ZORIMoxParm_var Import(ZORIMoxParm* source) { return ZORMoxImportParameter(source); }

  ~ZORMoxParmFactoryExt() override = default;
};

// Passes interface calls on to the extension. Import drops its two integer arguments here.
class TIE_ZORIMoxParmFactory : public ZORTie<ZORIMoxParmFactory, ZORMoxParmFactoryExt> {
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
    return Impl()->CreateCoordinate(name, valueSI);
  }
  ZORResult CreateFormula(const ZORUnicodeString& name, const ZORUnicodeString& comment,
                          const ZORUnicodeString& reserved, ZORIMoxParm* output,
                          ZORListValZORBaseUnknown_var* inputs, const ZORUnicodeString& body,
                          ZORBaseUnknown* publisher, ZORMox::Boolean active,
                          ZORIMoxRelation_var& formula) override {
    return Impl()->CreateFormula(name, comment, reserved, output, inputs, body, publisher, active,
                                 formula);
  }
  ZORIMoxParm_var Import(ZORIMoxParm* source, int, int) override { return Impl()->Import(source); }
};

class TIE_ZORIMoxRelationFactory : public ZORTie<ZORIMoxRelationFactory, ZORMoxParmFactoryExt> {
public:
  using ZORTie::ZORTie;
  ZORIMoxRelation_var CreateTie(ZORIMoxParm* target, ZORIMoxParm* source) override {
    return Impl()->CreateTie(target, source);
  }
};

// The row below calls this to wrap the extension of a container in its parameter interface.
ZORBaseUnknown* MakeParmFactory(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIMoxParmFactory, ZORMoxParmFactoryExt>(
      extended, ZORMoxParmFactoryExt::MetaObject(), ZORIMoxParmFactory::ClassName());
}
ZORBaseUnknown* MakeRelationFactory(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIMoxRelationFactory, ZORMoxParmFactoryExt>(
      extended, ZORMoxParmFactoryExt::MetaObject(), ZORIMoxRelationFactory::ClassName());
}

// Process lifetime, like the other rows of the stand-in.
const ZORFillDictionary* const kParmRow =
    new ZORFillDictionary(ZORMoxParmFactoryExt::MetaObject(), ZORIMoxParmFactory::MetaObject(),
                          &MakeParmFactory, nullptr, ZORDefaultRowLevel);
// Both rows name the same extension class as implementation; they differ in the interface and the
// function that makes the tie.
const ZORFillDictionary* const kRelationRow = new ZORFillDictionary(
    ZORMoxParmFactoryExt::MetaObject(), ZORIMoxRelationFactory::MetaObject(),
    &MakeRelationFactory, nullptr, ZORDefaultRowLevel);

} // namespace
