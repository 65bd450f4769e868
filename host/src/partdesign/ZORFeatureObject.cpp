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
ZORMathVector V(const zhost::geom::Vec3& a, const zhost::geom::Vec3& b) {
  return ZORMathVector(b.x - a.x, b.y - a.y, b.z - a.z);
}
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
  const auto& t = tris[0];
  ZORMathVector n = V(g.Vertex(t.v[0]), g.Vertex(t.v[1])).Cross(V(g.Vertex(t.v[0]), g.Vertex(t.v[2])));
  zhost::geom::AreaProperties props;
  if (ZOR_FAILED(g.FaceArea(f, props))) return false;
  ZORMathVector first = Unit(V(g.Vertex(loop[0]), g.Vertex(loop[1])));
  d.shape = ZORMeasurableData::Shape::Plane;
  d.origin = P(props.centroid);
  d.first = first;
  d.second = Unit(Unit(n).Cross(first));
  return true;
}

}  // namespace

// ---------------------------------------------------------------- features
ZORFeatureObject::ZORFeatureObject(const char* lateType, ZORDocument* document,
                                   std::shared_ptr<const ZORPolyGeometry> geometry)
    : ZORSpecModelObject(lateType, document), geometry_(std::move(geometry)) {
  DeclareClassKind("ZORFeatureObject");
}

ZORFeatureObject::~ZORFeatureObject() = default;

double ZORFeatureObject::EffectiveDensity() {
  return father_ ? father_->EffectiveDensity() : -1.0;
}

ZORMeasurableData ZORFeatureObject::Measurable() {
  ZORMeasurableData d;
  const std::string type = IsA();
  if (type == "AxisSystem") {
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
  if (g->ClosedShellCount() > 0) {
    d.kind = 5;
  } else if (g->FaceCount() > 0) {
    d.kind = type == "TOVPlane" ? 3 : 6;
    if (g->FaceCount() == 1) FacePlane(*g, 0, d);
  } else if (type == "Line" && g->Edges().size() == 1) {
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
  subElements_.push_back(e);
  return e;
}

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
  owner_->AddRef();
  alias_ = SubName(dimension) + std::to_string(index + 1);
}

ZORBRepElement::~ZORBRepElement() {
  owner_->ForgetSubElement(this);
  owner_->Release();
}

ZORPartObject* ZORBRepElement::OwningPart() { return owner_->OwningPart(); }

ZORResult ZORBRepElement::BuildFullPath(ZORBaseUnknown*, ZORPathElement*& out) {
  out = ZORBuildModelPath(this, {}, false);
  return out ? S_OK : E_FAIL;
}

ZORMeasurableData ZORBRepElement::Measurable() {
  ZORMeasurableData d;
  auto g = owner_->Geometry();
  if (!g) return d;
  if (dimension_ == 2) {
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
  feature_->AddRef();
}

ZORRSurObject::~ZORRSurObject() { feature_->Release(); }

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
  if (std::strcmp(ifaceName, ZORIMeasurablePlane::ClassName()) == 0 &&
      !ZORIMeasurablePlane_var(static_cast<ZORBaseUnknown*>(feature_)))
    return nullptr;
  return ZORImplements::BuiltInInterface(ifaceName);
}

namespace {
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
    for (ZORProductObject* p = product; p; p = p->FatherProduct()) chain.push_back(p);
  } else {
    ZORModelObject* o = leaf;
    if (auto* sub = dynamic_cast<ZORBRepElement*>(leaf)) {
      chain.push_back(sub);
      o = sub->Owner();
    }
    for (; o; o = o->Father()) chain.push_back(o);
    auto* part = dynamic_cast<ZORPartObject*>(chain.back());
    if (!part) return nullptr;
    if (!fromPart) {
      if (instances.empty()) {
        if (!part->RootProduct()) return nullptr;
        chain.push_back(part->RootProduct());
      } else {
        ZORProductObject* last = instances.back();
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
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path->AddChildElement(*it);
  return path;
}
