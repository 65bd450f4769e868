// The exported exact-inertia services: array forms (one entry per item, SI)
// and single forms (one total, mm) for body requests, linkable objects,
// products and parts.
#include <memory>
#include <vector>

#include "ZORCollectMode.h"
#include "ZORExactInertia.h"
#include "ZORMeasureInertia.h"
#include "ZORMeasureInertiaAssembly.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORIAlias.h"
#include "object/ZORError.h"
#include "partdesign/ZORIDensity.h"
#include "partdesign/ZORIPartRequest.h"
#include "product/ZORIProductInSession.h"

namespace {

// A density at or below this counts as none: it neither replaces a collected density nor is
// divided out of the matrix.
constexpr double kFound = 1e-27;

struct Flags {
  int area = 0, volume = 0, center = 0, matrix = 0, mass = 0;
};

// Turns the requested outputs into computing flags. For ItemVolume with only the matrix requested,
// matrix and center become 1, center brings in volume, mass follows, and area stays 0. For
// ItemSurface the same request brings in area instead of volume. The added quantities are computed
// but reach no output, since each write also tests the caller's pointer.
Flags MakeFlags(ZORSiMeasureItemType type, bool a, bool v, bool c, bool m) {
  Flags f;
  if (type == ItemSurface || type == ItemVolume) {
    f.center = c || m;
    f.matrix = m;
    f.area = a || (type == ItemSurface && f.center);
    f.volume = v || (type == ItemVolume && f.center);
  } else {
    // Other types have no center or matrix: both flags, and so mass, stay 0 even when requested.
    // An array form then leaves those pointers null, and a single form does not write them at all.
    f.area = a;
    f.volume = v;
  }
  f.mass = f.center || f.matrix;
  return f;
}

// What a front end collects; everything still held is freed on every exit.
struct Collection {
  ZORListPtrZORBody* bodies = nullptr;
  ZORRawCollPV* placements = nullptr;
  int n = 0;
  // Bodies per item. The bodies of one item lie next to each other in the list, in item order, so
  // these counts alone tell where an item begins.
  std::vector<int> counts;
  std::vector<double> densities;
  std::vector<ZORUnicodeString> names;
  ZORRawColldouble thickness;
  int released = 0;  // bodies 1..released were already released
  Collection() = default;
  // The destructor frees raw pointers, so a copy would free them twice.
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;
  ~Collection() {
    if (bodies) {
      for (int i = released + 1; i <= bodies->Size(); ++i)
        if ((*bodies)[i]) (*bodies)[i]->Release();
      delete bodies;
    }
    if (placements) {
      for (int i = 1; i <= placements->Size(); ++i)
        delete static_cast<ZORMathTransformation*>((*placements)[i]);
      delete placements;
    }
  }
};

int BodyRequestFrontEnd(const ZORIBodyRequest_var& request, ZORSiMeasureItemType type,
                        int useDensity, double givenDensity, Collection& c) {
  // The list goes into c before it is filled, so a failed or throwing collection still frees what
  // it gathered.
  c.bodies = new ZORListPtrZORBody();
  int r = GetAllBodiesTopoInBody(request, type, c.bodies, 0, 0, &c.thickness);
  if (r != 1) return r;
  c.n = 1;
  c.counts.push_back(c.bodies->Size());
  ZORUnicodeString name("");
  GetAliasName(ZORBaseUnknown_var(request), name);
  c.names.push_back(name);
  double d = 0.0;
  SelectBodyDensity(ZORBaseUnknown_var(request), type, &d, useDensity, givenDensity);
  c.densities.push_back(d);
  return 1;
}

// The part front end; `owner` is the owner density O.
int PartFrontEnd(const ZORIPrtPart_var& part, ZORSiMeasureItemType type, int allBodies,
                 int useDensity, double owner, Collection& c) {
  ZORIPartRequest_var partRequest(part);
  if (!partRequest) return 0;
  ZORListValZORBaseUnknown_var list;
  const ZORUnicodeString label(" ");
  if (allBodies == 0) {
    ZORBaseUnknown_var main;
    if (!ZOR_SUCCEEDED(partRequest->GetMainBody(label, main))) return 0;
    if (main) list.Append(main);
  } else if (!ZOR_SUCCEEDED(partRequest->GetAllBodies(label, list))) {
    return 0;
  }
  if (list.Size() == 0) return 0;
  c.n = list.Size();
  c.bodies = new ZORListPtrZORBody();
  // Every entry gets its slot up front, because the loop below skips some of them. A skipped one
  // keeps count 0, density 1000 and an empty name, so later entries stay at their own index and
  // ArrayCore drops it for having no bodies.
  c.counts.assign(c.n, 0);
  c.densities.assign(c.n, 1000.0);
  c.names.assign(c.n, ZORUnicodeString(""));
  int result = 0;
  for (int i = 1; i <= c.n; ++i) {
    ZORBaseUnknown_var entry = list[i];
    ZORIBodyRequest_var request(entry);
    if (!request) continue;
    if (ZORQelPathUtilsIn::_MeasureWithOnlyShownElement == 1 &&
        ZORQelPathUtilsIn::IsItANoShowEntity(entry, 0))
      continue;
    // All requests append to one shared list, so an entry's share is the growth of the list: from
    // 3 to 5 bodies gives a count of 2.
    const int before = c.bodies->Size();
    const int r = GetAllBodiesTopoInBody(request, type, c.bodies, 0, 1, &c.thickness);
    c.counts[i - 1] = r == 1 ? c.bodies->Size() - before : 0;
    // One request that collects is enough for the part to succeed; the others merely count 0
    // bodies.
    if (r == 1) result = 1;
    double d = 0.0;
    SelectBodyDensity(entry, type, &d, useDensity, owner);
    c.densities[i - 1] = d;
    // A request without an alias has an empty name, not the previous one's.
    ZORUnicodeString name("");
    GetAliasName(entry, name);
    c.names[i - 1] = name;
  }
  return result;
}

int LinkableFrontEnd(const ZORILinkableObject_var& object, ZORSiMeasureItemType type,
                     int useDensity, Collection& c) {
  int* counts = nullptr;
  double* density = nullptr;
  ZORUnicodeString* name = nullptr;
  int r = GetAllBodiesTopoInLinkable(object, type, useDensity, &c.bodies, &c.placements, &c.n,
                                     &counts, &density, &name);
  // Only the first value of each is kept, so at most one item has bodies. Should n be larger,
  // ArrayCore finds no count for the further items and skips them.
  if (counts) c.counts.push_back(*counts);
  if (density) c.densities.push_back(*density);
  if (name) c.names.push_back(name[0]);
  delete counts;
  delete density;
  delete[] name;
  return r;
}

// Picks the density to hand on as owner: a positive density of the part itself wins over the
// owner's. With 1000 on the owner and 7800 on the part the answer is 7800; with 0 on the part it
// stays 1000.
double OwnerDensity(const ZORBaseUnknown_var& owner, const ZORBaseUnknown_var& part) {
  double o = GetDensity(owner, 1);
  const double own = GetDensity(part, 0);
  if (own > 0.0) o = own;
  return o;
}

// The shape object of a product as a linkable object (null when none).
ZORILinkableObject_var ShapeOf(const ZORIProduct_var& product, bool& hasSession) {
  ZORIProductInSession_var session(product);
  hasSession = static_cast<bool>(session);
  if (!session) return ZORILinkableObject_var();
  return ZORILinkableObject_var(ZORBaseUnknown_var(session->GetShapeObject()));
}

template <class T>
void NullIfGiven(T** p) {
  if (p) *p = nullptr;
}

// Steps 4 to 10 of the array forms, on what the front end collected.
int ArrayCore(int collected, Collection& c, ZORSiMeasureItemType type, const Flags& f, int& count,
              double** areas, double** volumes, ZORMathPoint** centers,
              ZORMath3x3Matrix** matrices, double** densities, ZORUnicodeString** names) {
  // A null body list, or missing densities or names, fails just like a collection that did not
  // answer 1; the area, volume, center and matrix outputs are optional. count is not written on
  // this path.
  if (collected != 1 || !c.bodies || !densities || !names) return 0;
  count = 0;
  const int n = c.n;
  // Arrays are sized for every collected item, though fewer may be filled, and those made with ()
  // start at zero. They come from new[] and pass to the caller; nothing here deletes them.
  if (f.area && areas) *areas = new double[n]();
  if (f.volume && volumes) *volumes = new double[n]();
  if (f.center && centers) *centers = new ZORMathPoint[n];
  if (f.matrix && matrices) *matrices = new ZORMath3x3Matrix[n];
  *densities = new double[n]();
  *names = new ZORUnicodeString[n];
  // Thickness is used only when every body has one; a partial list could not be matched to bodies
  // by index, so all bodies then get -1.0.
  const bool useThickness = GetCollectMode() == 1 && c.thickness.Size() == c.bodies->Size();
  // Nothing collected is a success with count 0, and the arrays exist all the same.
  if (c.bodies->Size() == 0) return 1;
  // j numbers the bodies from 1 and runs on across items, while written numbers the results. With
  // counts 2, 0, 1, item 0 takes bodies 1 and 2, item 1 is skipped and item 2 takes body 3; if all
  // compute, the results sit at 0 and 1 and count becomes 2.
  int j = 1, written = 0;
  for (int k = 0; k < n; ++k) {
    const int bodiesOfItem = k < static_cast<int>(c.counts.size()) ? c.counts[k] : 0;
    const double density = k < static_cast<int>(c.densities.size()) ? c.densities[k] : 1.0;
    ZORMeasureInertiaAssembly assembly;
    bool any = false;
    for (int b = 0; b < bodiesOfItem && j <= c.bodies->Size(); ++b, ++j) {
      const double thickness = useThickness ? c.thickness[j] : -1.0;
      auto* placement = c.placements && j <= c.placements->Size()
                            ? static_cast<ZORMathTransformation*>((*c.placements)[j])
                            : nullptr;
      ZORBody* body = (*c.bodies)[j];
      // Marked before the computation: from here this loop releases the body, in the handler or at
      // the end of the pass. Left unmarked, a throw would make the destructor release it a second
      // time.
      c.released = j;
      if (!body) continue;
      double a = 0, v = 0, ms = 0;
      ZORMathPoint g;
      ZORMath3x3Matrix m;
      int done = 0;
      try {
        done = ComputeBodyMassProperties(body, placement, density, type, f.area, f.volume,
                                         f.center, f.matrix, &a, &v, &g, &m, &ms, 1, thickness);
      } catch (ZORError&) {
        body->Release();
        throw;
      }
      if (done == 1) {
        auto* record = new ZORMeasureInertia();
        record->SetMeasureInertia(a, v, density, ms, g, m, type);
        assembly.AppendMeasureInertiaToList(record);
        any = true;
      }
      body->Release();
    }
    // An item without a single computed body gets no entry, so the results are packed and an index
    // in them can differ from the item's number.
    if (!any) continue;
    if (type == ItemSurface)
      assembly.ComputeSumInertia2D(ItemSurface, nullptr, f.area, f.mass, f.center, f.matrix, 0, 0);
    else if (type == ItemVolume)
      assembly.ComputeSumInertia3D(nullptr, f.area, f.volume, f.mass, f.center, f.matrix, 0, 0);
    const int i = written;
    if (f.volume && volumes && *volumes) (*volumes)[i] = assembly.GetVolume();
    if (f.area && areas && *areas) (*areas)[i] = assembly.GetArea();
    if (f.center && centers && *centers) (*centers)[i] = assembly.GetInertiaCenter();
    // The bodies were computed with the item's density, so the sum carries it as a factor.
    // Dividing gives the matrix for density 1: with density 1000, an entry of 50 is returned as
    // 0.05.
    if (f.matrix && matrices && *matrices) {
      // A density that is not usable leaves the (zero) matrix undivided.
      ZORMath3x3Matrix total = assembly.GetInertiaMatrix();
      (*matrices)[i] = density > kFound ? total / density : total;
    }
    if (f.mass && useThickness) AppendCollectedValue(assembly.GetMass());
    (*densities)[i] = density;
    (*names)[i] = k < static_cast<int>(c.names.size()) ? c.names[k] : ZORUnicodeString("");
    ++written;
  }
  // Set only here, so count is still 0 if a ZORError cuts the loop short.
  count = written;
  return 1;
}

// The shared frame of the array forms: null the given outputs, collect,
// compute; a host error gives 0.
template <class Collect>
int ArrayForm(ZORSiMeasureItemType type, int& count, double** areas, double** volumes,
              ZORMathPoint** centers, ZORMath3x3Matrix** matrices, double** densities,
              ZORUnicodeString** names, Collect collect) {
  const Flags f = MakeFlags(type, areas != nullptr, volumes != nullptr, centers != nullptr,
                            matrices != nullptr);
  // Every given output pointer starts null, wanted or not.
  NullIfGiven(areas);
  NullIfGiven(volumes);
  NullIfGiven(centers);
  NullIfGiven(matrices);
  NullIfGiven(densities);
  NullIfGiven(names);
  try {
    Collection c;
    const int collected = collect(c);
    return ArrayCore(collected, c, type, f, count, areas, volumes, centers, matrices, densities,
                     names);
  } catch (ZORError&) {
    return 0;
  }
}

// The shared frame of the single forms.
template <class Collect>
int SingleForm(ZORSiMeasureItemType type, double* area, double* volume, ZORMathPoint* center,
               ZORMath3x3Matrix* matrix, double density, Collect collect) {
  const Flags f = MakeFlags(type, area != nullptr, volume != nullptr, center != nullptr,
                            matrix != nullptr);
  // Wanted outputs are cleared first, so a failed collection or a ZORError leaves zeros in them
  // and not the caller's old values.
  if (f.area && area) *area = 0.0;
  if (f.volume && volume) *volume = 0.0;
  if (f.center && center) *center = ZORMathPoint(0, 0, 0);
  if (f.matrix && matrix) *matrix = ZORMath3x3Matrix();
  try {
    Collection c;
    const int collected = collect(c);
    if (collected != 1) return collected;
    double a = 0.0, v = 0.0;
    ZORMathPoint g(0, 0, 0);
    ZORMath3x3Matrix m;
    ZORListPtrZORBody* bodies = c.bodies;
    // c keeps the bodies and placements through this call and frees them afterwards, so the
    // computation must not release them. The outputs are copied whatever r is.
    int r = ComputeBodyListInertia(bodies, c.placements, type, f.area, f.volume, f.center,
                                   f.matrix, &a, &v, &g, &m, density);
    if (f.area && area) *area = a;
    if (f.volume && volume) *volume = v;
    if (f.center && center) *center = g;
    if (f.matrix && matrix) *matrix = m;
    return r;
  } catch (ZORError&) {
    return 0;
  }
}

// The part body walk of the single forms (no densities or names). A walk
// that collects no body answers 1: the totals then give cleared outputs.
int PartBodyWalk(const ZORIPrtPart_var& part, ZORSiMeasureItemType type, int allBodies,
                 Collection& c) {
  // The part front end fills a scratch collection, with density arguments that do not matter
  // because its densities, names and counts are thrown away.
  Collection scratch;
  if (PartFrontEnd(part, type, allBodies, 0, -1.0, scratch) != 1) return 0;
  c.bodies = scratch.bodies;
  // Ownership of the list moves to c; without this both destructors would release the bodies and
  // delete the list.
  scratch.bodies = nullptr;
  return c.bodies ? 1 : 0;
}

}  // namespace

// ------------------------------------------------------------- body request
int GetExactInertia(const ZORIBodyRequest_var& request, ZORSiMeasureItemType type, int& count,
                    double** areas, double** volumes, ZORMathPoint** centers,
                    ZORMath3x3Matrix** matrices, double** densities, ZORUnicodeString** names,
                    int useDensity, double givenDensity) {
  if (!request) return 0;
  return ArrayForm(type, count, areas, volumes, centers, matrices, densities, names,
                   [&](Collection& c) {
                     return BodyRequestFrontEnd(request, type, useDensity, givenDensity, c);
                   });
}

int GetExactInertia(const ZORIBodyRequest_var& request, ZORSiMeasureItemType type, double* area,
                    double* volume, ZORMathPoint* center, ZORMath3x3Matrix* matrix,
                    double density) {
  if (!request) return 0;
  // A density of 0 or less is replaced by 1.0, so the computation is not given a zero or negative
  // one from here.
  return SingleForm(type, area, volume, center, matrix, density > 0.0 ? density : 1.0,
                    [&](Collection& c) {
                      c.bodies = new ZORListPtrZORBody();
                      return GetAllBodiesTopoInBody(request, type, c.bodies, 0, 0, nullptr);
                    });
}

// ---------------------------------------------------------- linkable object
int GetExactInertia(const ZORILinkableObject_var& object, ZORSiMeasureItemType type, int& count,
                    double** areas, double** volumes, ZORMathPoint** centers,
                    ZORMath3x3Matrix** matrices, double** densities, ZORUnicodeString** names,
                    int, int useDensity) {
  if (!object) return 0;
  return ArrayForm(type, count, areas, volumes, centers, matrices, densities, names,
                   [&](Collection& c) { return LinkableFrontEnd(object, type, useDensity, c); });
}

int GetExactInertia(const ZORILinkableObject_var& object, ZORSiMeasureItemType type, double* area,
                    double* volume, ZORMathPoint* center, ZORMath3x3Matrix* matrix, int) {
  if (!object) return 0;
  return SingleForm(type, area, volume, center, matrix, -1.0, [&](Collection& c) {
    int n = 0;
    return GetAllBodiesTopoInLinkable(object, type, 0, &c.bodies, &c.placements, &n, nullptr,
                                      nullptr, nullptr);
  });
}

// ------------------------------------------------------------------ product
int GetExactInertia(const ZORIProduct_var& product, ZORSiMeasureItemType type, int& count,
                    double** areas, double** volumes, ZORMathPoint** centers,
                    ZORMath3x3Matrix** matrices, double** densities, ZORUnicodeString** names,
                    int allBodies, int useDensity) {
  if (!product) return 0;
  return ArrayForm(type, count, areas, volumes, centers, matrices, densities, names,
                   [&](Collection& c) {
                     bool hasSession = false;
                     ZORILinkableObject_var shape = ShapeOf(product, hasSession);
                     if (!shape) return 0;
                     // A part is measured through its body requests, giving up to one item for
                     // each, while any other shape makes a single item.
                     if (ZORIPrtPart_var part(shape); part) {
                       const double owner =
                           OwnerDensity(ZORBaseUnknown_var(product), ZORBaseUnknown_var(part));
                       return PartFrontEnd(part, type, allBodies, useDensity, owner, c);
                     }
                     int r = LinkableFrontEnd(shape, type, useDensity, c);
                     ZORIDensity_var density(product);
                     double d = 0.0;
                     // The product's own density replaces the collected one, whatever useDensity
                     // says, if it can be read and exceeds kFound. This has to follow
                     // LinkableFrontEnd, which fills the slot: a collected 1000 with 2700 on the
                     // product is measured at 2700.
                     if (!c.densities.empty() && density && ZOR_SUCCEEDED(density->GetDensity(d)) &&
                         d > kFound)
                       c.densities[0] = d;
                     return r;
                   });
}

int GetExactInertia(const ZORIProduct_var& product, ZORSiMeasureItemType type, double* area,
                    double* volume, ZORMathPoint* center, ZORMath3x3Matrix* matrix, int allBodies) {
  if (!product) return 0;
  return SingleForm(type, area, volume, center, matrix, -1.0, [&](Collection& c) {
    bool hasSession = false;
    ZORILinkableObject_var shape = ShapeOf(product, hasSession);
    if (!shape) return 0;
    if (ZORIPrtPart_var part(shape); part) return PartBodyWalk(part, type, allBodies, c);
    int n = 0;
    return GetAllBodiesTopoInLinkable(shape, type, 0, &c.bodies, &c.placements, &n, nullptr,
                                      nullptr, nullptr);
  });
}

// --------------------------------------------------------------------- part
int GetExactInertia(const ZORIPrtPart_var& part, ZORSiMeasureItemType type, int& count,
                    double** areas, double** volumes, ZORMathPoint** centers,
                    ZORMath3x3Matrix** matrices, double** densities, ZORUnicodeString** names,
                    int allBodies, int useDensity) {
  if (!part) return 0;
  return ArrayForm(type, count, areas, volumes, centers, matrices, densities, names,
                   [&](Collection& c) {
                     // The part is its own owner: the density asked with 1 applies unless the one
                     // asked with 0 is positive.
                     const double owner =
                         OwnerDensity(ZORBaseUnknown_var(part), ZORBaseUnknown_var(part));
                     return PartFrontEnd(part, type, allBodies, useDensity, owner, c);
                   });
}

int GetExactInertia(const ZORIPrtPart_var& part, ZORSiMeasureItemType type, double* area,
                    double* volume, ZORMathPoint* center, ZORMath3x3Matrix* matrix,
                    int allBodies) {
  if (!part) return 0;
  return SingleForm(type, area, volume, center, matrix, -1.0,
                    [&](Collection& c) { return PartBodyWalk(part, type, allBodies, c); });
}
