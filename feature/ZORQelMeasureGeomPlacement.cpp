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
#include "product/ZORDocument.h"
#include "product/ZORIDocRoots.h"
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

// Brings the placement parameters of the formulas that `part` made from the
// measure's parameters (`published`) to `toPart`; answers their count.
int RefreshPart(ZORBaseUnknown* part, const ZORMathTransformation& toPart,
                const std::vector<ZORBaseUnknown_var>& published) {
  // The formulas of the geometry creation in the part, looked for first: a
  // part without any is left at once.
  std::vector<ZORIMoxRelation_var> formulas;
  for (const ZORBaseUnknown_var& set : Children(part, "ZORIMoxParameterSet")) {
    ZORIMoxParameterSet_var named(set);
    if (!named || named->GetName() != ZORUnicodeString("Relations")) continue;
    for (const ZORBaseUnknown_var& entry : Children(set, "ZORBaseUnknown")) {
      ZORIMoxRelation_var relation(entry);
      if (!!relation && MadeByGeometryCreation(relation->GetName().ConvertToChar()))
        formulas.push_back(relation);
    }
  }
  if (formulas.empty()) return 0;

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

  const Placement placement(toPart);
  int refreshed = 0;
  for (ZORIMoxRelation_var& relation : formulas) {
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
  return refreshed;
}

// Every part placed below `product`, with the instance that places it and
// the number of times it is placed, by the part's identity.
struct PlacedPart {
  ZORBaseUnknown* part = nullptr;
  ZORIProduct* instance = nullptr;
  int count = 0;
};
void CollectPlacedParts(ZORIProduct* product, std::map<ZORBaseUnknown*, PlacedPart>& out,
                        int depth) {
  if (!product || depth > 64) return;
  ZORListValZORBaseUnknown_var* children = product->GetChildren("ZORIProduct");
  for (int i = 1; children && i <= children->Size(); ++i) {
    ZORIProduct_var child((*children)[i]);
    if (!child) continue;
    if (ZORBaseUnknown* part = child->GetPart(0)) {
      PlacedPart& placed = out[ZORIdentityOf(part)];
      placed.part = part;
      if (placed.count++ == 0) placed.instance = child;
    }
    CollectPlacedParts(child, out, depth + 1);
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
  for (int p = 0; p < count; ++p) {
    ZORBaseUnknown* part = nullptr;
    if (!paths[p] || ZOR_FAILED(ZORQelPathUtilsIn::IsPartInPathElement(paths[p], &part)) || !part ||
        !parts.insert(ZORIdentityOf(part)).second)
      continue;
    // A part of the measure's own document is in the measure's frame.
    ZORDocument* partDocument = DocumentOf(part);
    if (!partDocument || partDocument == measureDocument) continue;
    ZORMathTransformation toPart;
    if (ZOR_FAILED(ZORQelPathUtilsIn::GetTransformationToLeaf(paths[p]).Inverse(toPart))) continue;
    refreshed += RefreshPart(part, toPart, published);
  }

  // Geometry made from the measure in a part that its paths do not reach
  // (the part edited in context when it was made): a part placed once in the
  // measure's document follows its instance. A part placed more than once
  // does not tell which instance the geometry was made for, and is left.
  if (!measureDocument) return refreshed;
  ZORIDocRoots_var roots(static_cast<ZORBaseUnknown*>(measureDocument));
  if (!roots) return refreshed;
  std::map<ZORBaseUnknown*, PlacedPart> placed;
  ZORListValZORBaseUnknown_var* rootProducts = roots->GetRootProducts();
  for (int i = 1; rootProducts && i <= rootProducts->Size(); ++i) {
    ZORIProduct_var root((*rootProducts)[i]);
    CollectPlacedParts(root, placed, 0);
  }
  delete rootProducts;
  for (const auto& [identity, p] : placed) {
    if (p.count != 1 || parts.count(identity) || DocumentOf(p.part) == measureDocument) continue;
    ZORIProduct_var instance(p.instance);
    ZORPathElement* path = new ZORPathElement();
    ZORQelPathUtilsIn::GeneratePathElemFromProduct(instance, path);
    path->AddChildElement(p.part);
    ZORMathTransformation toPart;
    const bool inverted =
        ZOR_SUCCEEDED(ZORQelPathUtilsIn::GetTransformationToLeaf(path).Inverse(toPart));
    path->Release();
    if (inverted) refreshed += RefreshPart(p.part, toPart, published);
  }
  return refreshed;
}
