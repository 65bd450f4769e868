// Geometry creation from the results of inertia measures: the life cycle of
// the creator, the geometrical set, plain points, lines and axis systems, the
// lookup of the measure's parameters, the insertion of new features into the
// part and the deletion of what was created.
#include "ZORQelMeasureGeomCreation.h"

#include <string>

#include "ZORQelMessages.h"
#include "ZORQelRegistration.h"
#include "feature/ZORILinkableObject.h"
#include "knowledge/ZOREditorContext.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORLieServices.h"
#include "object/ZORError.h"
#include "partdesign/ZORIGeometricalSets.h"
#include "partdesign/ZORIMechanicalRootFactory.h"
#include "partdesign/ZORIPrtContainer.h"
#include "partdesign/ZORIPrtManagement.h"
#include "partdesign/ZORITOVProceduralView.h"
#include "path/ZORPathElement.h"
#include "visu/ZORIRedrawEvent.h"

namespace {

ZOR_QEL_TRACE(geomCreationTrace);

constexpr const char* kCatalog = "ZORDlgMeasureGeometryCreation";
constexpr unsigned long long kInformationStyle = 0x10000000ULL;

// Shows an information message whose text is looked up by key in the catalog above; `textKey` must
// therefore be a key, not the text itself.
void Notify(const char* textKey) {
  QEL_DlgNotify(ZORString(kCatalog), ZORString("Information"), ZORString(textKey),
                kInformationStyle);
}

// The order x, y, z matters: the parameter lookup returns its results in the order of the names.
ZORListValZORUnicodeString Names(const char* x, const char* y, const char* z) {
  ZORListValZORUnicodeString names;
  names.Append(ZORUnicodeString(x));
  names.Append(ZORUnicodeString(y));
  names.Append(ZORUnicodeString(z));
  return names;
}

// A parameter answers to a name when its own name is the name or holds a
// backslash followed by it. An empty name answers to nothing.
bool Answers(ZORIMoxParm* parm, const std::string& name) {
  if (name.empty()) return false;
  const std::string own = parm->GetName().ConvertToChar();
  // A name such as "Inertia.1\Gx" answers to "Gx" because "\Gx" occurs in it. "IGx" does not, as
  // no backslash stands before the name.
  return own == name || own.find("\\" + name) != std::string::npos;
}

ZORISpecObject_var CurrentFeatureOf(ZORIPrtPart* part) {
  return part ? ZORISpecObject_var(part->GetCurrentFeature()) : ZORISpecObject_var();
}

// Takes `feature` out of its father's children; false when it has no father
// that offers the removal.
bool RemoveFromFather(ZORISpecObject* feature) {
  if (!feature) return false;
  ZORISpecObject* father = feature->GetFather();
  if (!father) return false;
  bool removed = false;
  {
    // The inner block ends the descendants handle before the father's reference is given back
    // below.
    ZORIDescendants_var descendants(father);
    if (!!descendants) removed = descendants->RemoveChild(feature) == S_OK;
  }
  father->Release();
  return removed;
}

}  // namespace

// ---------------------------------------------------------------- life cycle
ZORQelMeasureGeomCreation::ZORQelMeasureGeomCreation(ZORISpecObject_var& measure,
                                                     ZORIPrtPart_var& part)
    : _Measure(measure), _Part(part) {
  Init();
}

// Without measure, part and factories, the Create methods for points, lines and axis systems end
// in E_FAIL.
ZORQelMeasureGeomCreation::ZORQelMeasureGeomCreation() = default;

ZORQelMeasureGeomCreation::~ZORQelMeasureGeomCreation() {
  _GeometricalSetCreated = 0;
  // Gives back the reference that Init added, and only if it did. This must come before the handle
  // is cleared, since the part is reached through it.
  if (_PartReferenced && !!_Part) _Part->Release();
  _PartReferenced = 0;
  _Part = nullptr;
}

// Gets both factories from the part's feature container. Without a container the result is E_FAIL
// and the factories stay empty, but the part is still referenced.
ZORResult ZORQelMeasureGeomCreation::Init() {
  ZORResult rc = E_FAIL;
  ZORISpecObject_var part(_Part);
  if (!part) return rc;
  if (ZORBaseUnknown* container = part->GetFeatContainer()) {
    _ShapeDesignFactory = ZORITOVFactory_var(container);
    _AxisSystemFactory = ZORIMf3DAxisSystemFactory_var(container);
    // Saved before any geometrical set is made, because making one changes the current feature.
    // DeleteAllCreatedFeature later puts this one back.
    _SavedCurrentFeature = CurrentFeatureOf(_Part);
    rc = S_OK;
  }
  // This reference is held until the destructor; the flag beside it stands for exactly one, so
  // each AddRef here needs its own release.
  _Part->AddRef();
  _PartReferenced = 1;
  return rc;
}

ZORResult ZORQelMeasureGeomCreation::StoreTransformation(ZORMathTransformation transformation) {
  _Transformation = transformation;
  return S_OK;
}

ZORBaseUnknown* ZORQelMeasureGeomCreation::PartContainer() {
  ZORISpecObject_var part(_Part);
  return !part ? nullptr : part->GetFeatContainer();
}

bool ZORQelMeasureGeomCreation::PartPlacedByTheMeasure() {
  ZORILinkableObject_var measureLink(_Measure);
  ZORILinkableObject_var partLink(_Part);
  ZORDocument* measureDocument = !measureLink ? nullptr : measureLink->GetDocument();
  ZORDocument* partDocument = !partLink ? nullptr : partLink->GetDocument();
  // True only when both documents are known and differ. A missing link or document gives false,
  // the same answer as for a measure and a part in one document.
  return measureDocument && partDocument && measureDocument != partDocument;
}

// ---------------------------------------------------------------- geometrical sets
bool ZORQelMeasureGeomCreation::MakeGeometricalSet() {
  ZORISpecObject_var part(_Part);
  ZORBaseUnknown* container = PartContainer();
  if (!part || !container) return false;
  ZORIPrtContainer_var prt(container);
  if (!prt) return false;
  ZORIMechanicalRootFactory_var factory(container);
  if (!factory) return false;
  ZORBaseUnknown_var set;
  factory->CreateGeometricalSet(ZORUnicodeString(""), part, set, 0);
  if (!set) return false;
  _Part->SetCurrentFeature(set);
  _CreatedSets.Append(ZORISpecObject_var(set));
  return true;
}

ZORResult ZORQelMeasureGeomCreation::CreateGeometricalSet() {
  // One set per creator through this method: a second call gives E_FAIL. The flag is raised only
  // after success, so a failed attempt can be repeated.
  if (_GeometricalSetCreated) return E_FAIL;
  if (!MakeGeometricalSet()) return E_FAIL;
  _GeometricalSetCreated = 1;
  return S_OK;
}

// ---------------------------------------------------------------- points
ZORResult ZORQelMeasureGeomCreation::CreateCOG(unsigned char associative, ZORMathPoint& centre) {
  // Calls the helper directly, so each centre of gravity gets a set of its own whatever
  // CreateGeometricalSet did before. The result is not tested: when no set can be made, the point
  // is still attempted.
  MakeGeometricalSet();
  ZORListValZORUnicodeString names = Names("Gx", "Gy", "Gz");
  return CreatePoint(associative, centre, names);
}

ZORResult ZORQelMeasureGeomCreation::CreateMidPoint(unsigned char associative, ZORMathPoint& point) {
  ZORListValZORUnicodeString names = Names("", "", "");
  return CreatePoint(associative, point, names);
}

ZORResult ZORQelMeasureGeomCreation::CreatePoint1(unsigned char associative, ZORMathPoint& point,
                                                  ZORMeasDistType type) {
  // Only the maximum type selects the "PtMax" names; every other distance type uses "Pt1x" and its
  // neighbours. The choice matters for associative points alone, as a plain point takes its
  // coordinates from `point`.
  ZORListValZORUnicodeString names = type == ZORMeasDistMaximum
                                         ? Names("PtMax1x", "PtMax1y", "PtMax1z")
                                         : Names("Pt1x", "Pt1y", "Pt1z");
  return CreatePoint(associative, point, names);
}

ZORResult ZORQelMeasureGeomCreation::CreatePoint2(unsigned char associative, ZORMathPoint& point,
                                                  ZORMeasDistType type) {
  ZORListValZORUnicodeString names = type == ZORMeasDistMaximum
                                         ? Names("PtMax2x", "PtMax2y", "PtMax2z")
                                         : Names("Pt2x", "Pt2y", "Pt2z");
  return CreatePoint(associative, point, names);
}

ZORResult ZORQelMeasureGeomCreation::CreatePoint(unsigned char associative, ZORMathPoint& point,
                                                 ZORListValZORUnicodeString& names) {
  geomCreationTrace.Trace("   In  ZORQelMeasureGeomCreation::CreatePoint");
  if (!_Measure || !_ShapeDesignFactory) return E_FAIL;
  ZORISpecObject_var feature;
  // A plain point copies the coordinates and keeps no tie to the measure. An associative one is
  // built from the parameter names, and `point` is not read.
  if (!associative) {
    ZORITOVPoint_var made =
        _ShapeDesignFactory->CreatePoint(point.GetX(), point.GetY(), point.GetZ());
    feature = ZORISpecObject_var(made);
  } else {
    feature = AssociativePoint(names);
  }
  // A feature that could not be made arrives as an empty handle, and InsertNewFeature answers
  // E_FAIL for it.
  ZORResult rc = InsertNewFeature(feature, false);
  geomCreationTrace.Trace("   Out ZORQelMeasureGeomCreation::CreatePoint");
  return rc;
}

// Shared last step for new points and lines: insert into the part's view, record, hand to the
// part's management, then update. `listedBefore` says whether the feature is recorded before or
// after the insertion; lines pass true, points false.
ZORResult ZORQelMeasureGeomCreation::InsertNewFeature(ZORISpecObject_var& feature,
                                                      bool listedBefore) {
  ZORITOVProceduralView_var view(feature);
  if (!view) return E_FAIL;
  if (listedBefore) _CreatedFeatures.Append(feature);
  view->InsertInProceduralView(ZORIDescendants_var(), 1, ZORISpecObject_var());
  if (!listedBefore) _CreatedFeatures.Append(feature);
  ZORIPrtManagement_var management(_Part);
  if (!!management) management->ManageNewFeature(feature);
  feature->PreUpdate(nullptr);
  try {
    feature->Update(nullptr);
  } catch (ZORError& error) {
    // A failed update does not undo the creation. The user is told, the feature stays in the part
    // and in the record, and the result is still S_OK, so DeleteAllCreatedFeature can take it out
    // later.
    error.Flush();
    Notify("GeomCreationUpdateCycle");
  }
  return S_OK;
}

// ---------------------------------------------------------------- lines
ZORResult ZORQelMeasureGeomCreation::CreateLine(unsigned char associative, ZORMathPoint& first,
                                                ZORMathPoint& second, ZORMeasDistType type) {
  geomCreationTrace.Trace("   In  ZORQelMeasureGeomCreation::CreateLine");
  if (!_Measure || !_ShapeDesignFactory) return E_FAIL;
  // Points closer than 0.001 give a message and no line, yet S_OK, so callers cannot take S_OK as
  // proof of a new feature. For example, (0,0,0) and (0,0,0.0005) are refused, whereas a distance
  // of exactly 0.001 goes on.
  if (first.DistanceTo(second) < 0.001) {
    Notify("GeomCreationEqualPoints");
    return S_OK;
  }
  ZORISpecObject_var line;
  if (!associative) {
    try {
      const double a[3] = {first.GetX(), first.GetY(), first.GetZ()};
      const double b[3] = {second.GetX(), second.GetY(), second.GetZ()};
      ZORITOVLine_var made = _ShapeDesignFactory->CreateLine(a, b, ZORUnicodeString(""));
      line = ZORISpecObject_var(made);
    } catch (ZORError& error) {
      // The error is dropped and `line` stays empty, which turns into E_FAIL at the insertion
      // below.
      error.Flush();
    }
  } else {
    line = AssociativeLine(type);
  }
  ZORResult rc = InsertNewFeature(line, true);
  geomCreationTrace.Trace("   Out ZORQelMeasureGeomCreation::CreateLine");
  return rc;
}

// ---------------------------------------------------------------- axis systems
ZORResult ZORQelMeasureGeomCreation::CreateAxisSystem(unsigned char associative, ZORMathAxis& axis) {
  // Axis systems depend on their own factory, not on the one for points and lines. The plain one
  // is recorded for deletion here and does not pass through InsertNewFeature.
  if (!_AxisSystemFactory || !_Measure) return E_FAIL;
  if (associative) return AssociativeAxisSystem(axis);
  ZORIMf3DAxisSystem_var made;
  if (ZOR_FAILED(_AxisSystemFactory->CreateAxisSystem(axis, made)) || !made) return E_FAIL;
  _CreatedFeatures.Append(ZORISpecObject_var(made));
  return S_OK;
}

// ---------------------------------------------------------------- parameter lookup
ZORResult ZORQelMeasureGeomCreation::GetMOXParamFromFeature(ZORListValZORUnicodeString& names,
                                                            ZORListValZORBaseUnknown_var& found) {
  geomCreationTrace.Trace("   In  ZORQelMeasureGeomCreation::GetMOXParamFromFeature");
  ZORResult rc = E_FAIL;
  ZORIParmPublisher_var publisher(_Measure);
  if (!publisher) {
    geomCreationTrace.Trace("   Out ZORQelMeasureGeomCreation::GetMOXParamFromFeature");
    return E_FAIL;
  }
  ZORListValZORBaseUnknown_var* published = nullptr;
  publisher->GetDirectChildren("ZORIMoxParm", published);
  ZORListValZORBaseUnknown_var working;
  // Names form the outer loop, so matches follow the order of the names and not the order in which
  // the measure publishes them. Callers can rely on the first entry belonging to the first name.
  for (int n = 1; n <= names.Size(); ++n) {
    const std::string name = names[n].ConvertToChar();
    for (int i = 1; published && i <= published->Size(); ++i) {
      ZORIMoxParm_var parm((*published)[i]);
      if (!!parm && Answers(parm, name)) {
        working.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(parm)));
        rc = S_OK;
      }
    }
  }
  delete published;

  // The count has to agree: with three names and matches for "Gx" and "Gy" alone, 2 differs from 3
  // and the lookup fails. An empty name list fails as well, which also makes working[1] below
  // valid.
  if (names.Size() == 0 || working.Size() != names.Size()) {
    geomCreationTrace.Trace("   Out ZORQelMeasureGeomCreation::GetMOXParamFromFeature");
    return E_FAIL;
  }
  // The document of the first parameter stands for all of them, since one measure published them
  // all.
  ZORILinkableObject_var firstLink(working[1]);
  ZORILinkableObject_var partLink(_Part);
  ZORDocument* parmDocument = !firstLink ? nullptr : firstLink->GetDocument();
  ZORDocument* partDocument = !partLink ? nullptr : partLink->GetDocument();
  // Parameters of the part's own document are used directly. If either document is unknown, the
  // import branch is taken.
  if (parmDocument && partDocument && parmDocument == partDocument) {
    for (int i = 1; i <= working.Size(); ++i) found.Append(working[i]);
  } else {
    // Each parameter is imported into the part once, and then reused.
    ZORListValZORBaseUnknown_var imported;
    ZORIMoxParmFactory_var factory(PartContainer());
    ZORIParmPublisher_var partPublisher(_Part);
    // Without a factory the loop does not run, `imported` stays empty and the count test below
    // turns that into E_FAIL.
    for (int i = 1; i <= working.Size() && !!factory; ++i) {
      ZORIMoxParm_var source(working[i]);
      ZORPathElement* path = new ZORPathElement();
      // The path holds the part alone and serves as the place in which an earlier import of the
      // parameter is searched.
      path->AddChildElement(_Part);
      ZORIMoxParm_var parm = ZORLieServices::IsAlreadyImportedFromZORPathElement(source, path);
      if (!parm) {
        parm = factory->Import(source, 1, 0);
        // Only a fresh import is added to the part's external parameters; one found by the search
        // above is taken as it is.
        if (!!parm) ZOREditorContext(partPublisher).AddToCurrentExternalParamSet(parm);
      }
      path->Release();
      if (!!parm) imported.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(parm)));
    }
    // A parameter that could not be imported fails the whole lookup.
    if (imported.Size() == names.Size()) {
      for (int i = 1; i <= imported.Size(); ++i) found.Append(imported[i]);
    } else {
      rc = E_FAIL;
    }
  }
  geomCreationTrace.Trace("   Out ZORQelMeasureGeomCreation::GetMOXParamFromFeature");
  return rc;
}

// The same lookup, each parameter taken as a feature. A parameter that is
// no feature fails the lookup with the output list untouched.
ZORResult ZORQelMeasureGeomCreation::GetMOXParamFromFeature(ZORListValZORUnicodeString& names,
                                                            ZORListValZORISpecObject_var& found) {
  ZORListValZORBaseUnknown_var parameters;
  ZORResult rc = GetMOXParamFromFeature(names, parameters);
  if (rc != S_OK) return rc;
  ZORListValZORISpecObject_var features;
  for (int i = 1; i <= parameters.Size(); ++i) {
    ZORISpecObject_var feature(parameters[i]);
    if (!feature) return E_FAIL;
    features.Append(feature);
  }
  for (int i = 1; i <= features.Size(); ++i)
    found.Append(features[i]);
  return rc;
}

// ---------------------------------------------------------------- deletion
ZORResult ZORQelMeasureGeomCreation::DeleteAllCreatedFeature() {
  geomCreationTrace.Trace("   In  ZORQelMeasureGeomCreation::DeleteAllCreatedFeature");
  ZORIDescendants_var partDescendants(_Part);
  const bool anything =
      _CreatedFeatures.Size() + _SupportPoints.Size() + _CreatedSets.Size() > 0;
  if (!!partDescendants && anything) {
    // Every recorded feature leaves its own father, then the recorded sets
    // leave theirs; nothing else is touched.
    for (int i = 1; i <= _CreatedFeatures.Size(); ++i) RemoveFromFather(_CreatedFeatures[i]);
    for (int i = 1; i <= _SupportPoints.Size(); ++i) RemoveFromFather(_SupportPoints[i]);
    for (int i = 1; i <= _CreatedSets.Size(); ++i) RemoveFromFather(_CreatedSets[i]);
    // Restored last, because until now the current feature may be one of the sets just removed.
    // With nothing recorded this is not reached, and the current feature stays as it is.
    if (!!_SavedCurrentFeature) {
      _Part->SetCurrentFeature(_SavedCurrentFeature);
      ZORIRedrawEvent_var redraw(_SavedCurrentFeature);
      if (!!redraw) redraw->Redraw();
    }
  }
  geomCreationTrace.Trace("   Out ZORQelMeasureGeomCreation::DeleteAllCreatedFeature");
  return S_OK;
}
