// Associative geometry of the geometry creation: coordinate parameters of the
// part tied to the measure's published parameters, directly when the
// measure's frame is the part's, else through formulas that apply the stored
// transformation.
#include <string>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureGeomCreation.h"
#include "ZORQelMessages.h"
#include "knowledge/ZOREditorContext.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxParmServices.h"
#include "object/ZORError.h"
#include "partdesign/ZORIMmiContextualManager.h"
#include "partdesign/ZORITOVProceduralView.h"
#include "system/ZORGetEnv.h"

namespace {

// The three coordinate parameters "X", "Y", "Z" of one point (value 0).
struct Coordinates {
  ZORIMoxParm_var xyz[3];
  bool Complete() const { return !!xyz[0] && !!xyz[1] && !!xyz[2]; }
};

Coordinates MakeCoordinates(ZORIMoxParmFactory* factory) {
  Coordinates c;
  const char* const names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) c.xyz[i] = factory->CreateCoordinate(ZORUnicodeString(names[i]), 0.0);
  return c;
}

bool FixAxisSystemSet() { return ZORGetEnv("RDK_FIX_AXIS_SYSTEM") != nullptr; }

void MarkFixed(Coordinates& c) {
  for (ZORIMoxParm_var& p : c.xyz)
    if (!!p) {
      p->SetIntMarking(0, 1);
      p->SetBooleanMarking(0, ZORMox::True);
    }
}

void AddExternal(ZORIParmPublisher* part, ZORIMoxParm* parm) {
  if (parm) ZOREditorContext(part).AddToCurrentExternalParamSet(parm);
}

// "TransfoMaT1".."TransfoMaT3" from the translation (a length converted into
// SI; a failed conversion keeps the value), appended to the inputs, added
// to the external parameter set and marked.
void MakeTranslation(ZORIMoxParmFactory* factory, ZORIParmPublisher* part,
                     const ZORMathTransformation& t, ZORListValZORBaseUnknown_var& inputs) {
  const ZORMathVector v = t.GetVector();
  const double components[3] = {v.GetX(), v.GetY(), v.GetZ()};
  const char* const names[3] = {"TransfoMaT1", "TransfoMaT2", "TransfoMaT3"};
  for (int i = 0; i < 3; ++i) {
    double value = components[i];
    double converted = 0.0;
    if (ZORQelMeasFeatServices::ConvertValueInMKS(value, "LENGTH", converted) == S_OK)
      value = converted;
    ZORIMoxParm_var parm = factory->CreateReal(ZORUnicodeString(names[i]), value);
    if (!parm) continue;
    inputs.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(parm)));
    AddExternal(part, parm);
    parm->SetBooleanMarking(0, ZORMox::True);
  }
}

// "A11".."A33" from the matrix, row by row, appended to the inputs; added to
// the external parameter set when `external`.
void MakeMatrix(ZORIMoxParmFactory* factory, ZORIParmPublisher* part, const double coef[9],
                bool external, ZORListValZORBaseUnknown_var& inputs) {
  const char* const names[9] = {"A11", "A12", "A13", "A21", "A22", "A23", "A31", "A32", "A33"};
  for (int i = 0; i < 9; ++i) {
    ZORIMoxParm_var parm = factory->CreateReal(ZORUnicodeString(names[i]), coef[i]);
    if (!parm) continue;
    inputs.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(parm)));
    if (external) AddExternal(part, parm);
  }
}

// Three formulas for X, Y, Z: made inactive, then activated, then put in the
// current relation set, each step for the three in turn.
void MakeFormulas(ZORIMoxParmFactory* factory, const char* const names[3], Coordinates& c,
                  ZORListValZORBaseUnknown_var& inputs, const char* const bodies[3]) {
  ZORIMoxRelation_var formulas[3];
  for (int i = 0; i < 3; ++i)
    factory->CreateFormula(ZORUnicodeString(names[i]), ZORUnicodeString(""), ZORUnicodeString(""),
                           c.xyz[i], &inputs, ZORUnicodeString(bodies[i]), nullptr, ZORMox::False,
                           formulas[i]);
  for (ZORIMoxRelation_var& f : formulas)
    if (!!f) f->Activate(ZORMox::True);
  for (ZORIMoxRelation_var& f : formulas)
    if (!!f) ZORMoxParmServices::AddToCurrentRelationSet(f, nullptr);
}

// X, Y, Z tied to sources first..first+2 of the list of features.
void TieCoordinates(ZORIMoxRelationFactory* relations, Coordinates& c,
                    ZORListValZORISpecObject_var& sources, int first) {
  for (int i = 0; i < 3; ++i) {
    ZORIMoxParm_var source(sources[first + i]);
    relations->CreateTie(c.xyz[i], source);
  }
}

const char* const kPointFormulas[3] = {"Formula_PtX", "Formula_PtY", "Formula_PtZ"};
const char* const kPointFull[3] = {"(a1*a7  + a2*a8  + a3*a9)+a4", "(a1*a10 + a2*a11 + a3*a12)+a5",
                                   "(a1*a13 + a2*a14 + a3*a15)+a6"};
const char* const kPointSimple[3] = {"a1+a4", "a2+a5", "a3+a6"};

const char* const kLine1Formulas[3] = {"Formula_Pt1X", "Formula_Pt1Y", "Formula_Pt1Z"};
const char* const kLine1Full[3] = {"(a1*a10 + a2*a11 + a3*a12)+a7", "(a1*a13 + a2*a14 + a3*a15)+a8",
                                   "(a1*a16 + a2*a17 + a3*a18)+a9"};
const char* const kLine1Simple[3] = {"a1+a7", "a2+a8", "a3+a9"};
const char* const kLine2Formulas[3] = {"Formula_Pt2X", "Formula_Pt2Y", "Formula_Pt2Z"};
const char* const kLine2Full[3] = {"(a4*a10 + a5*a11 + a6*a12)+a7", "(a4*a13 + a5*a14 + a6*a15)+a8",
                                   "(a4*a16 + a5*a17 + a6*a18)+a9"};
const char* const kLine2Simple[3] = {"a4+a7", "a5+a8", "a6+a9"};

const char* const kAxisFormulas[3] = {"Formula_GX", "Formula_GY", "Formula_GZ"};
// Direction k of the axis system: its three components from the measure's
// axis (a1..a3) and the matrix "A11".."A33" (a4..a12), row by row.
const char* const kDirectionFormulas[3][3] = {{"Formula_A1X", "Formula_A1Y", "Formula_A1Z"},
                                              {"Formula_A2X", "Formula_A2Y", "Formula_A2Z"},
                                              {"Formula_A3X", "Formula_A3Y", "Formula_A3Z"}};
const char* const kDirectionBodies[3] = {"a1*a4 + a2*a5 + a3*a6", "a1*a7 + a2*a8 + a3*a9",
                                         "a1*a10 + a2*a11 + a3*a12"};

ZORListValZORUnicodeString NameList(std::initializer_list<const char*> names) {
  ZORListValZORUnicodeString list;
  for (const char* n : names) list.Append(ZORUnicodeString(n));
  return list;
}

}  // namespace

// ---------------------------------------------------------------- point
ZORISpecObject_var ZORQelMeasureGeomCreation::AssociativePoint(ZORListValZORUnicodeString& names) {
  const ZORMath3x3Matrix matrix = _Transformation.GetMatrix();
  double angle = 0.0;
  ZORMathLine line;
  const bool rotation = _Transformation.IsRotation(angle, line, 0.0) != 0;
  // A placed part gets the placement parameters and the full formulas even
  // where its placement is now a shift or nothing: a later move may turn it,
  // and the rebuild brings those parameters to the new placement.
  const bool placed = PartPlacedByTheMeasure();
  const bool identity = _Transformation.IsIdentity() != 0 && !placed;
  const bool full = !matrix.IsScaling() || rotation || placed;

  // In the part's own frame the sources are tied as features; otherwise they
  // open the formula inputs.
  ZORListValZORISpecObject_var sources;
  ZORListValZORBaseUnknown_var inputs;
  const ZORResult found =
      identity ? GetMOXParamFromFeature(names, sources) : GetMOXParamFromFeature(names, inputs);
  if (found != S_OK || names.Size() != 3 || (identity ? sources.Size() : inputs.Size()) != 3)
    return nullptr;
  ZORIMoxParmFactory_var factory(PartContainer());
  if (!factory) return nullptr;
  ZORIParmPublisher_var part(_Part);

  Coordinates c = MakeCoordinates(factory);
  if (!identity) {
    MakeTranslation(factory, part, _Transformation, inputs);
    double coef[9];
    matrix.GetCoef(coef);
    if (full) MakeMatrix(factory, part, coef, true, inputs);
    if (FixAxisSystemSet()) MarkFixed(c);
  }
  // The relation factory and the coordinates are checked before the point
  // is made, so that a failure leaves no point behind.
  ZORIMoxRelationFactory_var relations(PartContainer());
  if (!relations || !c.Complete()) return nullptr;
  ZORITOVPoint_var point = _ShapeDesignFactory->CreatePoint(c.xyz[0], c.xyz[1], c.xyz[2]);
  if (!point) return nullptr;
  if (!identity)
    MakeFormulas(factory, kPointFormulas, c, inputs, full ? kPointFull : kPointSimple);
  else
    TieCoordinates(relations, c, sources, 1);
  return ZORISpecObject_var(point);
}

// ---------------------------------------------------------------- line
ZORISpecObject_var ZORQelMeasureGeomCreation::AssociativeLine(ZORMeasDistType type) {
  ZORListValZORUnicodeString names =
      type == ZORMeasDistMaximum
          ? NameList({"PtMax1x", "PtMax1y", "PtMax1z", "PtMax2x", "PtMax2y", "PtMax2z"})
          : NameList({"Pt1x", "Pt1y", "Pt1z", "Pt2x", "Pt2y", "Pt2z"});
  const ZORMath3x3Matrix matrix = _Transformation.GetMatrix();
  // As for a point: full formulas in a placed part.
  const bool placed = PartPlacedByTheMeasure();
  const bool identity = _Transformation.IsIdentity() != 0 && !placed;
  const bool full = !matrix.IsScaling() || placed;

  ZORListValZORISpecObject_var sources;
  ZORListValZORBaseUnknown_var inputs;
  const ZORResult found =
      identity ? GetMOXParamFromFeature(names, sources) : GetMOXParamFromFeature(names, inputs);
  if (found != S_OK || (identity ? sources.Size() : inputs.Size()) != 6) return nullptr;
  ZORIMoxParmFactory_var factory(PartContainer());
  if (!factory) return nullptr;
  ZORIParmPublisher_var part(_Part);
  ZORIMoxRelationFactory_var relations(PartContainer());
  const bool fix = !identity && FixAxisSystemSet();

  // First point; its translation and matrix parameters serve both points.
  Coordinates first = MakeCoordinates(factory);
  if (!identity) {
    MakeTranslation(factory, part, _Transformation, inputs);
    double coef[9];
    matrix.GetCoef(coef);
    if (full) MakeMatrix(factory, part, coef, false, inputs);
    if (fix) MarkFixed(first);
  }
  ZORITOVPoint_var p1;
  if (!!relations && first.Complete()) {
    p1 = _ShapeDesignFactory->CreatePoint(first.xyz[0], first.xyz[1], first.xyz[2]);
    if (!!p1) {
      if (!identity)
        MakeFormulas(factory, kLine1Formulas, first, inputs, full ? kLine1Full : kLine1Simple);
      else
        TieCoordinates(relations, first, sources, 1);
    }
  }
  auto insertSupport = [&](ZORITOVPoint_var& p) {
    ZORISpecObject_var feature(p);
    ZORITOVProceduralView_var view(feature);
    if (!!view) view->InsertInProceduralView(ZORIDescendants_var(), 1, ZORISpecObject_var());
    ZORIMmiContextualManager_var contextual(feature);
    if (!!contextual) contextual->SetContextualMode(1);
    if (!!feature) _SupportPoints.Append(feature);
  };
  if (!!p1) insertSupport(p1);

  // Second point, on the same inputs.
  Coordinates second = MakeCoordinates(factory);
  if (fix) MarkFixed(second);
  ZORITOVPoint_var p2;
  if (!!relations && second.Complete()) {
    p2 = _ShapeDesignFactory->CreatePoint(second.xyz[0], second.xyz[1], second.xyz[2]);
    if (!!p2) {
      if (!identity)
        MakeFormulas(factory, kLine2Formulas, second, inputs, full ? kLine2Full : kLine2Simple);
      else
        TieCoordinates(relations, second, sources, 4);
      insertSupport(p2);
    }
  }
  if (!p1 || !p2) return nullptr;
  ZORISpecObject_var made;
  try {
    ZORITOVLine_var l = _ShapeDesignFactory->CreateLine(p1, p2, nullptr);
    made = ZORISpecObject_var(l);
  } catch (ZORError& error) {
    error.Flush();
  }
  return made;
}

// ---------------------------------------------------------------- axis system
ZORResult ZORQelMeasureGeomCreation::AssociativeAxisSystem(ZORMathAxis& axis) {
  ZORListValZORUnicodeString centreNames = NameList({"Gx", "Gy", "Gz"});
  ZORListValZORUnicodeString allNames = NameList(
      {"Gx", "Gy", "Gz", "A1x", "A1y", "A1z", "A2x", "A2y", "A2z", "A3x", "A3y", "A3z"});
  ZORListValZORBaseUnknown_var inputs;  // the centre first
  ZORListValZORISpecObject_var twelve;
  const ZORResult centreFound = GetMOXParamFromFeature(centreNames, inputs);
  const ZORResult allFound = GetMOXParamFromFeature(allNames, twelve);
  // As for a point: formulas and turned directions in a placed part.
  const bool placed = PartPlacedByTheMeasure();
  const bool identity = _Transformation.IsIdentity() != 0 && !placed;
  if (allFound != S_OK || twelve.Size() != 12 || (!identity && centreFound != S_OK)) return E_FAIL;

  ZORIMoxParm_var measureParms[12];
  for (int i = 0; i < 12; ++i)
    measureParms[i] = ZORIMoxParm_var(twelve[i + 1]);
  Coordinates centre; // "X", "Y", "Z": the centre carried into the part's frame
  ZORIMoxParm_var matrixParms[9];
  bool rotated = false;
  if (!identity) {
    const ZORMath3x3Matrix matrix = _Transformation.GetMatrix();
    const bool scaling = matrix.IsScaling() != 0 && !placed;
    ZORIMoxParmFactory_var factory(PartContainer());
    if (!!factory) {
      ZORIParmPublisher_var part(_Part);
      centre = MakeCoordinates(factory);
      for (ZORIMoxParm_var& p : centre.xyz)
        AddExternal(part, p);
      MakeTranslation(factory, part, _Transformation, inputs);
      double coef[9];
      matrix.GetCoef(coef);
      if (!scaling) {
        MakeMatrix(factory, part, coef, false, inputs);
        rotated = inputs.Size() == 15;
        for (int i = 0; rotated && i < 9; ++i)
          matrixParms[i] = ZORIMoxParm_var(inputs[7 + i]);
      }
    }
    ZORIMoxRelationFactory_var relations(PartContainer());
    if (!!relations && centre.Complete())
      MakeFormulas(factory, kAxisFormulas, centre, inputs, scaling ? kPointSimple : kPointFull);
  }

  ZORIMf3DAxisSystem_var made;
  if (ZOR_FAILED(_AxisSystemFactory->CreateAxisSystem(axis, made)) || !made) return E_FAIL;
  ZORIMoxParm_var axisParms[12];
  made->GetParameters(axisParms);

  ZORResult rc = E_FAIL;
  ZORIMoxRelationFactory_var relations(PartContainer());
  if (!!relations) {
    if (identity) {
      for (int i = 0; i < 12; ++i)
        relations->CreateTie(axisParms[i], measureParms[i]);
    } else {
      // The origin follows "X", "Y", "Z", so the centre carried into the
      // part's frame; the directions are turned by the placement's matrix
      // (a translation alone leaves them as the measure publishes them).
      for (int i = 0; i < 3; ++i)
        if (!!centre.xyz[i]) relations->CreateTie(axisParms[i], centre.xyz[i]);
      ZORIMoxParmFactory_var factory(PartContainer());
      for (int k = 0; k < 3; ++k) {
        if (!rotated || !factory) {
          for (int i = 3 * k + 3; i < 3 * k + 6; ++i)
            relations->CreateTie(axisParms[i], measureParms[i]);
          continue;
        }
        ZORListValZORBaseUnknown_var directionInputs;
        for (int i = 3 * k + 3; i < 3 * k + 6; ++i)
          directionInputs.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(measureParms[i])));
        for (ZORIMoxParm_var& a : matrixParms)
          directionInputs.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(a)));
        Coordinates direction;
        for (int i = 0; i < 3; ++i)
          direction.xyz[i] = axisParms[3 * k + 3 + i];
        MakeFormulas(factory, kDirectionFormulas[k], direction, directionInputs, kDirectionBodies);
      }
    }
    rc = S_OK;
  }

  // Listed before the update, so that a failed update can still be undone.
  ZORISpecObject_var feature(made);
  if (!feature) return rc;
  feature->PreUpdate(nullptr);
  _CreatedFeatures.Append(feature);
  try {
    feature->Update(nullptr);
  } catch (ZORError& error) {
    error.Flush();
    QEL_DlgNotify(ZORString("ZORDlgMeasureGeometryCreation"), ZORString("Information"),
                  ZORString("GeomCreationUpdateCycle"), 0x10000000ULL);
  }
  return rc;
}
