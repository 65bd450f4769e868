// Placement parameters of associative geometry in placed parts: brought to
// the current position of the part when its measure is rebuilt.
#include "ZORQelMeasureGeomPlacement.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORILinkableObject.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxRelation.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORLieServices.h"
#include "math/ZORMathTransformation.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProduct.h"

namespace {

// The formulas the geometry creation makes on a measure's parameters.
bool MadeByGeometryCreation(const std::string& name) {
  static const char* const kNames[] = {
      "Formula_PtX",  "Formula_PtY",  "Formula_PtZ",  "Formula_Pt1X", "Formula_Pt1Y",
      "Formula_Pt1Z", "Formula_Pt2X", "Formula_Pt2Y", "Formula_Pt2Z", "Formula_GX",
      "Formula_GY",   "Formula_GZ",   "Formula_A1X",  "Formula_A1Y",  "Formula_A1Z",
      "Formula_A2X",  "Formula_A2Y",  "Formula_A2Z",  "Formula_A3X",  "Formula_A3Y",
      "Formula_A3Z"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

ZORDocument* DocumentOf(ZORBaseUnknown* object) {
  ZORILinkableObject_var link(object);
  return !link ? nullptr : link->GetDocument();
}

// The children of `publisher` answering `type` (a new list, possibly empty).
std::vector<ZORBaseUnknown_var> Children(ZORBaseUnknown* publisher, const char* type) {
  std::vector<ZORBaseUnknown_var> out;
  ZORIParmPublisher_var p(publisher);
  if (!p) return out;
  ZORListValZORBaseUnknown_var* list = nullptr;
  if (p->GetDirectChildren(type, list) == S_OK && list)
    for (int i = 1; i <= list->Size(); ++i)
      out.push_back((*list)[i]);
  delete list;
  return out;
}

// The values the placement parameters take, by name (SI lengths).
struct Placement {
  const char* const names[12] = {"TransfoMaT1", "TransfoMaT2", "TransfoMaT3", "A11", "A12", "A13",
                                 "A21",         "A22",         "A23",         "A31", "A32", "A33"};
  double values[12];
  explicit Placement(const ZORMathTransformation& toPart) {
    const ZORMathVector v = toPart.GetVector();
    const double t[3] = {v.GetX(), v.GetY(), v.GetZ()};
    for (int i = 0; i < 3; ++i) {
      double si = t[i];
      double converted = 0.0;
      if (ZORQelMeasFeatServices::ConvertValueInMKS(t[i], "LENGTH", converted) == S_OK)
        si = converted;
      values[i] = si;
    }
    double coef[9];
    toPart.GetMatrix().GetCoef(coef);
    for (int i = 0; i < 9; ++i)
      values[3 + i] = coef[i];
  }
  // Valuates `parm` when it is one of the placement parameters and differs.
  void Apply(ZORIMoxParm* parm) const {
    const std::string name = parm->GetName().ConvertToChar();
    for (int i = 0; i < 12; ++i) {
      if (name != names[i]) continue;
      ZORIMoxValue_var value = parm->GetValue();
      if (!value || value->AsReal() != values[i]) parm->Valuate(values[i]);
      return;
    }
  }
};

// Brings the placement parameters of the formulas that carry the measure's
// `published` parameters into `part` to `toPart`; answers how many formulas
// read them.
int RefreshPart(ZORBaseUnknown* part, const ZORMathTransformation& toPart,
                const std::vector<ZORBaseUnknown_var>& published) {
  const Placement placement(toPart);

  // The measure's parameters as the part imported them.
  std::set<ZORBaseUnknown*> imported;
  ZORPathElement* partPath = new ZORPathElement();
  partPath->AddChildElement(part);
  for (const ZORBaseUnknown_var& source : published) {
    ZORIMoxParm_var parm(source);
    ZORIMoxParm_var in = ZORLieServices::IsAlreadyImportedFromZORPathElement(parm, partPath);
    if (!!in) imported.insert(ZORIdentityOf(in));
  }
  partPath->Release();
  if (imported.empty()) return 0;

  int refreshed = 0;
  for (const ZORBaseUnknown_var& set : Children(part, "ZORIMoxParameterSet")) {
    ZORIMoxParameterSet_var named(set);
    if (!named || named->GetName() != ZORUnicodeString("Relations")) continue;
    for (const ZORBaseUnknown_var& entry : Children(set, "ZORBaseUnknown")) {
      ZORIMoxRelation_var relation(entry);
      if (!relation || !MadeByGeometryCreation(relation->GetName().ConvertToChar())) continue;
      ZORListValZORBaseUnknown_var* inputs = relation->GetInputs();
      bool fromMeasure = false;
      for (int i = 1; inputs && i <= inputs->Size() && !fromMeasure; ++i)
        fromMeasure = imported.count(ZORIdentityOf((*inputs)[i])) > 0;
      for (int i = 1; fromMeasure && i <= inputs->Size(); ++i) {
        ZORIMoxParm_var input((*inputs)[i]);
        if (!!input) placement.Apply(input);
      }
      delete inputs;
      refreshed += fromMeasure ? 1 : 0;
    }
  }
  return refreshed;
}

// The paths from `path` (which ends at `product`) through the instances below
// it to each part they hold, by the part's identity.
void PartsBelow(ZORPathElement* path, ZORIProduct* product, int depth,
                std::map<ZORBaseUnknown*, std::vector<ZORPathElement_var>>& out) {
  if (!path || !product || depth > 64) return;
  ZORListValZORBaseUnknown_var* children = product->GetChildren("ZORIProduct");
  for (int i = 1; children && i <= children->Size(); ++i) {
    ZORIProduct_var child((*children)[i]);
    if (!child) continue;
    ZORPathElement* below = path->Clone();
    if (!below) continue;
    ZORPathElement_var held(below);
    below->Release();
    held->AddChildElement(child->GetImpl(0));
    if (ZORBaseUnknown* part = child->GetPart(0)) {
      ZORPathElement* toPart = held->Clone();
      if (toPart) {
        ZORPathElement_var kept(toPart);
        toPart->Release();
        kept->AddChildElement(part);
        out[ZORIdentityOf(part)].push_back(kept);
      }
    }
    PartsBelow(held, child, depth + 1, out);
  }
  delete children;
}

} // namespace

int ZORQelMeasureGeomPlacement::Refresh(ZORBaseUnknown* measure, ZORPathElement** paths,
                                        int count) {
  if (!measure || !paths) return 0;
  ZORDocument* measureDocument = DocumentOf(measure);
  const std::vector<ZORBaseUnknown_var> published = Children(measure, "ZORIMoxParm");
  if (published.empty()) return 0;
  int refreshed = 0;
  std::set<ZORBaseUnknown*> parts;
  // Parts below a measured product, by the paths that reach them.
  std::map<ZORBaseUnknown*, std::vector<ZORPathElement_var>> below;
  std::set<ZORBaseUnknown*> walked;
  for (int p = 0; p < count; ++p) {
    ZORBaseUnknown* part = nullptr;
    if (!paths[p]) continue;
    if (ZOR_FAILED(ZORQelPathUtilsIn::IsPartInPathElement(paths[p], &part)) || !part) {
      paths[p]->InitToLeafElement();
      ZORBaseUnknown* leaf = paths[p]->NextFatherElement();
      ZORIProduct_var product(leaf);
      if (!!product && walked.insert(ZORIdentityOf(leaf)).second)
        PartsBelow(paths[p], product, 0, below);
      continue;
    }
    if (!parts.insert(ZORIdentityOf(part)).second) continue;
    // A part of the measure's own document is in the measure's frame.
    ZORDocument* partDocument = DocumentOf(part);
    if (!partDocument || partDocument == measureDocument) continue;
    ZORMathTransformation toPart;
    if (ZOR_FAILED(ZORQelPathUtilsIn::GetTransformationToLeaf(paths[p]).Inverse(toPart))) continue;
    refreshed += RefreshPart(part, toPart, published);
  }
  // A part the measured products hold once follows its instance; a part held
  // several times gives no single frame and keeps its parameters.
  for (const auto& [identity, reaching] : below) {
    if (reaching.size() != 1 || parts.count(identity)) continue;
    ZORBaseUnknown* part = nullptr;
    if (ZOR_FAILED(ZORQelPathUtilsIn::IsPartInPathElement(reaching[0], &part)) || !part) continue;
    ZORDocument* partDocument = DocumentOf(part);
    if (!partDocument || partDocument == measureDocument) continue;
    ZORMathTransformation toPart;
    if (ZOR_FAILED(ZORQelPathUtilsIn::GetTransformationToLeaf(reaching[0]).Inverse(toPart)))
      continue;
    refreshed += RefreshPart(part, toPart, published);
  }
  return refreshed;
}
