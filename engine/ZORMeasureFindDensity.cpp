#include "ZORMeasureFindDensity.h"

#include <cmath>

#include "ZORQelPathUtilsIn.h"
#include "legacy/KELDOModel.h"
#include "partdesign/ZORIBodyRequest.h"
#include "partdesign/ZORIDensity.h"
#include "partdesign/ZORIPartRequest.h"
#include "path/ZORPathElement.h"
#include "product/ZORIProduct.h"
#include "product/ZORIProductInSession.h"

namespace {

constexpr int kSurfaceRequest = 2;
constexpr double kFound = 1e-27;
constexpr double kMixed = -1.0;
constexpr double kSurfaceFactor = 0.001; // kg/m³ to kg/m² of a 1 mm skin
constexpr double kLegacyFactor = 1000.0;

// The density of object's ZORIDensity (kg/m³), or false when it has none.
bool DensityOf(ZORBaseUnknown* object, double& density) {
  ZORIDensity_var source(object);
  if (!source) return false;
  density = 0.0;
  source->GetDensity(density);
  return true;
}

double ForRequest(double density, int itemType) {
  return itemType == kSurfaceRequest ? density * kSurfaceFactor : density;
}

// Keeps the first non-zero density in `common`; a different later one makes it
// mixed. Returns false once mixed (the walk stops).
bool Combine(double density, double& common) {
  if (density <= 0.0) return true;
  if (common == 0.0) {
    common = density;
    return true;
  }
  if (density != common) {
    common = kMixed;
    return false;
  }
  return true;
}

// The path without what lies below the leaf's father: a new path owned by the
// caller, or null when the leaf has no father (or the copy fails).
ZORPathElement* PathToFather(ZORPathElement* path, ZORBaseUnknown* leaf) {
  ZORPathElement* copy = path->Clone();
  if (!copy) return nullptr;
  // Position of the leaf from the top.
  int leafIndex = -1;
  copy->InitToTopElement();
  for (int i = 0; ZORBaseUnknown* element = copy->NextChildElement(); ++i)
    if (ZORIsSameObject(element, leaf)) leafIndex = i;
  if (leafIndex < 1) {
    copy->Release();
    return nullptr;
  }
  while (copy->GetSize() > leafIndex) {
    copy->InitToLeafElement();
    copy->RemoveElement(copy->NextFatherElement());
  }
  copy->InitToLeafElement();
  return copy;
}

} // namespace

int FindDensityOfPath(ZORPathElement* path, double* density, int itemType, int onlyShownArgument,
                      unsigned char descend) {
  if (!path || !density) return 0;
  *density = 0.0;
  ZORBaseUnknown* leaf = nullptr;
  ZORQelPathUtilsIn::GetLeafElement(path, leaf);
  path->InitToLeafElement();

  // A density served through the path's search object.
  void* found = nullptr;
  if (path->Search(ZORIDensity::ClassName(), &found) == S_OK && found) {
    ZORIDensity_var served(static_cast<ZORIDensity*>(found));
    served->Release(); // the reference of Search; `served` keeps its own
    double d = 0.0;
    served->GetDensity(d);
    d = ForRequest(d, itemType);
    *density = d;
    if (d > kFound) return 1;
  }
  if (!leaf) return 0;

  // The bodies of a part or the parts of a product.
  if (descend) {
    ZORIProduct_var product(leaf);
    ZORIPartRequest_var part(leaf);
    if (!!product)
      FindDensityOfProduct(product, density);
    else if (!!part)
      FindDensityOfBodies(part, density);
    if (*density == kMixed) return 1;
    *density = ForRequest(*density, itemType);
    if (*density > kFound) return 1;
  }

  // The product's geometry object, then the legacy model behind it.
  ZORIProductInSession_var inSession(leaf);
  if (!!inSession) {
    ZORBaseUnknown* shape = inSession->GetShapeObject();
    double d = 0.0;
    if (shape && DensityOf(shape, d)) {
      d = ForRequest(d, itemType);
      *density = d;
      if (d > kFound) return 1;
    }
    ZORImplementationKELDO_var legacy(shape);
    if (!!legacy && legacy->GetModel()) {
      double surface = 0.0, volume = 0.0;
      int error = 0;
      if (GetDensity(legacy->GetModel(), surface, volume, error) == 0 && error == 0) {
        d = itemType == kSurfaceRequest ? surface : volume;
        *density = d * kLegacyFactor;
        if (std::abs(d - 1.0) > kFound && d > kFound) return 1;
      }
    }
  }

  // The same questions for the leaf's father.
  ZORPathElement* fatherPath = PathToFather(path, leaf);
  if (!fatherPath) return 0;
  const int result = FindDensityOfPath(fatherPath, density, itemType, onlyShownArgument, 0);
  fatherPath->Release();
  return result;
}

int FindDensityOfBodies(ZORIPartRequest_var& part, double* density) {
  if (!part || !density) return 0;
  ZORListValZORBaseUnknown_var bodies;
  const ZORResult rc = part->GetAllBodies(ZORUnicodeString(" "), bodies);
  *density = 0.0;
  double d = 0.0;
  if (!ZOR_SUCCEEDED(rc) || bodies.Size() == 0) return 0;
  const bool onlyShown = ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1;
  int result = 0;
  for (int i = 1; i <= bodies.Size(); ++i) {
    ZORBaseUnknown_var entry = bodies[i];
    if (!!entry && !(onlyShown && ZORQelPathUtilsIn::IsItANoShowEntity(entry, 1))) {
      ZORIBodyRequest_var body(static_cast<ZORBaseUnknown*>(entry));
      if (!!body && DensityOf(body, d)) result = 1;
    }
    // An entry without density keeps the density of the one before it.
    if (*density == 0.0 && d > 0.0) *density = d;
    if (d > 0.0 && d != *density) {
      *density = kMixed;
      break;
    }
  }
  return result;
}

namespace {

// Combines the parts below product into `common`; false once mixed.
bool WalkProduct(ZORIProduct_var& product, double& common) {
  if (!product) return true;
  ZORIProductInSession_var inSession(static_cast<ZORIProduct*>(product));
  if (!!inSession) {
    ZORIPartRequest_var part(inSession->GetShapeObject());
    if (!!part) {
      double d = 0.0;
      FindDensityOfBodies(part, &d);
      if (d == kMixed) {
        common = kMixed;
        return false;
      }
      if (!Combine(d, common)) return false;
    }
  }
  ZORListValZORBaseUnknown_var* children = product->GetChildren(ZORIProduct::ClassName());
  if (!children) return true;
  bool goOn = true;
  for (int i = 1; goOn && i <= children->Size(); ++i) {
    ZORBaseUnknown_var entry = (*children)[i];
    ZORIProduct_var child(static_cast<ZORBaseUnknown*>(entry));
    ZORIProductInSession_var childInSession(static_cast<ZORBaseUnknown*>(entry));
    if (!childInSession) continue;
    ZORIPartRequest_var part(childInSession->GetShapeObject());
    if (!!part) {
      double d = 0.0;
      FindDensityOfBodies(part, &d);
      goOn = d == kMixed ? (common = kMixed, false) : Combine(d, common);
    } else if (!!child) {
      goOn = WalkProduct(child, common);
    }
  }
  delete children;
  return goOn;
}

} // namespace

int FindDensityOfProduct(ZORIProduct_var& product, double* density) {
  if (!product || !density) return 0;
  *density = 0.0;
  double common = 0.0;
  WalkProduct(product, common);
  *density = common;
  return 0;
}
