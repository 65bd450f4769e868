/*
 * Implements part features over polygon geometry, their face, edge and vertex sub-elements, a
 * surface object that wraps a feature, and the building of paths from the root down to a leaf. A
 * feature can take in the shape of another, which links them into a chain; sub-elements follow
 * that chain to find cells at the same place in a later feature. References run one way: a feature
 * holds its input, and a sub-element or surface holds its feature. The pointers back, successor_
 * and subElements_, hold no reference, so destructors must clear them. Measuring fills a
 * ZORMeasurableData from the geometry, and an empty one means nothing measurable was found.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "../measure/ZORMeasureResultsOut.h"
#include "modeler/ZORCell.h"
#include "path/ZORPathElement.h"
#include "product/ZORModelObjects.h"
#include "product/ZORModelPaths.h"

namespace {

ZORMathPoint P(const zhost::geom::Vec3& v) { return ZORMathPoint(v.x, v.y, v.z); }
// The vector from a to b.
ZORMathVector V(const zhost::geom::Vec3& a, const zhost::geom::Vec3& b) {
  return ZORMathVector(b.x - a.x, b.y - a.y, b.z - a.z);
}
// A zero vector comes back unchanged, which avoids a division by zero.
ZORMathVector Unit(const ZORMathVector& v) {
  double n = v.Norm();
  return n > 0.0 ? v / n : v;
}

// The plane of face f: origin its area centroid, first direction along its
// first edge, second = normal × first.
bool FacePlane(const ZORPolyGeometry& g, std::uint32_t f, ZORMeasurableData& d) {
  auto loop = g.FaceLoop(f);
  auto tris = g.FaceTriangles(f);
  if (loop.size() < 3 || tris.empty()) return false;
  // The normal follows the corner order of the first triangle, so the winding of the triangles
  // decides which side the plane faces.
  const auto& t = tris[0];
  ZORMathVector n = V(g.Vertex(t.v[0]), g.Vertex(t.v[1])).Cross(V(g.Vertex(t.v[0]), g.Vertex(t.v[2])));
  zhost::geom::AreaProperties props;
  // All checks come before the first write to d, so a failure leaves it as the caller had it.
  if (ZOR_FAILED(g.FaceArea(f, props))) return false;
  ZORMathVector first = Unit(V(g.Vertex(loop[0]), g.Vertex(loop[1])));
  d.shape = ZORMeasurableData::Shape::Plane;
  d.origin = P(props.centroid);
  d.first = first;
  // With normal (0,0,1) and first direction (1,0,0) this gives (0,1,0), a right-handed frame.
  d.second = Unit(Unit(n).Cross(first));
  return true;
}

}  // namespace

// ---------------------------------------------------------------- features
ZORFeatureObject::ZORFeatureObject(const char* lateType, ZORDocument* document,
                                   std::shared_ptr<const ZORPolyGeometry> geometry)
    : ZORImplements(lateType, document), geometry_(std::move(geometry)) {
  DeclareClassKind("ZORFeatureObject");
}

// The back link is cleared before the release, since the release may destroy the input. This
// feature's own successor_ needs no care: a successor holds a reference, so it is gone before this
// destructor runs.
ZORFeatureObject::~ZORFeatureObject() {
  if (input_) {
    input_->successor_ = nullptr;
    input_->Release();
  }
}

// Each feature has at most one input and one successor, so the links form a plain chain. Null, the
// feature itself, an input already taken and a second input are refused without any change.
bool ZORFeatureObject::TakeShapeIn(ZORFeatureObject* input) {
  if (!input || input == this || input->successor_ || input_) return false;
  input->AddRef();
  input_ = input;
  input->successor_ = this;
  return true;
}

// A successor that has no father does not count, although the link to it stays. Callers use this
// method rather than successor_ to get that rule.
ZORFeatureObject* ZORFeatureObject::Successor() const {
  return successor_ && successor_->Father() ? successor_ : nullptr;
}

// Gives the end of the chain, not the next link: for A taken in by B and B by C, asking A gives C.
// If B has no father the walk stops at A and the call fails with a null feature. On success the
// caller owns a reference.
ZORResult ZORFeatureObject::GetShapeFeature(ZORISpecObject*& feature) {
  feature = nullptr;
  ZORFeatureObject* last = Successor();
  if (!last) return E_FAIL;
  while (ZORFeatureObject* next = last->Successor())
    last = next;
  feature = last;
  feature->AddRef();
  return S_OK;
}

// The shape in-out access is offered once the feature's shape was taken in.
void* ZORFeatureObject::BuiltInInterface(const char* ifaceName) {
  // Without a successor this one interface is answered by ZORSpecModelObject directly, passing
  // over ZORImplements. The test is made at each query, so the answer can change as the chain
  // does.
  if (std::strcmp(ifaceName, ZORIShapeInOutAccess::ClassName()) == 0 && !Successor())
    return ZORSpecModelObject::BuiltInInterface(ifaceName);
  return ZORImplements::BuiltInInterface(ifaceName);
}

// Density is asked of the father, step by step upwards; a feature without a father answers -1.0.
double ZORFeatureObject::EffectiveDensity() {
  return father_ ? father_->EffectiveDensity() : -1.0;
}

ZORMeasurableData ZORFeatureObject::Measurable() {
  ZORMeasurableData d;
  const std::string type = IsA();
  if (type == "AxisSystem") {
    // An axis system is measured from its stored axis before any geometry is looked at, so it
    // needs no polygon geometry.
    if (!hasAxis_) return d;
    d.kind = 1;
    d.shape = ZORMeasurableData::Shape::Axis;
    d.origin = axis_.GetOrigin();
    d.first = axis_.GetFirstDirection();
    d.second = axis_.GetSecondDirection();
    d.third = axis_.GetThirdDirection();
    return d;
  }
  const ZORPolyGeometry* g = geometry_.get();
  if (!g || g->IsEmpty()) return d;
  // The order of these tests matters: a closed shell has faces as well, so it must be recognised
  // before the face count is asked.
  if (g->ClosedShellCount() > 0) {
    d.kind = 5;
  } else if (g->FaceCount() > 0) {
    d.kind = type == "TOVPlane" ? 3 : 6;
    // Plane data is added only for a single face. With more faces the kind is set but the shape
    // and directions keep their defaults.
    if (g->FaceCount() == 1) FacePlane(*g, 0, d);
  } else if (type == "Line" && g->Edges().size() == 1) {
    // Only a "Line" with exactly one edge gets here; a line of two edges falls to the next case
    // and gets kind 10 without a direction.
    auto e = g->Edges()[0];
    d.kind = 8;
    d.shape = ZORMeasurableData::Shape::Line;
    d.origin = P(g->Vertex(e[0]));
    d.first = Unit(V(g->Vertex(e[0]), g->Vertex(e[1])));
  } else if (g->Dimension() == 1) {
    d.kind = 10;
  } else if (g->Dimension() == 0) {
    d.kind = 11;
    d.shape = ZORMeasurableData::Shape::Point;
    d.origin = P(g->Vertex(0));
  }
  return d;
}

// While an element lives, asking for its cell again gives the same object with one more reference.
// Either way the caller owns the reference it gets. A bad dimension, an index out of range or
// missing geometry gives null.
ZORBRepElement* ZORFeatureObject::SubElement(int dimension, std::uint32_t index) {
  if (!geometry_ || dimension < 0 || dimension > 2 || index >= geometry_->CellCount(dimension))
    return nullptr;
  for (ZORBRepElement* e : subElements_) {
    if (e->Dimension() == dimension && e->Index() == index) {
      e->AddRef();
      return e;
    }
  }
  auto* e = new ZORBRepElement(this, dimension, index);
  // The list takes no reference; the element removes itself in its destructor.
  subElements_.push_back(e);
  return e;
}

// Called from the destructor of ZORBRepElement. Without it SubElement could hand out a destroyed
// object.
void ZORFeatureObject::ForgetSubElement(ZORBRepElement* element) {
  subElements_.erase(std::remove(subElements_.begin(), subElements_.end(), element),
                     subElements_.end());
}

// ---------------------------------------------------------------- sub-elements
namespace {
const char* SubType(int dimension) {
  return dimension == 2 ? "ZORBRepFace" : dimension == 1 ? "ZORBRepEdge" : "ZORBRepVertex";
}
const char* SubName(int dimension) {
  return dimension == 2 ? "Face." : dimension == 1 ? "Edge." : "Vertex.";
}
}  // namespace

ZORBRepElement::ZORBRepElement(ZORFeatureObject* owner, int dimension, std::uint32_t index)
    : ZORImplements(SubType(dimension), owner->GetDocument()),
      owner_(owner),
      dimension_(dimension),
      index_(index) {
  DeclareClassKind("ZORBRepElement");
  // Keeps the owner alive as long as the element, which is why the other methods use owner_
  // without a test.
  owner_->AddRef();
  // Names count from 1 while indices count from 0: face index 0 becomes "Face.1".
  alias_ = SubName(dimension) + std::to_string(index + 1);
}

// The element leaves the list first, because the release may destroy the owner and the list with
// it.
ZORBRepElement::~ZORBRepElement() {
  owner_->ForgetSubElement(this);
  owner_->Release();
}

ZORPartObject* ZORBRepElement::OwningPart() { return owner_->OwningPart(); }

// The empty instance list makes the path start from the part's root product; it fails if there is
// none. The first argument is not used.
ZORResult ZORBRepElement::BuildFullPath(ZORBaseUnknown*, ZORPathElement*& out) {
  out = ZORBuildModelPath(this, {}, false);
  return out ? S_OK : E_FAIL;
}

namespace {

constexpr double kSameTolerance = 1e-6; // mm

using Vec3 = zhost::geom::Vec3;
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 Normalised(const Vec3& a) {
  const double n = Norm(a);
  return n > 0.0 ? Vec3{a.x / n, a.y / n, a.z / n} : a;
}

// The unit normal (Newell's) and the offset of face f's plane.
bool OrientedPlane(const ZORPolyGeometry& g, std::uint32_t f, Vec3& normal, double& offset) {
  if (f >= g.FaceCount()) return false;
  auto loop = g.FaceLoop(f);
  if (loop.size() < 3) return false;
  // Newell's sum runs over all the edges, so a concave loop or three corners in line at the start
  // do no harm. Its length is twice the area: the unit square (0,0), (1,0), (1,1), (0,1) gives
  // (0,0,2).
  Vec3 n{0, 0, 0};
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec3& a = g.Vertex(loop[i]);
    // The modulo joins the last corner back to the first, closing the loop.
    const Vec3& b = g.Vertex(loop[(i + 1) % loop.size()]);
    n = {n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x),
         n.z + (a.x - b.x) * (a.y + b.y)};
  }
  // A loop without area sums to zero and has no normal to give.
  if (Norm(n) == 0.0) return false;
  normal = Normalised(n);
  // The signed distance of the plane from the origin along the normal. Two offsets can be compared
  // only when their normals point the same way.
  offset = Dot(normal, g.Vertex(loop[0]));
  return true;
}

// The length of the cross product is the distance only because the direction has length 1. For p
// (3,4,0), the origin at zero and direction (1,0,0) it is 4.
double DistanceToLine(const Vec3& p, const Vec3& origin, const Vec3& unit) {
  return Norm(Cross(Sub(p, origin), unit));
}

// The cells of `to` of the given dimension that lie where cell `index` of
// `from` lies.
std::vector<std::uint32_t> SameCells(const ZORPolyGeometry& from, int dimension,
                                     std::uint32_t index, const ZORPolyGeometry& to) {
  // Faces are matched by their plane and edges by their line, not by their extent, so one cell can
  // have several matches, for example when a face was split into pieces.
  std::vector<std::uint32_t> out;
  if (dimension == 2) {
    Vec3 n;
    double d = 0.0;
    if (!OrientedPlane(from, index, n, d)) return out;
    for (std::uint32_t f = 0; f < to.FaceCount(); ++f) {
      Vec3 m;
      double e = 0.0;
      // The normals must point the same way: a face in the same plane turned the other way has a
      // dot product of -1 and is left out. The limit allows an angle of about 4.5e-5 radians.
      if (OrientedPlane(to, f, m, e) && Dot(n, m) > 1.0 - 1e-9 &&
          std::fabs(d - e) <= kSameTolerance)
        out.push_back(f);
    }
  } else if (dimension == 1) {
    const auto edges = from.Edges();
    if (index >= edges.size()) return out;
    const Vec3& a = from.Vertex(edges[index][0]);
    const Vec3 u = Normalised(Sub(from.Vertex(edges[index][1]), a));
    const auto candidates = to.Edges();
    for (std::uint32_t k = 0; k < candidates.size(); ++k) {
      const Vec3& p = to.Vertex(candidates[k][0]);
      const Vec3& q = to.Vertex(candidates[k][1]);
      // Both ends must lie on the endless line through the source edge. The direction of the
      // candidate does not matter, and any other edge on that line matches too.
      if (DistanceToLine(p, a, u) <= kSameTolerance && DistanceToLine(q, a, u) <= kSameTolerance)
        out.push_back(k);
    }
  } else {
    if (index >= from.VertexCount()) return out;
    for (std::uint32_t v = 0; v < to.VertexCount(); ++v)
      if (Norm(Sub(to.Vertex(v), from.Vertex(index))) <= kSameTolerance) out.push_back(v);
  }
  return out;
}

} // namespace

// The result feature is the owner itself, even when its shape has been taken in by a later
// feature.
ZORResult ZORBRepElement::GetResultFeature(ZORISpecObject*& feature) {
  return GetOwnerFeature(feature);
}

ZORResult ZORBRepElement::GetOwnerFeature(ZORISpecObject*& feature) {
  feature = owner_;
  // The reference is for the caller, who must release it.
  feature->AddRef();
  return S_OK;
}

ZORResult ZORBRepElement::GetCorrespondingElements(ZORISpecObject* feature, int mode,
                                                   ZORListValZORBaseUnknown_var& elements) {
  if (mode != 5 || !feature) return E_FAIL;
  auto* target = dynamic_cast<ZORFeatureObject*>(ZORIdentityOf(feature));
  bool successor = false;
  // The feature must come later in the chain than the owner; the owner itself is not accepted. As
  // s is never null inside the loop, a failed cast to target cannot match, so target is used below
  // only when it is valid.
  for (ZORFeatureObject* s = owner_->Successor(); s && !successor; s = s->Successor())
    successor = s == target;
  auto from = owner_->Geometry();
  auto to = successor ? target->Geometry() : nullptr;
  if (!from || !to) return E_FAIL;
  bool found = false;
  for (std::uint32_t cell : SameCells(*from, dimension_, index_, *to)) {
    if (ZORBRepElement* e = target->SubElement(dimension_, cell)) {
      elements.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(e)));
      // Drops the reference that SubElement gave to this call, once the list has the element.
      e->Release();
      found = true;
    }
  }
  // Matches are appended to what the list already held; without a match the call fails and adds
  // nothing.
  return found ? S_OK : E_FAIL;
}

ZORMeasurableData ZORBRepElement::Measurable() {
  ZORMeasurableData d;
  auto g = owner_->Geometry();
  if (!g) return d;
  if (dimension_ == 2) {
    // The kind is set only when a plane was found, so a degenerate face stays unmeasurable.
    if (FacePlane(*g, index_, d)) d.kind = 3;
  } else if (dimension_ == 1) {
    auto edges = g->Edges();
    if (index_ >= edges.size()) return d;
    d.kind = 8;
    d.shape = ZORMeasurableData::Shape::Line;
    d.origin = P(g->Vertex(edges[index_][0]));
    d.first = Unit(V(g->Vertex(edges[index_][0]), g->Vertex(edges[index_][1])));
  } else if (index_ < g->VertexCount()) {
    d.kind = 11;
    d.shape = ZORMeasurableData::Shape::Point;
    d.origin = P(g->Vertex(index_));
  }
  return d;
}

// ---------------------------------------------------------------- reference surfaces
ZORRSurObject::ZORRSurObject(ZORFeatureObject* feature) : ZORImplements("ZORRSurImpl"), feature_(feature) {
  DeclareClassKind("ZORRSurObject");
  // Held until the destructor, so every method can use feature_ without a null test.
  feature_->AddRef();
}

ZORRSurObject::~ZORRSurObject() { feature_->Release(); }

// No geometry or no faces gives null rather than an empty list. Each face is made from the shared
// geometry and its index.
ZORListPtrZORFace* ZORRSurObject::GetFaces() {
  auto g = feature_->Geometry();
  if (!g || g->FaceCount() == 0) return nullptr;
  auto* list = new ZORListPtrZORFace();
  for (std::uint32_t f = 0; f < g->FaceCount(); ++f) list->Append(new ZORFace(g, f));
  return list;
}

ZORBaseUnknown* ZORRSurObject::GetUnderlyingObject() {
  // Reference conversion: the feature is never null here.
  return &static_cast<ZORBaseUnknown&>(*feature_);
}

// The surface measures as its feature.
void* ZORRSurObject::BuiltInInterface(const char* ifaceName) {
  // The plane interface is hidden when the feature itself does not offer it, so a caller who gets
  // it can expect GetPlane to find one to ask.
  if (std::strcmp(ifaceName, ZORIMeasurablePlane::ClassName()) == 0 &&
      !ZORIMeasurablePlane_var(static_cast<ZORBaseUnknown*>(feature_)))
    return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}

namespace {
// Asks the feature for its measure interface anew at each call. The methods below answer E_FAIL or
// 0 when it has none.
ZORISiMeasureOperations_var OperationsOf(ZORFeatureObject* feature) {
  return ZORISiMeasureOperations_var(static_cast<ZORBaseUnknown*>(feature));
}
}  // namespace

ZORResult ZORRSurObject::SetPositioning(const ZORMathTransformation& placement) {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->SetPositioning(placement) : E_FAIL;
}

ZORResult ZORRSurObject::SetGranularity(int granularity) {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->SetGranularity(granularity) : E_FAIL;
}

// A 0 can also mean that the feature has no measure interface; the other questions of this kind
// work the same way.
int ZORRSurObject::IsSurface() {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->IsSurface() : 0;
}

int ZORRSurObject::IsPoint() {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->IsPoint() : 0;
}

int ZORRSurObject::IsWire() {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->IsWire() : 0;
}

int ZORRSurObject::IsVolume() {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->IsVolume() : 0;
}

int ZORRSurObject::IsCompound() {
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->IsCompound() : 0;
}

ZORResult ZORRSurObject::GetSurfaceResults(double*& areas, ZORMathPoint*& centres,
                                           ZORMath3x3Matrix*& matrices, double*& densities,
                                           ZORUnicodeString*& names, int& count) {
  // The outputs are cleared before the interface is asked for, so the early E_FAIL does not leave
  // the caller's old values in them.
  zhost::measure::ClearSurfaceResults(areas, centres, matrices, densities, names, count);
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->GetSurfaceResults(areas, centres, matrices, densities, names, count) : E_FAIL;
}

ZORResult ZORRSurObject::GetVolumeResults(double*& areas, double*& volumes, ZORMathPoint*& centres,
                                          ZORMath3x3Matrix*& matrices, double*& densities,
                                          ZORUnicodeString*& names, int& count) {
  zhost::measure::ClearVolumeResults(areas, volumes, centres, matrices, densities, names, count);
  ZORISiMeasureOperations_var ops = OperationsOf(feature_);
  return ops ? ops->GetVolumeResults(areas, volumes, centres, matrices, densities, names, count)
             : E_FAIL;
}

// Forwards to the plane interface that BuiltInInterface tested for, looked up again here.
ZORResult ZORRSurObject::GetPlane(ZORMathPlane& plane) {
  ZORIMeasurablePlane_var measurable(static_cast<ZORBaseUnknown*>(feature_));
  return measurable ? measurable->GetPlane(plane) : E_FAIL;
}

// ---------------------------------------------------------------- paths
ZORPathElement* ZORBuildModelPath(ZORModelObject* leaf,
                                  const std::vector<ZORProductObject*>& instances, bool fromPart) {
  if (!leaf) return nullptr;
  std::vector<ZORModelObject*> chain;  // leaf first
  if (auto* product = dynamic_cast<ZORProductObject*>(leaf)) {
    // A product leaf needs only its own line of fathers; instances and fromPart play no part in
    // this case.
    for (ZORProductObject* p = product; p; p = p->FatherProduct()) chain.push_back(p);
  } else {
    ZORModelObject* o = leaf;
    if (auto* sub = dynamic_cast<ZORBRepElement*>(leaf)) {
      // The sub-element goes in first and the walk goes on from its owner feature.
      chain.push_back(sub);
      o = sub->Owner();
    }
    for (; o; o = o->Father()) chain.push_back(o);
    // The topmost object must be a part, so a leaf detached from its part has no path.
    auto* part = dynamic_cast<ZORPartObject*>(chain.back());
    if (!part) return nullptr;
    if (!fromPart) {
      if (instances.empty()) {
        // With no instance named, the root product of the part stands directly above it.
        if (!part->RootProduct()) return nullptr;
        chain.push_back(part->RootProduct());
      } else {
        ZORProductObject* last = instances.back();
        // The last instance must be the one that shows this part.
        if (!last || last->ShapePart() != part) return nullptr;
        std::vector<ZORModelObject*> above;
        for (ZORProductObject* p = last; p; p = p->FatherProduct()) above.push_back(p);
        for (ZORProductObject* given : instances)
          if (std::find(above.begin(), above.end(), given) == above.end()) return nullptr;
        chain.insert(chain.end(), above.begin(), above.end());
      }
    }
  }
  auto* path = new ZORPathElement();
  if (!path) return nullptr;
  // The chain was gathered leaf first, so it is read backwards to put the root at the head of the
  // path.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path->AddChildElement(*it);
  return path;
}
